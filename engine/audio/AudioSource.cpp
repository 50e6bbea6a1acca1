/*
 * Holds a sound's settings and forwards playback to the current AudioSystem, which owns the
 * voices. voice_ names only the voice of the source's own clip; one-shots are known to the system
 * by their owner, this source. Setters store a value within its range and then have the system
 * refresh the source's voices. Without a current system, settings are still kept but nothing
 * plays.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// voice_ is left at 0, so a copy never controls the sound of the source it came from.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour<AudioSource>(other), clip_(other.clip_), settings_(other.settings_) {}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // Stops only the clip's own voice; one-shots play on.
    if (AudioSystem* audio = AudioSystem::Current()) audio->StopVoice(voice_);
    voice_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    settings_.loop = loop;
    Refresh();
}

void AudioSource::SetVolume(float volume) {
    settings_.volume = std::clamp(volume, 0.0f, 1.0f);
    Refresh();
}

void AudioSource::SetPitch(float pitch) {
    // The lower limit stays above zero because OpenAL accepts only positive pitch.
    settings_.pitch = std::clamp(pitch, 0.01f, 3.0f);
    Refresh();
}

void AudioSource::SetSpatialBlend(float blend) {
    settings_.spatialBlend = std::clamp(blend, 0.0f, 1.0f);
    Refresh();
}

void AudioSource::SetMinDistance(float distance) {
    settings_.minDistance = std::max(distance, 0.0f);
    // Keeps maxDistance at or above minDistance: a minimum of 600 raises a maximum of 500 to 600.
    settings_.maxDistance = std::max(settings_.maxDistance, settings_.minDistance);
    Refresh();
}

void AudioSource::SetMaxDistance(float distance) {
    settings_.maxDistance = std::max(distance, settings_.minDistance);
    Refresh();
}

void AudioSource::Refresh() {
    if (AudioSystem* audio = AudioSystem::Current()) audio->RefreshVoicesOf(this);
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(std::string(what) + ": the audio source on " + (gameObject() ? gameObject()->name() : "") +
                      " is disabled");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return;
    // The old voice must stop before voice_ is overwritten, or it would play on with no handle to
    // it.
    audio->StopVoice(voice_);
    voice_ = clip_ ? audio->StartVoice(clip_, this, true, 1.0f, glm::vec3(0.0f)) : 0;
}

void AudioSource::Stop() {
    voice_ = 0;
    if (AudioSystem* audio = AudioSystem::Current()) audio->StopVoicesOf(this);
}

void AudioSource::Pause() {
    if (AudioSystem* audio = AudioSystem::Current()) audio->PauseVoicesOf(this, true);
}

void AudioSource::UnPause() {
    if (AudioSystem* audio = AudioSystem::Current()) audio->PauseVoicesOf(this, false);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* audio = AudioSystem::Current();
    return audio && audio->IsVoicePlaying(voice_);
}

float AudioSource::time() const {
    const AudioSystem* audio = AudioSystem::Current();
    return audio ? audio->VoiceTime(voice_) : 0.0f;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("PlayOneShot was called with no clip");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    // The new voice is not stored, so isPlaying and time ignore it; Stop reaches it through the
    // owner passed here.
    if (AudioSystem* audio = AudioSystem::Current())
        audio->StartVoice(clip, this, false, std::max(volumeScale, 0.0f), glm::vec3(0.0f));
}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, const glm::vec3& position, float volume) {
    if (!clip) {
        Debug::LogWarning("PlayClipAtPoint was called with no clip");
        return;
    }
    // With no owner, no source's Stop or settings apply to this voice.
    if (AudioSystem* audio = AudioSystem::Current())
        audio->StartVoice(clip, nullptr, false, std::clamp(volume, 0.0f, 1.0f), position);
}

void AudioSource::OnEnable() {
    // Runs at each enabling, not just the first, and starts the clip from the beginning.
    if (settings_.playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
