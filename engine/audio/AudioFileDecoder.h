#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct DecodedAudio {
    int channels = 0;
    int frequency = 0;
    std::vector<std::int16_t> pcm;  // interleaved
};

// Reads .ogg (Vorbis) and .wav files into 16-bit samples at the file's own
// rate and channel count.
class AudioFileDecoder {
public:
    // Nothing on failure, with the reason in error.
    static std::optional<DecodedAudio> Decode(const std::string& filePath, std::string& error);

private:
    static std::optional<DecodedAudio> DecodeVorbis(const std::string& filePath, std::string& error);
    static std::optional<DecodedAudio> DecodeWave(const std::string& filePath, std::string& error);
};

}  // namespace engine
