#pragma once

#include <glm/glm.hpp>

#include "engine/physics/LayerMask.h"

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

    // Keeping out of level geometry, off while no layer is named: a sphere
    // of cameraRadius cast from the follow target to the rig's camera
    // position against collisionLayers (triggers ignored) stops the camera
    // short of the first collider it meets, at once; when the way clears,
    // the camera eases back out over collisionEaseOutTime seconds. The
    // sphere must enclose the near plane for walls never to be cut open:
    // 0.2 does for a near plane of 0.1 at 60 degrees up to an aspect of 2.8.
    int collisionLayers = LayerMask::Nothing;
    float cameraRadius = 0.2f;
    float collisionEaseOutTime = 0.4f;
};

}  // namespace engine
