#pragma once

#include <utility>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/spline/Spline.h"

namespace engine {

// Holds one spline in its object's local space and evaluates it in world
// space through the object's transform (t as in Spline).
class SplineContainer final : public Behaviour<SplineContainer> {
public:
    Spline& spline() { return spline_; }
    const Spline& spline() const { return spline_; }
    void SetSpline(Spline spline) { spline_ = std::move(spline); }

    glm::vec3 EvaluatePosition(float t) const;
    // Unit direction of travel in world space (scale included, then normalised).
    glm::vec3 EvaluateTangent(float t) const;
    glm::vec3 EvaluateUpVector(float t) const;
    void Evaluate(float t, glm::vec3& position, glm::vec3& tangent, glm::vec3& up) const;

private:
    Spline spline_;
};

}  // namespace engine
