#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// The engine's shared, process-wide random generator. Seedable; never shares
// its sequence with any other generator. Until InitState is called it is
// seeded from the clock at first use. Each call draws at least one number;
// meant for the main thread.
class Random {
public:
    // The same seed always gives the same sequence of draws.
    static void InitState(int seed);
    // [minInclusive, maxExclusive); returns minInclusive when both are equal.
    // With maxExclusive below minInclusive the range is (maxExclusive, minInclusive].
    static int Range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive], both ends included.
    static float Range(float minInclusive, float maxInclusive);
    // [0, 1], both ends included.
    static float Value();
    // A uniformly distributed unit rotation.
    static glm::quat RotationUniform();
};

}  // namespace engine
