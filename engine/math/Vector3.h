#pragma once

#include <glm/glm.hpp>

namespace engine {

// Vector helpers.
class Vector3 {
public:
    // Zero when the length is 0.00001 or less.
    static glm::vec3 Normalize(const glm::vec3& v);
    static float Magnitude(const glm::vec3& v);
    static glm::vec3 Cross(const glm::vec3& a, const glm::vec3& b);
    static float Distance(const glm::vec3& a, const glm::vec3& b);
    static glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);  // t clamped
    static glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);
    // Critically damped smoothing of the whole vector; the change is limited in
    // length to maxSpeed * smoothTime and the result never passes the target.
    static glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                                float smoothTime, float deltaTime, float maxSpeed = 1e30f);
};

}  // namespace engine
