#pragma once

#include <glm/glm.hpp>

namespace engine {

// A point of a curve with an orthonormal frame: tangent along the curve, up
// across it, and right = cross(up, tangent) (in the engine's left-handed
// frame, forward +z and up +y give right +x).
struct CurveFrame {
    glm::vec3 position{0.0f};
    glm::vec3 tangent{0.0f, 0.0f, 1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;  // arc length from the start of the sampled stretch

    glm::vec3 right() const { return glm::cross(up, tangent); }
};

}  // namespace engine
