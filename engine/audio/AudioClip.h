#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class VorbisDecoder;

// How a clip's sound is held. Decompressed: decoded whole when loaded, ready
// to play at once (effects). Streamed: the Ogg file's bytes are kept and
// decoded in pieces while it plays, so loading costs almost nothing (music).
// A .wav file is always decompressed.
enum class AudioClipLoad { Decompressed, Streamed };

// Sound data, shared by pointer between the sources that play it: 16-bit
// samples, interleaved when stereo. A clip's sound never changes after it is
// made (a streamed clip can only be marked damaged), so any number of
// sources may play it at once.
class AudioClip {
public:
    // "<resource root>/<resourcePath>.ogg" or ".wav"; none, with an error in
    // the log, when neither exists or the file is damaged.
    static std::shared_ptr<AudioClip> Load(const std::string& resourcePath,
                                           AudioClipLoad load = AudioClipLoad::Decompressed);
    // A sound file by its file path; the clip is named after the file.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& filePath,
                                               AudioClipLoad load = AudioClipLoad::Decompressed);
    // A clip made in code from interleaved samples in [-1, 1] (clamped).
    // One or two channels; none, with an error in the log, otherwise.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                             const std::vector<float>& samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames per channel.
    int samples() const { return frames_; }
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
    bool isStreamed() const { return encoded_ != nullptr; }

    // The decoded samples; empty for a streamed clip.
    const std::vector<std::int16_t>& pcm() const { return pcm_; }
    // The samples as floats in [-1, 1], interleaved; a streamed clip is
    // decoded for it (empty, with an error in the log, if that fails).
    std::vector<float> GetData() const;

    // A decoder at the start of a streamed clip; none for a decompressed clip,
    // or (with one error in the log for the clip's life) when it is damaged.
    std::unique_ptr<VorbisDecoder> OpenStream() const;
    // Damage found while streaming: logged the first time, and the clip is
    // not played again.
    void ReportStreamFault(const std::string& reason) const;
    bool isDamaged() const { return damaged_; }

    // Unique for the life of the process; caches key on it.
    std::uint64_t id() const { return id_; }

private:
    AudioClip(std::string name, int channels, int frequency, int frames, std::vector<std::int16_t> pcm,
              std::shared_ptr<const std::string> encoded);
    static std::shared_ptr<AudioClip> Make(std::string name, int channels, int frequency,
                                           std::vector<std::int16_t> pcm);
    static std::shared_ptr<AudioClip> LoadStreamed(const std::string& filePath);

    std::string name_;
    int channels_;
    int frequency_;
    int frames_;
    std::vector<std::int16_t> pcm_;
    std::shared_ptr<const std::string> encoded_;  // a streamed clip's file
    std::string filePath_;
    std::uint64_t id_;
    mutable std::atomic<bool> damaged_{false};
};

}  // namespace engine
