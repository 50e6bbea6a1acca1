#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class AudioClip;
class AudioStream;

// How one playing sound is to be heard, in OpenAL's listener frame
// (right-handed, listener at the origin facing -z).
struct VoiceParams {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    glm::vec3 position{0.0f};
    float referenceDistance = 1.0f;
    float maxDistance = 500.0f;
    float rolloff = 0.0f;  // 0: no attenuation with distance
};

// The OpenAL device and context under the audio system: a pool of sources,
// one buffer per decompressed clip in use, a buffer queue per source that
// plays a streamed clip, and loopback rendering. Handles are OpenAL names
// (0 = none); nothing here knows about scene objects.
class AudioOutput {
public:
    // Nothing, with the reason in error, when the device or context cannot be made.
    static std::unique_ptr<AudioOutput> OpenDevice(const std::string& deviceName, std::string& error);
    static std::unique_ptr<AudioOutput> OpenLoopback(int sampleRate, std::string& error);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool isLoopback() const { return loopback_; }
    int sampleRate() const { return sampleRate_; }

    // A free source, or 0 when every source is in use.
    unsigned int AcquireSource();
    // Stops the source, detaches its buffer and returns it to the pool.
    void ReleaseSource(unsigned int source);

    // The clip's buffer, uploaded on first use; 0 for an empty clip.
    unsigned int BufferFor(const std::shared_ptr<AudioClip>& clip);
    // Deletes the buffers of clips nobody holds any more.
    void ForgetUnusedBuffers();

    void Start(unsigned int source, unsigned int buffer, const VoiceParams& params);
    // Plays a streamed clip on the source; false when it cannot be decoded.
    bool StartStream(unsigned int source, const std::shared_ptr<AudioClip>& clip, const VoiceParams& params);
    // Keeps every stream's queue filled; once a frame, and within Render.
    void PumpStreams();
    void Apply(unsigned int source, const VoiceParams& params);
    // Only the position: what changes from frame to frame.
    void Place(unsigned int source, const glm::vec3& position);
    void SetPaused(unsigned int source, bool paused);
    bool HasFinished(unsigned int source);
    float SecondsPlayed(unsigned int source);

    // Interleaved stereo floats; empty unless this is a loopback output.
    // Rendered in slices with the streams refilled between them, so a long
    // render hears a streamed clip as a device would.
    std::vector<float> Render(int frames);

private:
    struct Device;
    struct CachedBuffer {
        std::weak_ptr<AudioClip> clip;
        unsigned int buffer = 0;
    };
    AudioOutput(std::unique_ptr<Device> device, bool loopback, int sampleRate);
    void MakeCurrent();

    std::unique_ptr<Device> device_;
    bool loopback_;
    int sampleRate_;
    std::vector<unsigned int> sources_;      // every source made so far
    std::vector<unsigned int> freeSources_;
    std::unordered_map<std::uint64_t, CachedBuffer> buffers_;  // by clip id
    std::unordered_map<unsigned int, std::unique_ptr<AudioStream>> streams_;  // by source
};

}  // namespace engine
