#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "Scripts/Game/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"

namespace player_test {

constexpr int kRate = 22050;
// Windows of 50 ms hold a whole number of cycles of every multiple of 20 Hz.
constexpr int kWindow = kRate / 20;

// A tone that fits inside one listening window.
inline std::shared_ptr<engine::AudioClip> Tone(const std::string& name, float hertz, float seconds = 0.04f) {
    std::vector<float> samples(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / kRate);
    return engine::AudioClip::Create(name, 1, kRate, samples);
}

// Strength of one frequency in one channel of interleaved stereo (Goertzel).
inline float ToneLevel(const std::vector<float>& stereo, float hertz, int channel = 0) {
    const size_t frames = stereo.size() / 2;
    if (frames == 0) return 0.0f;
    const double k = 2.0 * std::cos(2.0 * std::numbers::pi * hertz / kRate);
    double s1 = 0.0, s2 = 0.0;
    for (size_t i = 0; i < frames; ++i) {
        const double s = stereo[2 * i + channel] + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return static_cast<float>(2.0 * std::sqrt(std::max(s1 * s1 + s2 * s2 - k * s1 * s2, 0.0)) / frames);
}

constexpr float kHeard = 0.05f;

// The frequency of effect index i in the test's effect list.
inline float EffectHertz(int index) { return 200.0f + 100.0f * static_cast<float>(index); }

// A sound manager whose effects are tones telling the indices apart, and
// whose music is two longer tones.
inline SoundManager* ToneSoundManager(const std::string& name = "SoundManager", int effects = 15) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* bgm = go->AddComponent<engine::AudioSource>();
    bgm->SetPlayOnAwake(false);
    auto* sfx = go->AddComponent<engine::AudioSource>();
    sfx->SetPlayOnAwake(false);
    auto* manager = go->AddComponent<SoundManager>();
    manager->bgmSource = bgm;
    manager->sfxSource = sfx;
    for (int i = 0; i < effects; ++i) manager->sfxClips.push_back(Tone("sfx" + std::to_string(i), EffectHertz(i)));
    manager->bgmClips = {Tone("bgm0", 1800.0f, 2.0f), Tone("bgm1", 2000.0f, 2.0f)};
    return manager;
}

// Which effect indices sound in the next window of the mix.
inline std::vector<int> EffectsHeard(engine::AudioSystem& audio, int effects = 15) {
    const std::vector<float> mix = audio.RenderLoopback(kWindow);
    std::vector<int> heard;
    for (int i = 0; i < effects; ++i)
        if (ToneLevel(mix, EffectHertz(i)) > kHeard) heard.push_back(i);
    return heard;
}

}  // namespace player_test
