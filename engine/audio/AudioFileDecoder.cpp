/*
 * Turns a sound file into one block of 16-bit samples. Decode picks the format by the file's
 * extension, reads the bytes under a size cap and passes them to the Vorbis or the WAV path. WAV
 * data is read in one call, Vorbis data in pieces, and both paths refuse a sound of more than
 * kMaxDecodedFrames.
 */
#include "engine/audio/AudioFileDecoder.h"

#include <memory>

#include "engine/audio/VorbisDecoder.h"
#include "engine/audio/WaveReader.h"
#include "engine/io/BoundedFileRead.h"

namespace engine {
namespace {

constexpr int kPieceFrames = 4096;

// The size test must come first: for a text shorter than the suffix the subtraction would wrap
// around. The match is case-sensitive, so ".OGG" is not ".ogg".
bool EndsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

bool AudioFileDecoder::IsVorbisPath(const std::string& filePath) { return EndsWith(filePath, ".ogg"); }

std::optional<DecodedAudio> AudioFileDecoder::Decode(const std::string& filePath, std::string& error) {
    const bool vorbis = IsVorbisPath(filePath);
    if (!vorbis && !EndsWith(filePath, ".wav")) {
        error = "unknown sound file type";
        return std::nullopt;
    }
    const std::optional<std::string> bytes = ReadFileUpTo(filePath, kMaxFileBytes, error);
    if (!bytes) return std::nullopt;
    return vorbis ? DecodeVorbis(*bytes, error) : DecodeWave(*bytes, error);
}

std::optional<DecodedAudio> AudioFileDecoder::DecodeWave(std::string_view bytes, std::string& error) {
    std::optional<DecodedAudio> decoded = WaveReader::Read(bytes, error);
    // pcm counts the samples of every channel, so 57,600,000 stereo samples are 28,800,000 frames,
    // which just passes.
    if (decoded &&
        static_cast<std::int64_t>(decoded->pcm.size() / static_cast<size_t>(decoded->channels)) > kMaxDecodedFrames) {
        error = "the sound is longer than ten minutes";
        return std::nullopt;
    }
    return decoded;
}

std::optional<DecodedAudio> AudioFileDecoder::DecodeVorbis(std::string_view bytes, std::string& error) {
    std::unique_ptr<VorbisDecoder> decoder = VorbisDecoder::Open(std::make_shared<const std::string>(bytes), error);
    if (!decoder) return std::nullopt;
    // Checked before the resize below, so an overlong stream never gets its memory.
    if (decoder->frames() > kMaxDecodedFrames) {
        error = "the sound is longer than ten minutes";
        return std::nullopt;
    }
    const size_t channels = static_cast<size_t>(decoder->channels());
    DecodedAudio out{decoder->channels(), decoder->frequency(), {}};
    out.pcm.resize(static_cast<size_t>(decoder->frames()) * channels);
    std::int64_t done = 0;
    for (int got = 0; done < decoder->frames(); done += got) {
        // The last piece is cut to what remains: 10,000 frames are read as 4096, 4096 and 1808.
        const int want = static_cast<int>(std::min<std::int64_t>(kPieceFrames, decoder->frames() - done));
        got = decoder->Read(out.pcm.data() + static_cast<size_t>(done) * channels, want, error);
        if (got < 0) return std::nullopt;
        // An early end is not an error from Read; the count after the loop catches it.
        if (got == 0) break;
    }
    if (done != decoder->frames()) {
        error = "the stream ends after " + std::to_string(done) + " of its " + std::to_string(decoder->frames()) +
                " frames";
        return std::nullopt;
    }
    return out;
}

}  // namespace engine
