#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// A point a spline passes through. The tangents are handles relative to the
// knot, expressed in the knot's own frame (turned by rotation): the curve
// leaves along rotation * tangentOut and arrives along -(rotation * tangentIn).
// The rotation's +y is the knot's up.
struct BezierKnot {
    glm::vec3 position{0.0f};
    glm::vec3 tangentIn{0.0f};
    glm::vec3 tangentOut{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    BezierKnot() = default;
    explicit BezierKnot(const glm::vec3& position_) : position(position_) {}
    BezierKnot(const glm::vec3& position_, const glm::vec3& tangentIn_, const glm::vec3& tangentOut_,
               const glm::quat& rotation_ = glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
        : position(position_), tangentIn(tangentIn_), tangentOut(tangentOut_), rotation(rotation_) {}

    // The handles in the spline's space.
    glm::vec3 WorldTangentIn() const { return rotation * tangentIn; }
    glm::vec3 WorldTangentOut() const { return rotation * tangentOut; }
};

}  // namespace engine
