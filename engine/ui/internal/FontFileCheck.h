#pragma once

#include <string>
#include <string_view>

namespace engine {

// Checks a TrueType or OpenType font file before the font engine reads it:
// the table directory lies inside the file, every table lies inside the file
// and matches its checksum, and the tables that laying out and drawing text
// need are there. A cut-off or damaged file fails here with its reason,
// instead of being read in part.
class FontFileCheck {
public:
    // The file starts as a single TrueType or OpenType font does.
    static bool HasFontSignature(std::string_view bytes);
    // Empty when the file is sound; otherwise what is wrong with it.
    static std::string FindDamage(std::string_view bytes);
};

}  // namespace engine
