#include "engine/camera/CameraCollision.h"

#include <algorithm>

#include "engine/camera/Damper.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {
// Shorter lines have nowhere to pull in to.
constexpr float kShortestLine = 1e-4f;

// How far short of the line's end the free way along it stops.
float Blocked(const glm::vec3& target, const glm::vec3& direction, float length, const ThirdPersonFollowSettings& rig) {
    RaycastHit hit;
    if (!Physics::SphereCast(target, rig.cameraRadius, direction, length, rig.collisionLayers, hit,
                             QueryTriggerInteraction::Ignore))
        return 0.0f;
    return length - hit.distance;
}
}  // namespace

glm::vec3 CameraCollision::Clear(const glm::vec3& target, const glm::vec3& wanted, const ThirdPersonFollowSettings& rig) {
    const glm::vec3 line = wanted - target;
    const float length = glm::length(line);
    if (rig.collisionLayers == LayerMask::Nothing || length < kShortestLine) return wanted;
    const glm::vec3 direction = line / length;
    return target + direction * (length - Blocked(target, direction, length, rig));
}

glm::vec3 CameraCollision::Resolve(const glm::vec3& target, const glm::vec3& wanted,
                                   const ThirdPersonFollowSettings& rig, float deltaTime, bool eased) {
    const glm::vec3 line = wanted - target;
    const float length = glm::length(line);
    if (rig.collisionLayers == LayerMask::Nothing || length < kShortestLine) {
        pullIn_ = 0.0f;
        return wanted;
    }
    const glm::vec3 direction = line / length;
    const float blocked = Blocked(target, direction, length, rig);
    // In at once so that no frame shows a wall; out gently so that passing
    // a pillar does not jolt the view.
    if (!eased || blocked >= pullIn_)
        pullIn_ = blocked;
    else
        pullIn_ += (blocked - pullIn_) * Damper::Fraction(rig.collisionEaseOutTime, deltaTime);
    return target + direction * (length - std::min(pullIn_, length));
}

}  // namespace engine
