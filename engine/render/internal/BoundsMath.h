#pragma once

#include <glm/glm.hpp>

#include "engine/math/Bounds.h"

namespace engine {

// The world box around a local box placed by a matrix (rotations and scales
// included): each world half size sums the absolute matrix entries.
inline Bounds TransformBounds(const Bounds& local, const glm::mat4& m) {
    const glm::vec3 center = glm::vec3(m * glm::vec4(local.center, 1.0f));
    const glm::mat3 a(glm::abs(glm::vec3(m[0])), glm::abs(glm::vec3(m[1])), glm::abs(glm::vec3(m[2])));
    Bounds world;
    world.center = center;
    world.extents = a * local.extents;
    return world;
}

inline Bounds Encapsulate(const Bounds& a, const Bounds& b) {
    const glm::vec3 lo = glm::min(a.min(), b.min());
    const glm::vec3 hi = glm::max(a.max(), b.max());
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

}  // namespace engine
