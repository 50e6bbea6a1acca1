/*
 * Evaluates the spline in its local space, then carries the result into world space with the
 * object's matrix. The single-value getters all go through Evaluate and drop what they don't need.
 */
#include "engine/spline/SplineContainer.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {

glm::vec3 SplineContainer::EvaluatePosition(float t) const {
    glm::vec3 position, tangent, up;
    Evaluate(t, position, tangent, up);
    return position;
}

glm::vec3 SplineContainer::EvaluateTangent(float t) const {
    glm::vec3 position, tangent, up;
    Evaluate(t, position, tangent, up);
    return tangent;
}

glm::vec3 SplineContainer::EvaluateUpVector(float t) const {
    glm::vec3 position, tangent, up;
    Evaluate(t, position, tangent, up);
    return up;
}

void SplineContainer::Evaluate(float t, glm::vec3& position, glm::vec3& tangent, glm::vec3& up) const {
    spline_.Evaluate(t, position, tangent, up);
    const Transform* placement = transform();
    // Without a transform the results stay in the spline's own space.
    if (!placement) return;
    const glm::mat4 toWorld = placement->localToWorldMatrix();
    position = glm::vec3(toWorld * glm::vec4(position, 1.0f));
    // The w of 0 leaves translation out of directions, while the position's 1 includes it;
    // normalising then removes the stretch from scale.
    tangent = Vector3::Normalize(glm::vec3(toWorld * glm::vec4(tangent, 0.0f)));
    up = Vector3::Normalize(glm::vec3(toWorld * glm::vec4(up, 0.0f)));
}

}  // namespace engine
