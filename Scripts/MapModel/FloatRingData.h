#pragma once

#include <tuple>

#include <glm/vec2.hpp>

#include "Scripts/MapModel/FieldTable.h"

// A float ring on the water of one cell.
struct FloatRingData {
    glm::ivec2 cell{0, 0};
    int level = 0;
    int prefabIndex = 0;
};

template <>
struct FieldsOf<FloatRingData> {
    static constexpr auto fields = std::tuple{
        Field{"cell", &FloatRingData::cell},
        Field{"level", &FloatRingData::level},
        Field{"prefabIndex", &FloatRingData::prefabIndex},
    };
};
