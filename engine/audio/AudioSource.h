#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays sound from its object. Its own clip plays with Play (and on
// enabling, with playOnAwake); any number of one-shots mix on top of it with
// PlayOneShot. spatialBlend 0 is heard flat (no panning, no fall-off), 1 at
// the object's position. Copies take the settings, never what is playing.
// Disabling or destroying the source stops its sound.
class AudioSource : public Behaviour<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return settings_.loop; }
    void SetLoop(bool loop);
    float volume() const { return settings_.volume; }
    void SetVolume(float volume);  // clamped to [0, 1]
    float pitch() const { return settings_.pitch; }
    void SetPitch(float pitch);  // playback speed; kept within [0.01, 3]
    bool playOnAwake() const { return settings_.playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { settings_.playOnAwake = playOnAwake; }
    float spatialBlend() const { return settings_.spatialBlend; }
    void SetSpatialBlend(float blend);  // clamped to [0, 1]
    // Full volume up to minDistance, then falling as minDistance / distance;
    // no further fall beyond maxDistance.
    float minDistance() const { return settings_.minDistance; }
    void SetMinDistance(float distance);
    float maxDistance() const { return settings_.maxDistance; }
    void SetMaxDistance(float distance);

    // Starts the clip from the beginning, also when it was playing or paused.
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    void Pause();
    void UnPause();
    // The clip set on the source is playing (paused or finished: false;
    // one-shots do not count).
    bool isPlaying() const;
    // Seconds into the clip while it plays or is paused; 0 otherwise.
    float time() const;

    // Plays clip once on this source at volume × volumeScale, mixed with
    // whatever the source is already playing.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    // Plays clip once in 3D at a point in the world; the sound frees itself
    // when it ends.
    static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, const glm::vec3& position,
                                float volume = 1.0f);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Settings {
        bool loop = false;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool playOnAwake = true;
        float spatialBlend = 0.0f;
        float minDistance = 1.0f;
        float maxDistance = 500.0f;
    };

    bool CanPlay(const char* what) const;
    void Refresh();

    std::shared_ptr<AudioClip> clip_;
    Settings settings_;
    std::uint32_t voice_ = 0;  // the clip's voice in the audio system
};

}  // namespace engine
