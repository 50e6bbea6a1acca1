/*
 * Checks a file's type and size before reading it whole into a string, giving a short reason when
 * a step fails.
 */
#include "engine/io/BoundedFileRead.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {

std::optional<std::string> ReadFileUpTo(const std::string& path, std::uintmax_t maxBytes, std::string& error) {
    std::error_code failure;
    // A folder also counts as not found. Passing an error code keeps the filesystem calls from
    // throwing.
    if (!std::filesystem::is_regular_file(path, failure)) {
        error = "not found";
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    if (failure) {
        error = "could not be read (" + failure.message() + ")";
        return std::nullopt;
    }
    // A file of exactly maxBytes is still accepted.
    if (size > maxBytes) {
        error = "larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<size_t>(size), '\0');
    // Catches a file that shrank after it was measured.
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(size)) ||
        in.gcount() != static_cast<std::streamsize>(size)) {
        error = "could not be read";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
