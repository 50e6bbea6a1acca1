#pragma once

#include <glm/vec3.hpp>

#include "Scripts/MapModel/Direction.h"

// A wall panel under the ceiling, centred at position with world size scale.
struct CeilingDividerData {
    glm::vec3 position{0.0f, 0.0f, 0.0f};
    glm::vec3 scale{0.0f, 0.0f, 0.0f};
    Direction direction = Direction::North;
    int prefabIndex = 0;
};
