/*
 * Turns JSON documents into engine materials. LoadFolder and FromJson both go through Parse, which
 * reads the text and hands the object to Build. The helpers below Build throw a Fault at the first
 * wrong member; Parse catches it, logs one error and returns null. LoadFolder therefore skips a
 * bad document and goes on with the rest.
 */
#include "Scripts/Building/SlideMaterialLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"

namespace {

using Json = nlohmann::json;

constexpr std::array<const char*, 4> kShaders = {"Standard", "Unlit", "Transparent", "Unlit/Transparent"};
// Emission drives the bloom-free glow of a lit surface; beyond this it is a typo.
constexpr double kMaxEmission = 100.0;

// A document member that is not what it must be; its message names the member.
struct Fault {
    std::string message;
};

// %g drops trailing zeros, so a limit reads as 100 in a message where std::to_string would give
// 100.000000.
std::string Shortest(double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", number);
    return text;
}

double NumberIn(const Json& value, const char* member, double low, double high) {
    if (!value.is_number()) throw Fault{"\"" + std::string(member) + "\" must be a number"};
    const double number = value.get<double>();
    // Both limits are allowed values. The finite check is needed because NaN would pass both
    // comparisons.
    if (!std::isfinite(number) || number < low || number > high)
        throw Fault{"\"" + std::string(member) + "\" must lie in " + Shortest(low) + ".." + Shortest(high)};
    return number;
}

// An array of shortest..longest numbers in [low, high]; the missing
// components come from the fallback.
template <class Vec>
Vec ColourIn(const Json& value, const char* member, int shortest, double low, double high, Vec fallback) {
    const int longest = Vec::length();
    // The size is checked before the loop writes, which keeps every index inside Vec. For a vec4
    // with a shortest of 3 the message says "3 or 4 numbers".
    if (!value.is_array() || static_cast<int>(value.size()) < shortest || static_cast<int>(value.size()) > longest)
        throw Fault{"\"" + std::string(member) + "\" must be an array of " + std::to_string(shortest) +
                    (shortest == longest ? "" : " or " + std::to_string(longest)) + " numbers"};
    // Overwrites the fallback from the front: [0.2, 0.4, 0.6] over opaque white keeps an alpha of
    // 1.
    for (int i = 0; i < static_cast<int>(value.size()); ++i)
        fallback[i] = static_cast<float>(NumberIn(value[static_cast<size_t>(i)], member, low, high));
    return fallback;
}

std::string TextOf(const Json& doc, const char* member, const std::string& fallback) {
    // The test must come first, since operator[] on a const object is undefined for an absent key.
    // A member set to null counts as present and is a fault.
    if (!doc.contains(member)) return fallback;
    if (!doc[member].is_string()) throw Fault{"\"" + std::string(member) + "\" must be a string"};
    return doc[member].get<std::string>();
}

// Absent means false; the string "true" is a fault, not a flag.
bool FlagOf(const Json& doc, const char* member) {
    if (!doc.contains(member)) return false;
    if (!doc[member].is_boolean()) throw Fault{"\"" + std::string(member) + "\" must be true or false"};
    return doc[member].get<bool>();
}

std::string ShaderOf(const Json& doc) {
    std::string shader = TextOf(doc, "shader", "Standard");
    if (std::find(kShaders.begin(), kShaders.end(), shader) == kShaders.end())
        throw Fault{"\"shader\" names no built-in shader: " + shader};
    // The flag only ever adds transparency: false leaves the shader "Transparent" as it is, and
    // true leaves the two transparent shaders unchanged.
    if (!FlagOf(doc, "transparent")) return shader;
    if (shader == "Standard") return "Transparent";
    if (shader == "Unlit") return "Unlit/Transparent";
    return shader;
}

std::shared_ptr<engine::Material> Build(const Json& doc, const std::string& documentName) {
    const std::string shader = ShaderOf(doc);
    auto material = engine::Material::Create(shader, TextOf(doc, "name", documentName));
    // Setters run only for members that are present, so the material's own defaults survive. The
    // type of the fallback fixes how many components are allowed: up to four here, exactly three
    // for emission.
    if (doc.contains("color")) material->SetColor(ColourIn(doc["color"], "color", 3, 0.0, 1.0, glm::vec4(1.0f)));
    if (doc.contains("smoothness"))
        material->SetSmoothness(static_cast<float>(NumberIn(doc["smoothness"], "smoothness", 0.0, 1.0)));
    if (doc.contains("emission"))
        material->SetEmissionColor(ColourIn(doc["emission"], "emission", 3, 0.0, kMaxEmission, glm::vec3(0.0f)));
    return material;
}

// The material, or none with one error naming the document by where.
std::shared_ptr<engine::Material> Parse(const std::string& text, const std::string& documentName,
                                        const std::string& where) {
    // Both kinds of exception end here, so a wrong document reaches the caller as null. A material
    // that was half set when a Fault was thrown is released with it.
    try {
        const Json doc = Json::parse(text);
        if (!doc.is_object()) {
            engine::Debug::LogError("Material document " + where + " is not a JSON object");
            return nullptr;
        }
        return Build(doc, documentName);
    } catch (const Json::exception& e) {
        engine::Debug::LogError("Material document " + where + " is invalid: " + e.what());
    } catch (const Fault& fault) {
        engine::Debug::LogError("Material document " + where + " is invalid: " + fault.message);
    }
    return nullptr;
}

}  // namespace

std::vector<std::shared_ptr<engine::Material>> SlideMaterialLibrary::LoadFolder(const std::string& folder) {
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (const std::string& name : engine::Resources::TextNames(folder)) {
        const std::string path = folder + "/" + name;
        const std::optional<std::string> text = engine::Resources::LoadText(path);
        if (!text) {
            engine::Debug::LogError("Material document could not be read: " + path);
            continue;
        }
        // The bare name becomes the material's default name, while the full path is used in
        // errors.
        if (auto material = Parse(*text, name, path)) materials.push_back(std::move(material));
    }
    return materials;
}

std::shared_ptr<engine::Material> SlideMaterialLibrary::FromJson(const std::string& text,
                                                                 const std::string& documentName) {
    // Text passed in directly has no path, so the document name serves in errors too.
    return Parse(text, documentName, documentName);
}
