#pragma once

#include <string_view>

namespace engine {

// Reads the character of UTF-8 text at position and moves past it;
// malformed or cut-off sequences read as U+FFFD, one byte at a time.
char32_t NextCodepoint(std::string_view utf8, size_t& position);

}  // namespace engine
