#pragma once

#include <string>
#include <string_view>

// Mutated fonts nearly always fail their table checksums, which the font
// check refuses first: the font target also feeds each input with its
// checksums made good, so that the font engine behind the check is reached.
namespace FontChecksums {

// The bytes with every table record's checksum set to its table's sum
// (records whose table lies outside the file are left as they are).
std::string WithTableChecksums(std::string_view bytes);

}  // namespace FontChecksums
