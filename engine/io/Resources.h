#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The read-only resource store: a folder tree addressed by paths without
// extension. A text resource is a .json or .txt file.
class Resources {
public:
    // The store's folder: SetRoot's path, else $POOLHALL_RESOURCES, else the
    // repository's Assets/Resources.
    static std::string Root();
    // Points the store at another folder (tests); an empty path restores the default.
    static void SetRoot(const std::string& path);

    static std::optional<std::string> LoadText(const std::string& path);
    static bool Exists(const std::string& path);

    // Names without extension of the text resources directly in folder, sorted.
    static std::vector<std::string> TextNames(const std::string& folder);
    static int CountText(const std::string& folder);

private:
    static std::optional<std::string> FindTextFile(const std::string& path);
};

}  // namespace engine
