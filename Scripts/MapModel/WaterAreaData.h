#pragma once

#include <glm/vec2.hpp>

// One rectangular pool; both corner cells are included.
struct WaterAreaData {
    glm::ivec2 minCell{0, 0};
    glm::ivec2 maxCell{0, 0};
    int waterLevel = 0;
    float waterHeight = 0.2f;
};
