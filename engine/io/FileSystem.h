#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Whole-file access to the local file system. Paths use '/' separators.
class FileSystem {
public:
    static bool Exists(const std::string& path);
    static bool DirectoryExists(const std::string& path);

    // The whole file, or nothing when it is missing or unreadable (an existing
    // file that cannot be read is logged as an error).
    static std::optional<std::string> ReadAllText(const std::string& path);

    // Replaces the file with text. The text goes to a temporary file beside
    // the target first and is renamed over it, so a failed write never leaves
    // half a document. Returns false and logs an error on failure.
    static bool WriteAllText(const std::string& path, const std::string& text);

    // Creates the folder with any missing parents; true when it exists after.
    static bool CreateDirectory(const std::string& path);

    // Names of the files (not subfolders) directly in folder whose names
    // match pattern ('*' any run of characters, '?' one character), sorted.
    // Empty when the folder does not exist.
    static std::vector<std::string> GetFiles(const std::string& folder, const std::string& pattern);

    static std::string Combine(const std::string& a, const std::string& b);

private:
    static bool MatchesPattern(const std::string& name, const std::string& pattern);
};

}  // namespace engine
