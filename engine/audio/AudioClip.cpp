#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioFileDecoder.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

constexpr std::array<const char*, 2> kExtensions = {".ogg", ".wav"};

std::uint64_t NextClipId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

bool IsPlayableShape(int channels, int frequency) { return (channels == 1 || channels == 2) && frequency > 0; }

std::int16_t ToPcm(float sample) {
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> pcm)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), pcm_(std::move(pcm)), id_(NextClipId()) {}

std::shared_ptr<AudioClip> AudioClip::Make(std::string name, int channels, int frequency,
                                           std::vector<std::int16_t> pcm) {
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), channels, frequency, std::move(pcm)));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath) {
    const std::string base = FileSystem::Combine(Resources::Root(), resourcePath);
    for (const char* extension : kExtensions) {
        const std::string file = base + extension;
        if (FileSystem::Exists(file)) return LoadFile(file);
    }
    Debug::LogError("Audio clip not found: " + resourcePath);
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& filePath) {
    std::string error;
    std::optional<DecodedAudio> decoded = AudioFileDecoder::Decode(filePath, error);
    if (decoded && !IsPlayableShape(decoded->channels, decoded->frequency))
        error = "only mono and stereo sound can be played";
    if (!decoded || !error.empty()) {
        Debug::LogError("Audio clip could not be read: " + filePath + " (" + error + ")");
        return nullptr;
    }
    return Make(std::filesystem::path(filePath).stem().string(), decoded->channels, decoded->frequency,
                std::move(decoded->pcm));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             const std::vector<float>& samples) {
    if (!IsPlayableShape(channels, frequency) || samples.size() % static_cast<size_t>(channels) != 0) {
        Debug::LogError("Audio clip " + name + " needs one or two channels, a positive rate and whole frames");
        return nullptr;
    }
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), ToPcm);
    return Make(std::move(name), channels, frequency, std::move(pcm));
}

std::vector<float> AudioClip::GetData() const {
    std::vector<float> out(pcm_.size());
    std::transform(pcm_.begin(), pcm_.end(), out.begin(), [](std::int16_t s) { return s / 32768.0f; });
    return out;
}

}  // namespace engine
