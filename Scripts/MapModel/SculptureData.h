#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/math/RectInt.h"

// A sculpture in a pool, with the room of the partition leaf it stands in.
struct SculptureData {
    int prefabIndex = 0;
    glm::vec3 position{0.0f, 0.0f, 0.0f};
    glm::quat rotation{0.0f, 0.0f, 0.0f, 0.0f};  // (w, x, y, z): all zero until set
    glm::vec3 scale{0.0f, 0.0f, 0.0f};
    engine::RectInt roomRect;
    int level = 0;
};
