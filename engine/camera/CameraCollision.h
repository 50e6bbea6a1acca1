#pragma once

#include <glm/glm.hpp>

#include "engine/camera/ThirdPersonFollowSettings.h"

namespace engine {

// A follow camera's keeping out of level geometry, with the pull-in it
// remembers between frames (see ThirdPersonFollowSettings). One sphere cast
// a frame while collision is on; none while it is off.
class CameraCollision {
public:
    // Where the camera stands on its way from the target to the wanted
    // position: the wanted position when nothing is in the way, otherwise
    // short of it on the straight line from the target. Without easing
    // (the first frame shown) an earlier pull-in is forgotten.
    glm::vec3 Resolve(const glm::vec3& target, const glm::vec3& wanted, const ThirdPersonFollowSettings& rig,
                      float deltaTime, bool eased);
    // The same stop for this moment alone, with nothing remembered and no
    // easing: for a position the rig did not make (a blend toward it).
    static glm::vec3 Clear(const glm::vec3& target, const glm::vec3& wanted, const ThirdPersonFollowSettings& rig);

private:
    float pullIn_ = 0.0f;  // how far short of the wanted position the camera stands
};

}  // namespace engine
