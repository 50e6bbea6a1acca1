/*
 * Registers one instance that outlives scene changes and forwards play, stop and volume calls to
 * two separate sources. Either source may be unset, in which case its calls do nothing.
 */
#include "Scripts/Game/SoundManager.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Lifecycle.h"

namespace {

// The size is cast to int because comparing a negative index with an unsigned size would turn it
// into a huge number.
bool InRange(int index, const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    return index >= 0 && index < static_cast<int>(clips.size());
}

}  // namespace

void SoundManager::Awake() {
    // A later copy returns before it reaches the assignment, so Instance keeps pointing at the
    // first manager.
    if (Instance && Instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void SoundManager::PlayBGM(int index, bool loop) {
    if (!InRange(index, bgmClips) || !bgmSource) return;
    bgmSource->SetClip(bgmClips[index]);
    bgmSource->SetLoop(loop);
    bgmSource->Play();
}

void SoundManager::StopBGM() {
    if (bgmSource) bgmSource->Stop();
}

void SoundManager::PlaySFX(int index) {
    if (!InRange(index, sfxClips) || !sfxSource) return;
    sfxSource->PlayOneShot(sfxClips[index]);
}

void SoundManager::SetBGMVolume(float volume) {
    if (bgmSource) bgmSource->SetVolume(volume);
}

void SoundManager::SetSFXVolume(float volume) {
    if (sfxSource) sfxSource->SetVolume(volume);
}

void SoundManager::RemapReferences(const engine::CloneMap& map) {
    bgmSource = map.Remap(bgmSource);
    sfxSource = map.Remap(sfxSource);
}
