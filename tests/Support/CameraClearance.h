#pragma once

#include <cmath>
#include <string>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "engine/camera/LensSettings.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

// Phones held sideways reach about 2.2; a little more leaves room.
constexpr float kWidestScreenAspect = 2.4f;

// How far the corners of the lens's near plane lie from the eye at the
// given aspect: a sphere of this radius round the eye holds the near plane.
inline float NearPlaneReach(const engine::LensSettings& lens, float aspect = kWidestScreenAspect) {
    const float halfHeight = lens.nearClipPlane * std::tan(glm::radians(lens.fieldOfView) * 0.5f);
    const float halfWidth = halfHeight * aspect;
    return std::sqrt(lens.nearClipPlane * lens.nearClipPlane + halfHeight * halfHeight + halfWidth * halfWidth);
}

// What spoils an eye's view of a target: its near plane cutting into a
// collider on the layers (so the inside of a wall shows), or a collider
// between it and the target. Empty when the view is clear; triggers never count.
inline std::string ViewFault(const glm::vec3& eye, const glm::vec3& target, float nearPlaneReach, int layers) {
    using engine::Physics;
    using engine::QueryTriggerInteraction;
    const auto cut = Physics::OverlapSphere(eye, nearPlaneReach, layers, QueryTriggerInteraction::Ignore);
    if (!cut.empty())
        return fmt::format("the near plane at ({:.2f}, {:.2f}, {:.2f}) cuts into {}", eye.x, eye.y, eye.z,
                           cut.front()->gameObject()->name());
    engine::RaycastHit hit;
    const glm::vec3 toTarget = target - eye;
    if (Physics::Raycast(eye, toTarget, glm::length(toTarget), layers, hit, QueryTriggerInteraction::Ignore))
        return fmt::format("{} stands between the eye at ({:.2f}, {:.2f}, {:.2f}) and the target",
                           hit.collider->gameObject()->name(), eye.x, eye.y, eye.z);
    return {};
}
