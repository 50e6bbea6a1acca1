#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/LensSettings.h"

namespace engine {

// Where a camera is, where it looks and through what lens.
struct CameraPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    LensSettings lens;

    // From a toward b by weight in [0, 1]: positions and lenses linearly,
    // rotations along the shorter arc.
    static CameraPose Blend(const CameraPose& a, const CameraPose& b, float weight);
};

}  // namespace engine
