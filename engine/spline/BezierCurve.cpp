#include "engine/spline/BezierCurve.h"

namespace engine {

namespace {

// Below this squared length (relative to the span's size) a derivative is
// treated as vanished.
constexpr float kVanishedSquared = 1e-12f;

bool Vanished(const glm::vec3& v, float scaleSquared) {
    return glm::dot(v, v) <= kVanishedSquared * scaleSquared;
}

}  // namespace

glm::vec3 BezierCurve::Position(float s) const {
    const float r = 1.0f - s;
    return (r * r * r) * p0 + (3.0f * r * r * s) * p1 + (3.0f * r * s * s) * p2 + (s * s * s) * p3;
}

glm::vec3 BezierCurve::Derivative(float s) const {
    const float r = 1.0f - s;
    return 3.0f * ((r * r) * (p1 - p0) + (2.0f * r * s) * (p2 - p1) + (s * s) * (p3 - p2));
}

glm::vec3 BezierCurve::SecondDerivative(float s) const {
    return 6.0f * ((1.0f - s) * (p2 - 2.0f * p1 + p0) + s * (p3 - 2.0f * p2 + p1));
}

glm::vec3 BezierCurve::Direction(float s) const {
    const glm::vec3 chord = p3 - p0;
    const float scaleSquared = glm::max(1.0f, glm::dot(chord, chord));
    const glm::vec3 first = Derivative(s);
    if (!Vanished(first, scaleSquared)) return glm::normalize(first);
    // Near a vanished derivative the curve moves along the second derivative,
    // forward of the point after it and backward before it.
    const glm::vec3 second = SecondDerivative(s) * (s < 0.5f ? 1.0f : -1.0f);
    if (!Vanished(second, scaleSquared)) return glm::normalize(second);
    return Vanished(chord, 1.0f) ? glm::vec3(0.0f) : glm::normalize(chord);
}

}  // namespace engine
