#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/Generation/SeededRandom.h"

// The generator's seeded sequence with the draws its passes make from it.
// Each draw takes exactly one value of the sequence (Shuffle one per
// element), so a pass that is handed the same draws in the same order makes
// the same map.
class SeededDraws {
public:
    explicit SeededDraws(int seed);

    // The unit draw at full precision.
    double NextDouble();
    // The unit draw narrowed to single precision.
    float Rand01();
    // [minInclusive, maxExclusive); minInclusive when both are equal.
    int RandInt(int minInclusive, int maxExclusive);
    float RandRange(float minInclusive, float maxInclusive);
    bool RandBool();
    // For each i: swaps with a drawn index in [i, n); the last step draws too.
    void Shuffle(std::span<glm::ivec2> cells);
    // Null or empty: the type's default value, with no draw.
    template <class T>
    T RandElement(const std::vector<T>* list) {
        if (!list || list->empty()) return T{};
        return (*list)[RandInt(0, static_cast<int>(list->size()))];
    }

private:
    SeededRandom random_;
};
