/*
 * Creates audio clips from files or float samples in one of two forms. A decoded clip holds its
 * 16-bit samples in memory; a streamed one holds the encoded file bytes, over which each
 * OpenStream call opens a decoder of its own. Loading or creating that fails is logged and returns
 * null. A fault found later in a stream marks the clip as damaged for good, and OpenStream then
 * returns null.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/audio/AudioFileDecoder.h"
#include "engine/audio/VorbisDecoder.h"
#include "engine/core/Log.h"
#include "engine/io/BoundedFileRead.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

// Tried in this order, so an .ogg file wins over a .wav file of the same name.
constexpr std::array<const char*, 2> kExtensions = {".ogg", ".wav"};
// A streamed clip's length must fit the frame count the clip reports.
constexpr std::int64_t kMaxStreamedFrames = std::numeric_limits<int>::max();

// The counter is atomic, so clips created on different threads still get different ids. Counting
// starts at 1.
std::uint64_t NextClipId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

bool IsPlayableShape(int channels, int frequency) { return (channels == 1 || channels == 2) && frequency > 0; }

// Clamping comes first because a louder sample would not fit 16 bits. 1 becomes 32767, -1 becomes
// -32767 and 0.5 becomes 16384.
std::int16_t ToPcm(float sample) {
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

std::string NameOf(const std::string& filePath) { return std::filesystem::path(filePath).stem().string(); }

void ReportUnreadable(const std::string& filePath, const std::string& reason) {
    Debug::LogError("Audio clip could not be read: " + filePath + " (" + reason + ")");
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, int frames, std::vector<std::int16_t> pcm,
                     std::shared_ptr<const std::string> encoded)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      frames_(frames),
      pcm_(std::move(pcm)),
      encoded_(std::move(encoded)),
      id_(NextClipId()) {}

// Divides by the channel count, so callers check the shape first. Six stereo samples make three
// frames.
std::shared_ptr<AudioClip> AudioClip::Make(std::string name, int channels, int frequency,
                                           std::vector<std::int16_t> pcm) {
    const int frames = static_cast<int>(pcm.size() / static_cast<size_t>(channels));
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), channels, frequency, frames, std::move(pcm), nullptr));
}

// The path is given without an extension. The first file that exists decides the result: if it
// cannot be read, the next extension is not tried.
std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath, AudioClipLoad load) {
    const std::string base = FileSystem::Combine(Resources::Root(), resourcePath);
    for (const char* extension : kExtensions) {
        const std::string file = base + extension;
        if (FileSystem::Exists(file)) return LoadFile(file, load);
    }
    Debug::LogError("Audio clip not found: " + resourcePath);
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& filePath, AudioClipLoad load) {
    // Only Vorbis files are streamed; for other files a request to stream falls through to
    // decoding in full.
    if (load == AudioClipLoad::Streamed && AudioFileDecoder::IsVorbisPath(filePath)) return LoadStreamed(filePath);
    std::string error;
    std::optional<DecodedAudio> decoded = AudioFileDecoder::Decode(filePath, error);
    // An unsuitable shape is turned into an error text, so it takes the same exit as a failed
    // decode.
    if (decoded && !IsPlayableShape(decoded->channels, decoded->frequency))
        error = "only mono and stereo sound can be played";
    if (!decoded || !error.empty()) {
        ReportUnreadable(filePath, error);
        return nullptr;
    }
    return Make(NameOf(filePath), decoded->channels, decoded->frequency, std::move(decoded->pcm));
}

// Only the headers are read now (and every page checked); the sound is
// decoded while it plays.
std::shared_ptr<AudioClip> AudioClip::LoadStreamed(const std::string& filePath) {
    std::string error;
    std::optional<std::string> bytes = ReadFileUpTo(filePath, AudioFileDecoder::kMaxFileBytes, error);
    if (!bytes) {
        ReportUnreadable(filePath, error);
        return nullptr;
    }
    // Shared ownership lets the clip hand the same bytes to each later decoder without reading the
    // file again.
    auto encoded = std::make_shared<const std::string>(std::move(*bytes));
    const std::unique_ptr<VorbisDecoder> decoder = VorbisDecoder::Open(encoded, error);
    // This must come before the frame count is narrowed to int below. The decoder serves only to
    // check the file and supply its shape, and is dropped on return.
    if (decoder && decoder->frames() > kMaxStreamedFrames) error = "the sound is too long";
    if (!decoder || !error.empty()) {
        ReportUnreadable(filePath, error);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip(NameOf(filePath), decoder->channels(), decoder->frequency(),
                                                  static_cast<int>(decoder->frames()), {}, std::move(encoded)));
    // Kept for the message of ReportStreamFault, which may come long after loading.
    clip->filePath_ = filePath;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             const std::vector<float>& samples) {
    // The shape is tested first, so a channel count of zero never reaches the remainder.
    if (!IsPlayableShape(channels, frequency) || samples.size() % static_cast<size_t>(channels) != 0) {
        Debug::LogError("Audio clip " + name + " needs one or two channels, a positive rate and whole frames");
        return nullptr;
    }
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), ToPcm);
    return Make(std::move(name), channels, frequency, std::move(pcm));
}

// Null for a decoded clip too, without a log entry, so null alone does not mean a fault.
std::unique_ptr<VorbisDecoder> AudioClip::OpenStream() const {
    if (!encoded_ || damaged_) return nullptr;
    std::string error;
    std::unique_ptr<VorbisDecoder> decoder = VorbisDecoder::Open(encoded_, error);
    if (!decoder) ReportStreamFault(error);
    return decoder;
}

void AudioClip::ReportStreamFault(const std::string& reason) const {
    // The exchange lets just one caller see false, so the fault is logged once even when several
    // threads report it together.
    if (damaged_.exchange(true)) return;
    Debug::LogError("Audio clip is damaged: " + filePath_ + " (" + reason + "); it is not played again");
}

// A streamed clip is decoded in full on each call and the result is not kept. If that fails, the
// clip is marked as damaged, which also stops later streams, and the returned vector is empty.
std::vector<float> AudioClip::GetData() const {
    std::vector<std::int16_t> streamed;
    if (encoded_) {
        std::string error;
        std::optional<DecodedAudio> decoded = AudioFileDecoder::DecodeVorbis(*encoded_, error);
        if (!decoded) {
            ReportStreamFault(error);
            return {};
        }
        streamed = std::move(decoded->pcm);
    }
    const std::vector<std::int16_t>& source = encoded_ ? streamed : pcm_;
    std::vector<float> out(source.size());
    // Dividing by 32768 maps the lowest sample, -32768, to exactly -1. ToPcm scales by 32767, so a
    // 1 given to Create comes back as about 0.99997.
    std::transform(source.begin(), source.end(), out.begin(), [](std::int16_t s) { return s / 32768.0f; });
    return out;
}

}  // namespace engine
