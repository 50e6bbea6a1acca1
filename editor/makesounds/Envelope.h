#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

// Amplitude shapes over time, in seconds.
struct Envelope {
    // Rises over attack, then decays with time constant tau.
    static float Pluck(float t, float attack, float tau) {
        if (t < 0.0f) return 0.0f;
        if (t < attack) return t / attack;
        return std::exp(-(t - attack) / tau);
    }
    // Attack, decay to sustain, hold while the note is held, release after.
    static float Adsr(float t, float attack, float decay, float sustain, float release, float held) {
        if (t < 0.0f) return 0.0f;
        const float level = t < attack ? t / attack
                          : t < attack + decay ? 1.0f - (1.0f - sustain) * (t - attack) / decay
                                               : sustain;
        if (t < held) return level;
        const float atRelease = Adsr(held, attack, decay, sustain, release, held + 1.0f);
        return std::max(0.0f, atRelease * (1.0f - (t - held) / release));
    }
    // A smooth rise and fall over length seconds (raised sine), peaking at peakAt (0..1).
    static float Swell(float t, float length, float peakAt) {
        if (t < 0.0f || t > length) return 0.0f;
        const float x = t / length;
        const float u = x < peakAt ? x / peakAt : 1.0f - (x - peakAt) / (1.0f - peakAt);
        return 0.5f - 0.5f * std::cos(engine::Mathf::PI * u);
    }
};
