#pragma once

#include <glm/vec2.hpp>

// A ladder on one cell; direction is the facing as a cell offset.
struct LadderData {
    glm::ivec2 cell{0, 0};
    int bottomLevel = 0;
    int topLevel = 0;
    int prefabIndex = 0;
    glm::ivec2 direction{0, 0};
};
