#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded sound data, shared by pointer between the sources that play it:
// 16-bit samples, interleaved when stereo. A clip never changes after it is
// made, so any number of sources may play it at once.
class AudioClip {
public:
    // "<resource root>/<resourcePath>.ogg" or ".wav"; none, with an error in
    // the log, when neither exists or the file cannot be decoded.
    static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);
    // A sound file by its file path; the clip is named after the file.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& filePath);
    // A clip made in code from interleaved samples in [-1, 1] (clamped).
    // One or two channels; none, with an error in the log, otherwise.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                             const std::vector<float>& samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames per channel.
    int samples() const { return static_cast<int>(pcm_.size()) / channels_; }
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }

    const std::vector<std::int16_t>& pcm() const { return pcm_; }
    // The samples as floats in [-1, 1], interleaved.
    std::vector<float> GetData() const;

    // Unique for the life of the process; caches key on it.
    std::uint64_t id() const { return id_; }

private:
    AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> pcm);
    static std::shared_ptr<AudioClip> Make(std::string name, int channels, int frequency,
                                           std::vector<std::int16_t> pcm);

    std::string name_;
    int channels_;
    int frequency_;
    std::vector<std::int16_t> pcm_;
    std::uint64_t id_;
};

}  // namespace engine
