#pragma once

#include <glm/glm.hpp>

namespace engine {

// One cubic Bézier span: p0 and p3 are the ends, p1 and p2 the handles'
// tips. s is the span's own parameter in [0, 1].
struct BezierCurve {
    glm::vec3 p0{0.0f};
    glm::vec3 p1{0.0f};
    glm::vec3 p2{0.0f};
    glm::vec3 p3{0.0f};

    glm::vec3 Position(float s) const;
    glm::vec3 Derivative(float s) const;
    glm::vec3 SecondDerivative(float s) const;
    // Unit direction of travel at s. Where the derivative vanishes (zero
    // handles make it vanish at both ends) the limit direction is used, so a
    // span with zero handles still points from p0 to p3 at its ends. Zero
    // only for a span of zero length.
    glm::vec3 Direction(float s) const;
};

}  // namespace engine
