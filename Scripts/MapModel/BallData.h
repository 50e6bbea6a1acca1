#pragma once

#include <tuple>

#include <glm/vec2.hpp>

#include "Scripts/MapModel/FieldTable.h"

// A ball on the water of one cell.
struct BallData {
    glm::ivec2 cell{0, 0};
    int prefabIndex = 0;
};

template <>
struct FieldsOf<BallData> {
    static constexpr auto fields = std::tuple{
        Field{"cell", &BallData::cell},
        Field{"prefabIndex", &BallData::prefabIndex},
    };
};
