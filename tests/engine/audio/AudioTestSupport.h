#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/LogCapture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace audio_test {

constexpr int kRate = 22050;

enum class Channel { Left = 0, Right = 1 };

inline std::shared_ptr<engine::AudioClip> Tone(const std::string& name, float hertz, float seconds,
                                               float amplitude = 0.5f) {
    std::vector<float> samples(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * hertz * i / kRate);
    return engine::AudioClip::Create(name, 1, kRate, samples);
}

inline float Rms(const std::vector<float>& stereo, Channel channel) {
    if (stereo.empty()) return 0.0f;
    double sum = 0.0;
    for (size_t i = static_cast<size_t>(channel); i < stereo.size(); i += 2) sum += stereo[i] * stereo[i];
    return static_cast<float>(std::sqrt(sum / (stereo.size() / 2)));
}

inline float Rms(const std::vector<float>& stereo) {
    const float left = Rms(stereo, Channel::Left);
    const float right = Rms(stereo, Channel::Right);
    return std::sqrt((left * left + right * right) / 2.0f);
}

// Strength of one frequency in the left channel (Goertzel), as an amplitude.
inline float ToneLevel(const std::vector<float>& stereo, float hertz, int rate) {
    const size_t frames = stereo.size() / 2;
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * hertz / rate);
    double previous = 0.0, beforePrevious = 0.0;
    for (size_t i = 0; i < frames; ++i) {
        const double current = stereo[2 * i] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    const double power = previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    return static_cast<float>(2.0 * std::sqrt(std::max(power, 0.0)) / frames);
}

// A running engine with a loopback audio system, a listener at the origin
// facing North, and helpers to hear the mix.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        audio = engine::AudioSystem::CreateLoopback(kRate);
        eng.AddModule(audio);
        listener = engine::GameObject::Create("Ears");
        listener->AddComponent<engine::AudioListener>();
    }

    engine::AudioSource* MakeSource(const std::string& name, const glm::vec3& at = glm::vec3(0.0f)) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* source = go->AddComponent<engine::AudioSource>();
        return source;
    }
    std::vector<float> Hear(float seconds) { return audio->RenderLoopback(static_cast<int>(seconds * kRate)); }
    // One engine frame, then what is heard during it.
    std::vector<float> StepAndHear(float seconds) {
        eng.Step(seconds);
        return Hear(seconds);
    }

    engine::Engine eng;
    std::shared_ptr<engine::AudioSystem> audio;
    engine::GameObject* listener = nullptr;
    LogCapture capturedLog;
};

// The level below which a mix counts as silence.
constexpr float kSilence = 1e-4f;
// The level above which a test tone of amplitude 0.5 counts as heard.
constexpr float kAudible = 0.05f;

}  // namespace audio_test
