#pragma once

#include <string>
#include <string_view>

// Mutated Ogg files nearly always fail their page checksums, which the clip
// reader refuses first: the Ogg target also feeds each input with its page
// checksums made good, so that the Vorbis decoder behind the check is reached.
namespace OggChecksums {

// The bytes with the checksum of every whole page found from the start
// (each page where the last one ended) set to the page's CRC.
std::string WithPageChecksums(std::string_view bytes);

}  // namespace OggChecksums
