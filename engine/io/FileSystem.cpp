/*
 * Reads and writes whole files, creates folders, checks whether a place can be written to, and
 * lists files by wildcard. Failures come back as return values: the filesystem calls use their
 * error_code forms, which report errors instead of throwing them. Both writers share one path that
 * fills a sibling .tmp file and renames it over the target. The two write checks share a probe
 * that briefly creates a real file, so asking the question touches the disk.
 */
#include "engine/io/FileSystem.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

bool FileSystem::Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool FileSystem::DirectoryExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<std::string> FileSystem::ReadAllText(const std::string& path) {
    if (!Exists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so tellg is the file size. A failed open becomes -1, which
    // keeps it apart from an empty file: size 0 reads nothing and returns an empty string.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    std::string text(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    if (size < 0 || !in.seekg(0) || !in.read(text.data(), size)) {
        Debug::LogError("Failed to read file: " + path);
        return std::nullopt;
    }
    return text;
}

bool FileSystem::WriteAllText(const std::string& path, const std::string& text) {
    return WriteAllBytes(path, text.data(), text.size());
}

bool FileSystem::WriteAllBytes(const std::string& path, const void* data, size_t size) {
    // Beside the target, so that both names normally lie on one file system, which rename needs.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        // Closing flushes the buffer, so a late failure such as a full disk shows in the stream
        // state tested next. Left to the destructor, it would go unnoticed.
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            Debug::LogError("Failed to write file: " + path);
            return false;
        }
    }
    std::error_code error;
    // On POSIX this replaces an existing target in one step, so a reader sees either the old
    // content or the new.
    fs::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        Debug::LogError("Failed to write file: " + path + " (" + error.message() + ")");
        return false;
    }
    return true;
}

bool FileSystem::CreateDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Debug::LogError("Failed to create folder: " + path + " (" + error.message() + ")");
    // create_directories also returns false when the folder was already there, so success is
    // judged by looking for the folder itself.
    return DirectoryExists(path);
}

namespace {

// Whether a new file can be made in folder: one is made and removed again.
bool TakesNewFiles(const fs::path& folder) {
    // The process id keeps two processes that probe the same folder at once from colliding on the
    // name.
    const fs::path probe = folder / (".write_probe_" + std::to_string(::getpid()));
    // The x mode makes fopen fail when the name is taken, so the probe can neither truncate nor
    // remove a file it did not make.
    std::FILE* file = std::fopen(probe.c_str(), "wx");
    if (!file) return false;
    std::fclose(file);
    std::error_code ignored;
    fs::remove(probe, ignored);
    return true;
}

fs::path FolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    // A bare name such as a.txt has an empty parent, which stands for the current folder.
    return parent.empty() ? fs::path(".") : parent;
}

}  // namespace

std::string FileSystem::FileWriteProblem(const std::string& path) {
    std::error_code error;
    if (path.empty()) return "is empty";
    if (fs::is_directory(path, error)) return "is a folder";
    const fs::path folder = FolderOf(path);
    if (!fs::exists(folder, error)) return "is in a missing folder";
    if (!fs::is_directory(folder, error)) return "is in " + folder.string() + ", which is not a folder";
    if (!TakesNewFiles(folder)) return "is in a folder that cannot be written to";
    return {};
}

std::string FileSystem::FolderWriteProblem(const std::string& folder) {
    std::error_code error;
    if (folder.empty()) return "is empty";
    // Climbs to the nearest ancestor that exists: for saves/a/b with just saves present, it steps
    // to saves/a and then saves. A relative path ends at "." through FolderOf, and
    // has_relative_path stops the climb at a root.
    fs::path existing = folder;
    while (!fs::exists(existing, error) && existing.has_relative_path()) existing = FolderOf(existing.string());
    if (!fs::exists(existing, error)) return "has no part that exists";
    // True when the climb never moved, so the phrase speaks of the folder itself and not of an
    // ancestor.
    const bool whole = existing == fs::path(folder);
    if (!fs::is_directory(existing, error))
        return whole ? "is a file, not a folder" : "is under " + existing.string() + ", which is a file";
    if (!TakesNewFiles(existing))
        return whole ? "cannot be written to" : "is under " + existing.string() + ", which cannot be written to";
    return {};
}

std::vector<std::string> FileSystem::GetFiles(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened or a failed step sets error and ends the loop; the names
    // gathered so far are still returned.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // Kept apart from error, so an entry whose type cannot be read is skipped without ending
        // the walk.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        if (MatchesPattern(name, pattern)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string FileSystem::Combine(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a.back() == '/' ? a + b : a + "/" + b;
}

// Iterative wildcard match: on a mismatch, let the last '*' swallow one more
// character and retry from there.
bool FileSystem::MatchesPattern(const std::string& name, const std::string& pattern) {
    size_t n = 0, p = 0;
    // Where the last '*' stands in the pattern, and where in the name the text after it is being
    // tried. For a.b.txt against *.txt, the try at the first dot fails on b, starName moves on to
    // 3, and the star ends up covering a.b.
    size_t starPattern = std::string::npos, starName = 0;
    while (n < name.size()) {
        // Tested before the literal comparison, so a '*' in the pattern stays a wildcard even when
        // the name has a '*' there.
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = p++;
            starName = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (starPattern != std::string::npos) {
            p = starPattern + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace engine
