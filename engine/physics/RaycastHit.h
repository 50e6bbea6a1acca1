#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;

// The nearest hit of a ray or sphere cast.
struct RaycastHit {
    glm::vec3 point{0.0f};   // where the surface was touched
    glm::vec3 normal{0.0f};  // the surface normal there, unit length
    float distance = 0.0f;   // along the cast direction from its origin
    Collider* collider = nullptr;
};

}  // namespace engine
