#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioFileDecoder.h"

namespace engine {

// Reads the bytes of a RIFF WAVE file: integer PCM of 8, 16, 24 or 32 bits
// or 32-bit float, plain or in the extensible header, into 16-bit samples.
// Every chunk is checked against the file's end and the format against the
// data before anything is read: a file cut short, a size or offset that
// points outside the file, a frame size that does not match the format, or
// data that ends inside a frame is refused, never read in part.
class WaveReader {
public:
    static std::optional<DecodedAudio> Read(std::string_view bytes, std::string& error);
};

}  // namespace engine
