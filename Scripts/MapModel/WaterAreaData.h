/*
 * Describes one pool as a plain record and pairs its members with their document keys.
 */
#pragma once

#include <tuple>

#include <glm/vec2.hpp>

#include "Scripts/MapModel/FieldTable.h"

// One rectangular pool; both corner cells are included.
struct WaterAreaData {
    glm::ivec2 minCell{0, 0};
    // With inclusive corners, x from 2 to 7 covers 7 - 2 + 1 = 6 cells.
    glm::ivec2 maxCell{0, 0};
    int waterLevel = 0;
    float waterHeight = 0.2f;
};

template <>
struct FieldsOf<WaterAreaData> {
    static constexpr auto fields = std::tuple{
        Field{"minCell", &WaterAreaData::minCell},
        Field{"maxCell", &WaterAreaData::maxCell},
        Field{"waterLevel", &WaterAreaData::waterLevel},
        Field{"waterHeight", &WaterAreaData::waterHeight},
    };
};
