#include "engine/math/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// xoshiro128**: small, fast, and its 2^128 - 1 period is plenty for a game.
class Xoshiro128 {
public:
    void Seed(std::uint64_t seed) {
        for (std::uint32_t& word : state_) {
            word = static_cast<std::uint32_t>(SplitMix64(seed) >> 32);
        }
        seeded_ = true;
    }

    bool IsSeeded() const { return seeded_; }

    std::uint32_t Next() {
        const std::uint32_t result = RotateLeft(state_[1] * 5u, 7) * 9u;
        const std::uint32_t shifted = state_[1] << 9;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= shifted;
        state_[3] = RotateLeft(state_[3], 11);
        return result;
    }

private:
    static std::uint32_t RotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    // Spreads one seed over the whole state so that nearby seeds give unrelated
    // sequences and the state is never all zero.
    static std::uint64_t SplitMix64(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::uint32_t state_[4] = {};
    bool seeded_ = false;
};

Xoshiro128& Generator() {
    static Xoshiro128 generator;
    if (!generator.IsSeeded()) {
        const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        generator.Seed(static_cast<std::uint64_t>(now));
    }
    return generator;
}

// Unbiased integer in [0, bound) by multiply-and-reject (Lemire).
std::uint32_t Below(std::uint32_t bound) {
    std::uint64_t product = static_cast<std::uint64_t>(Generator().Next()) * bound;
    std::uint32_t low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(Generator().Next()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

// The top 24 bits, which a float holds exactly.
std::uint32_t Next24() {
    return Generator().Next() >> 8;
}

// In [0, 1), for the angles of a rotation.
float UnitExclusive() {
    return static_cast<float>(Next24()) / 16777216.0f;
}

}  // namespace

void Random::InitState(int seed) {
    Generator().Seed(static_cast<std::uint32_t>(seed));
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) {
        Generator().Next();
        return minInclusive;
    }
    const std::int64_t span = static_cast<std::int64_t>(maxExclusive) - minInclusive;
    const std::uint32_t offset = Below(static_cast<std::uint32_t>(std::llabs(span)));
    const std::int64_t result = span > 0 ? static_cast<std::int64_t>(minInclusive) + offset
                                         : static_cast<std::int64_t>(minInclusive) - offset;
    return static_cast<int>(result);
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float t = Value();
    // This blend gives each end exactly at t = 0 and t = 1; the clamp keeps
    // rounding in between from stepping outside.
    const float blended = minInclusive * (1.0f - t) + maxInclusive * t;
    return std::clamp(blended, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float Random::Value() {
    return static_cast<float>(Next24()) / 16777215.0f;
}

// Shoemake's method: uniform over the unit 3-sphere, hence over rotations.
glm::quat Random::RotationUniform() {
    const float u1 = UnitExclusive();
    const float angle1 = 2.0f * Mathf::PI * UnitExclusive();
    const float angle2 = 2.0f * Mathf::PI * UnitExclusive();
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return glm::quat(b * std::cos(angle2), a * std::sin(angle1), a * std::cos(angle1), b * std::sin(angle2));
}

}  // namespace engine
