#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DecodedAudio {
    int channels = 0;
    int frequency = 0;
    std::vector<std::int16_t> pcm;  // interleaved
};

// Reads .ogg (Vorbis) and .wav files into 16-bit samples at the file's own
// rate and channel count, from a file or from its bytes in memory. A file
// that is damaged or cut off is refused whole, with the reason.
class AudioFileDecoder {
public:
    // Larger sound files are damage: the game's longest clip is well under a megabyte.
    static constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;
    // Ten minutes at 48 kHz: more decoded frames than this are refused.
    static constexpr std::int64_t kMaxDecodedFrames = 10LL * 60 * 48000;

    // Nothing on failure, with the reason in error.
    static std::optional<DecodedAudio> Decode(const std::string& filePath, std::string& error);
    static std::optional<DecodedAudio> DecodeVorbis(std::string_view bytes, std::string& error);
    static std::optional<DecodedAudio> DecodeWave(std::string_view bytes, std::string& error);

    static bool IsVorbisPath(const std::string& filePath);
};

}  // namespace engine
