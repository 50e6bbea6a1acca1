#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// Reads a whole file that must not exceed maxBytes: a resource whose size is
// beyond any the game makes is damage, and is refused before anything is
// allocated for it. Nothing on failure, with the reason in error ("not found",
// "larger than ...", "could not be read"); the caller names the file in its log.
std::optional<std::string> ReadFileUpTo(const std::string& path, std::uintmax_t maxBytes, std::string& error);

}  // namespace engine
