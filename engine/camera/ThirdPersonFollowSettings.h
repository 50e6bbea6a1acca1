#pragma once

#include <glm/glm.hpp>

namespace engine {

// The rig of a third-person follow body, built from the follow target:
// from the target's (damped) position, out to the shoulder by
// shoulderOffset in the target's heading (its yaw only, so that pitching
// does not swing the shoulder), up by verticalArmLength along the target's
// own up, then back by cameraDistance along the target's own forward. With
// the target level, the camera stands at target + (shoulder.x,
// shoulder.y + arm, shoulder.z − distance) in the heading's axes.
struct ThirdPersonFollowSettings {
    float cameraDistance = 2.0f;
    glm::vec3 shoulderOffset{0.5f, -0.4f, 0.0f};
    float verticalArmLength = 0.4f;
    // Seconds to catch up with the target's movement along its own right, up
    // and forward axes (0: at once).
    glm::vec3 damping{0.1f, 0.5f, 0.3f};
};

}  // namespace engine
