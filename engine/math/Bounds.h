#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box in world space, held as its centre and half size.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    Bounds() = default;
    Bounds(const glm::vec3& centre, const glm::vec3& size) : center(centre), extents(size * 0.5f) {}

    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
};

}  // namespace engine
