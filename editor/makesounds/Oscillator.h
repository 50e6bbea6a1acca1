/*
 * Turns a frequency into one sample per call, from a phase counted in cycles. Each call reads the
 * wave at the current phase and then advances it, so call one wave method once per output sample.
 */
#pragma once

#include <cmath>

#include "Signal.h"
#include "engine/math/Mathf.h"

// A phase-accumulating oscillator; the frequency may change every sample.
class Oscillator {
public:
    explicit Oscillator(float phase = 0.0f) : phase_(phase) {}

    float Sine(float hertz) {
        const float out = std::sin(2.0f * engine::Mathf::PI * phase_);
        Advance(hertz);
        return out;
    }
    // A band-limited sawtooth (polyBLEP), so high notes do not alias.
    float Saw(float hertz) {
        const float step = hertz / kSampleRate;
        float out = 2.0f * phase_ - 1.0f;
        // Softens the jump at the wrap: at phase 0 the raw saw is -1, Blep returns -1 and the
        // result is 0.
        out -= Blep(phase_, step);
        Advance(hertz);
        return out;
    }
    float Triangle(float hertz) {
        const float out = 4.0f * std::abs(phase_ - 0.5f) - 1.0f;
        Advance(hertz);
        return out;
    }

private:
    void Advance(float hertz) {
        phase_ += hertz / kSampleRate;
        // Keeps the phase in [0, 1), which the wave formulas expect.
        phase_ -= std::floor(phase_);
    }
    static float Blep(float t, float dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0f;
        }
        if (t > 1.0f - dt) {
            t = (t - 1.0f) / dt;
            return t * t + t + t + 1.0f;
        }
        return 0.0f;
    }

    float phase_;
};
