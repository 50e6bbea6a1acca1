/*
 * Each helper here reduces to one call into the underlying generator per value drawn, so adding,
 * dropping or reordering a call shifts every later result.
 */
#include "Scripts/Generation/SeededDraws.h"

#include <utility>

SeededDraws::SeededDraws(int seed) : random_(seed) {}

double SeededDraws::NextDouble() {
    return random_.NextDouble();
}

float SeededDraws::Rand01() {
    // The largest draw, 1 - 2^-32, rounds to 1.0f here, so Rand01 can reach 1.
    return static_cast<float>(random_.NextDouble());
}

int SeededDraws::RandInt(int minInclusive, int maxExclusive) {
    return random_.Next(minInclusive, maxExclusive);
}

float SeededDraws::RandRange(float minInclusive, float maxInclusive) {
    return (maxInclusive - minInclusive) * Rand01() + minInclusive;
}

bool SeededDraws::RandBool() {
    return Rand01() > 0.5f;
}

void SeededDraws::Shuffle(std::span<glm::ivec2> cells) {
    const int n = static_cast<int>(cells.size());
    for (int i = 0; i < n; ++i) {
        const int j = RandInt(i, n);
        std::swap(cells[i], cells[j]);
    }
}
