/*
 * Holds a plain record for one spiral stair, plus the FieldsOf table that ties each document key
 * to the member it fills.
 */
#pragma once

#include <tuple>

#include <glm/vec2.hpp>

#include "Scripts/MapModel/Direction.h"
#include "Scripts/MapModel/FieldTable.h"

// A spiral stair standing on one cell, from startLevel up to endLevel.
struct StairSpiralData {
    glm::ivec2 cell{0, 0};
    int startLevel = 0;
    int endLevel = 0;
    int prefabIndex = 0;
    Direction direction = Direction::North;
};

template <>
struct FieldsOf<StairSpiralData> {
    // A member added to the record needs its own entry here to be part of the table.
    static constexpr auto fields = std::tuple{
        Field{"cell", &StairSpiralData::cell},
        Field{"startLevel", &StairSpiralData::startLevel},
        Field{"endLevel", &StairSpiralData::endLevel},
        Field{"prefabIndex", &StairSpiralData::prefabIndex},
        Field{"direction", &StairSpiralData::direction},
    };
};
