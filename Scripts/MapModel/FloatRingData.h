#pragma once

#include <glm/vec2.hpp>

// A float ring on the water of one cell.
struct FloatRingData {
    glm::ivec2 cell{0, 0};
    int level = 0;
    int prefabIndex = 0;
};
