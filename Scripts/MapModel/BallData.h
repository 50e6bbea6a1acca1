#pragma once

#include <glm/vec2.hpp>

// A ball on the water of one cell.
struct BallData {
    glm::ivec2 cell{0, 0};
    int prefabIndex = 0;
};
