/*
 * Turns resource paths without extension into files under one root folder, and loads or lists them
 * through FileSystem. Loading and existence checks share one lookup, so they agree on which file a
 * path means. The root is worked out anew for each lookup, so a changed override or environment
 * variable applies from the next call.
 */
#include "engine/io/Resources.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "engine/io/FileSystem.h"

namespace engine {
namespace {

// The order is the precedence: where menu.json and menu.txt both exist, FindTextFile returns
// menu.json.
constexpr std::array<std::string_view, 2> kTextExtensions = {".json", ".txt"};

std::string& RootOverride() {
    static std::string root;
    return root;
}

std::string_view TextExtensionOf(std::string_view fileName) {
    for (std::string_view extension : kTextExtensions) {
        // The strict size test leaves out a file named just .json, whose resource name would be
        // empty.
        if (fileName.size() > extension.size() && fileName.ends_with(extension)) return extension;
    }
    return {};
}

}  // namespace

std::string Resources::Root() {
    if (!RootOverride().empty()) return RootOverride();
    // A variable that is set but empty counts as unset.
    if (const char* fromEnvironment = std::getenv("POOLHALL_RESOURCES"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    return std::string(POOLHALL_SOURCE_ROOT) + "/Assets/Resources";
}

void Resources::SetRoot(const std::string& path) { RootOverride() = path; }

std::optional<std::string> Resources::FindTextFile(const std::string& path) {
    const std::string base = FileSystem::Combine(Root(), path);
    for (std::string_view extension : kTextExtensions) {
        std::string file = base + std::string(extension);
        if (FileSystem::Exists(file)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    const std::optional<std::string> file = FindTextFile(path);
    if (!file) return std::nullopt;
    return FileSystem::ReadAllText(*file);
}

bool Resources::Exists(const std::string& path) { return FindTextFile(path).has_value(); }

std::vector<std::string> Resources::TextNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const std::string& file : FileSystem::GetFiles(FileSystem::Combine(Root(), folder), "*")) {
        const std::string_view extension = TextExtensionOf(file);
        if (!extension.empty()) names.push_back(file.substr(0, file.size() - extension.size()));
    }
    return names;
}

int Resources::CountText(const std::string& folder) { return static_cast<int>(TextNames(folder).size()); }

}  // namespace engine
