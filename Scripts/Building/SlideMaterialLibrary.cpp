#include "Scripts/Building/SlideMaterialLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"

namespace {

using Json = nlohmann::json;

// Components of a colour array (a JSON error for anything else), missing
// ones taken from the fallback.
template <class Vec>
Vec ReadColour(const Json& value, Vec fallback) {
    const auto parts = value.get<std::vector<float>>();
    for (int i = 0; i < static_cast<int>(parts.size()) && i < Vec::length(); ++i) fallback[i] = parts[i];
    return fallback;
}

std::string TransparentForm(const std::string& shader) {
    if (shader == "Standard") return "Transparent";
    if (shader == "Unlit") return "Unlit/Transparent";
    return shader;
}

std::shared_ptr<engine::Material> Build(const Json& doc, const std::string& documentName) {
    std::string shader = doc.value("shader", std::string("Standard"));
    if (doc.value("transparent", false)) shader = TransparentForm(shader);
    auto material = engine::Material::Create(shader, doc.value("name", documentName));
    if (doc.contains("color")) material->SetColor(ReadColour(doc["color"], glm::vec4(1.0f)));
    if (doc.contains("smoothness")) material->SetSmoothness(doc["smoothness"].get<float>());
    if (doc.contains("emission")) material->SetEmissionColor(ReadColour(doc["emission"], glm::vec3(0.0f)));
    return material;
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
        if (auto material = FromJson(*text, name)) materials.push_back(std::move(material));
    }
    return materials;
}

std::shared_ptr<engine::Material> SlideMaterialLibrary::FromJson(const std::string& text,
                                                                 const std::string& documentName) {
    try {
        const Json doc = Json::parse(text);
        if (!doc.is_object()) {
            engine::Debug::LogError("Material document " + documentName + " is not a JSON object");
            return nullptr;
        }
        return Build(doc, documentName);
    } catch (const Json::exception& e) {
        engine::Debug::LogError("Material document " + documentName + " is invalid: " + e.what());
        return nullptr;
    }
}
