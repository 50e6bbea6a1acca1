#pragma once

#include <cstdint>

// A small seeded generator: the same seed gives the same sound on every run,
// so regenerating the clips changes nothing that was not meant to change.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

    // White noise in [-1, 1].
    float Next() { return 2.0f * Uniform() - 1.0f; }
    // A value in [0, 1).
    float Uniform() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }
    float Range(float low, float high) { return low + (high - low) * Uniform(); }

private:
    std::uint32_t state_;
};
