#pragma once

#include <glm/vec2.hpp>

#include "Scripts/MapModel/Direction.h"

// A spiral stair standing on one cell, from startLevel up to endLevel.
struct StairSpiralData {
    glm::ivec2 cell{0, 0};
    int startLevel = 0;
    int endLevel = 0;
    int prefabIndex = 0;
    Direction direction = Direction::North;
};
