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

    // The same for bytes (images and other binary files).
    static bool WriteAllBytes(const std::string& path, const void* data, size_t size);

    // Creates the folder with any missing parents; true when it exists after.
    static bool CreateDirectory(const std::string& path);

    // Empty when a file can be written at path now: path is not a folder,
    // its folder exists and takes new files (tried by making one). Otherwise
    // why not, as a phrase after the path: "is a folder", "is in a missing
    // folder", "is in a folder that cannot be written to".
    static std::string FileWriteProblem(const std::string& path);
    // Empty when files can be written into folder, once any missing part of
    // it is created: the nearest part that exists is a folder that takes
    // new files. Otherwise why not, as a phrase after the path.
    static std::string FolderWriteProblem(const std::string& folder);

    // Names of the files (not subfolders) directly in folder whose names
    // match pattern ('*' any run of characters, '?' one character), sorted.
    // Empty when the folder does not exist.
    static std::vector<std::string> GetFiles(const std::string& folder, const std::string& pattern);

    static std::string Combine(const std::string& a, const std::string& b);

private:
    static bool MatchesPattern(const std::string& name, const std::string& pattern);
};

}  // namespace engine
