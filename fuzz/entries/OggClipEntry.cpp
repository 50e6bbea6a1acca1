#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioFileDecoder.h"
#include "engine/audio/VorbisDecoder.h"
#include "fuzz/entries/DecodedAudioCheck.h"
#include "fuzz/entries/FuzzTargets.h"
#include "fuzz/entries/OggChecksums.h"

namespace {

constexpr int kMaxChannels = 2;
constexpr int kPieceFrames = 1024;

// Music is streamed: a decoder reads a piece, the start of the decoded
// clip, rewinds at the loop's end and reads the piece again. (After the
// rewind the samples of a stream whose page positions disagree with its
// packets may differ: libvorbisfile seeks by those positions.)
std::string StreamFault(std::string_view bytes, const engine::DecodedAudio& clip) {
    std::string error;
    std::unique_ptr<engine::VorbisDecoder> stream =
        engine::VorbisDecoder::Open(std::make_shared<const std::string>(bytes), error);
    if (!stream) return "a clip that decodes whole cannot be opened as a stream: " + error;
    const size_t channels = static_cast<size_t>(clip.channels);
    const int frames = static_cast<int>(std::min<size_t>(kPieceFrames, clip.pcm.size() / channels));
    const std::vector<std::int16_t> expected(clip.pcm.begin(), clip.pcm.begin() + frames * channels);
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::int16_t> piece(expected.size());
        const int got = stream->Read(piece.data(), frames, error);
        if (got != frames) return "a stream read " + std::to_string(got) + " of " + std::to_string(frames) + " frames";
        if (pass == 0 && piece != expected) return "a stream's samples differ from the decoded clip's";
        if (!stream->Rewind(error)) return "a stream could not rewind: " + error;
    }
    return {};
}

std::string Decode(std::string_view bytes) {
    std::string error;
    const std::optional<engine::DecodedAudio> clip = engine::AudioFileDecoder::DecodeVorbis(bytes, error);
    if (!clip) return error.empty() ? "an Ogg file was refused without a reason" : std::string();
    if (std::string fault = DecodedAudioCheck::Fault(*clip, kMaxChannels, engine::VorbisDecoder::kMaxRate);
        !fault.empty())
        return fault;
    return StreamFault(bytes, *clip);
}

}  // namespace

// The bytes as they are, then with their page checksums made good.
std::string FuzzOggClip(std::string_view bytes) {
    if (std::string fault = Decode(bytes); !fault.empty()) return fault;
    const std::string repaired = OggChecksums::WithPageChecksums(bytes);
    if (repaired == bytes) return {};
    return Decode(repaired);
}
