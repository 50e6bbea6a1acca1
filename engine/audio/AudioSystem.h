#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioClip;
class AudioOutput;
class AudioSource;
struct ListenerPose;
struct VoiceParams;

// The sound facility: owns the output device and every playing sound
// ("voice"), places each voice relative to the active AudioListener once a
// frame and frees voices that have finished. Add it to the engine with
// Engine::Current().AddModule(AudioSystem::Create()); AudioSource and
// AudioListener find it there. Without an output (no device, or after
// Close) it is silent: every call does nothing and nothing fails.
class AudioSystem final : public EngineModule {
public:
    // The named output device, or the default one when the name is empty.
    // When none opens: one warning in the log and a silent system.
    static std::shared_ptr<AudioSystem> Create(const std::string& deviceName = "");
    // Renders into memory instead of a device (tests, offline capture).
    static std::shared_ptr<AudioSystem> CreateLoopback(int sampleRate = 44100);
    // The system added to the running engine, or none.
    static AudioSystem* Current();

    ~AudioSystem() override;

    bool isSilent() const { return output_ == nullptr; }
    bool isLoopback() const;
    int sampleRate() const;  // 0 when silent
    // Voices started and not yet stopped or freed (one-shots included).
    int voiceCount() const { return static_cast<int>(voices_.size()); }

    // The next frames of the mix, interleaved stereo (left, right); empty
    // unless this is a loopback system.
    std::vector<float> RenderLoopback(int frames);

    // Follows the listener and the sources' objects (after LateUpdate) and
    // refills the queues of streamed clips; settings changes reach playing
    // voices at once, through the source.
    void Render() override;
    // Frees finished voices and the buffers of clips nobody holds.
    void EndFrame() override;
    // Before a scene's objects go: stops the one-shots at points, which
    // belong to no object (the sources' sounds stop with their objects).
    // The device stays open, so music on a kept object plays on.
    void Shutdown() override;
    // Stops everything and closes the device; the system is silent after.
    // Destroying the system does this.
    void Close();

private:
    friend class AudioSource;
    using VoiceId = std::uint32_t;  // 0 = none

    struct Voice {
        VoiceId id = 0;
        unsigned int source = 0;
        std::shared_ptr<AudioClip> clip;  // held while it plays
        Ref<AudioSource> owner;           // reads as none once the source is destroyed
        bool atPoint = false;             // a one-shot at a point, with no owner
        bool isOwnersClip = false;        // the owner's own clip, not a one-shot
        float volumeScale = 1.0f;
        glm::vec3 point{0.0f};            // where a point one-shot sounds
        bool paused = false;
    };

    explicit AudioSystem(std::unique_ptr<AudioOutput> output);
    static std::shared_ptr<AudioSystem> Opened(std::unique_ptr<AudioOutput> output, const std::string& error);

    // Used by AudioSource.
    VoiceId StartVoice(const std::shared_ptr<AudioClip>& clip, AudioSource* owner, bool isOwnersClip,
                       float volumeScale, const glm::vec3& point);
    static bool HasLostOwner(const Voice& voice) { return !voice.atPoint && !voice.owner; }
    void StopVoice(VoiceId id);
    void StopVoicesOf(const AudioSource* owner);
    void PauseVoicesOf(const AudioSource* owner, bool paused);
    void RefreshVoicesOf(const AudioSource* owner);
    bool IsVoicePlaying(VoiceId id) const;
    float VoiceTime(VoiceId id) const;

    const Voice* FindVoice(VoiceId id) const;
    VoiceParams ParamsOf(const Voice& voice, const ListenerPose& ears) const;
    template <class Predicate>
    void ReleaseVoicesWhere(Predicate shouldRelease);

    std::unique_ptr<AudioOutput> output_;
    std::vector<Voice> voices_;
    VoiceId nextVoiceId_ = 1;
    bool warnedVoicesFull_ = false;
};

}  // namespace engine
