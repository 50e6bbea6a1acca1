#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Plays the game's music and its shared sound effects by index. The first
// instance stays for the whole process; later copies remove their object.
class SoundManager : public engine::Behaviour<SoundManager> {
public:
    static inline engine::Ref<SoundManager> Instance;

    // Audio Sources
    engine::Ref<engine::AudioSource> bgmSource;
    engine::Ref<engine::AudioSource> sfxSource;
    // BGM
    std::vector<std::shared_ptr<engine::AudioClip>> bgmClips;
    // SFX
    std::vector<std::shared_ptr<engine::AudioClip>> sfxClips;

    void Awake() override;

    // Out-of-range indices are ignored without a message.
    void PlayBGM(int index, bool loop);
    void StopBGM();
    void PlaySFX(int index);
    void SetBGMVolume(float volume);
    void SetSFXVolume(float volume);

    void RemapReferences(const engine::CloneMap& map) override;
};
