#pragma once

#include <glm/vec2.hpp>

#include "Scripts/MapModel/Direction.h"

// A raised landing of sizeX x sizeY cells whose lowest corner is cell.
struct IslandData {
    glm::ivec2 cell{0, 0};
    int level = 0;
    int sizeX = 3;
    int sizeY = 3;
    int prefabIndex = 0;
    bool hasLadder = false;
    Direction direction = Direction::North;
};
