/*
 * Vector helpers over glm, including a vector form of Mathf's smoothing. Lengths near zero are
 * handled apart, so normalising and stepping do not divide by zero. Smoothing treats the vector as
 * a whole instead of running per component, and the velocity belongs to the caller, who passes it
 * back on the next call.
 */
#include "engine/math/Vector3.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

glm::vec3 Vector3::Normalize(const glm::vec3& v) {
    const float length = Magnitude(v);
    // Very short vectors give exactly zero, so callers can detect a missing direction by comparing
    // with zero.
    return length > 0.00001f ? v / length : glm::vec3(0.0f);
}

float Vector3::Magnitude(const glm::vec3& v) {
    return glm::length(v);
}

glm::vec3 Vector3::Cross(const glm::vec3& a, const glm::vec3& b) {
    return glm::cross(a, b);
}

float Vector3::Distance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(b - a);
}

glm::vec3 Vector3::Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

glm::vec3 Vector3::MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    const glm::vec3 toTarget = target - current;
    const float distance = glm::length(toTarget);
    // The zero test matters for a negative maxDelta, where the first test fails even at the target
    // and the division below would be by zero.
    if (distance <= maxDelta || distance == 0.0f) {
        return target;
    }
    return current + toTarget / distance * maxDelta;
}

glm::vec3 Vector3::SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                              float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    glm::vec3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float changeLength = glm::length(change);
    if (changeLength > maxChange) {
        // Scaling by length keeps the direction: a change of (30, 40, 0) with maxChange 5 becomes
        // (3, 4, 0).
        change *= maxChange / changeLength;
    }
    const glm::vec3 clampedTarget = current - change;

    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 output = clampedTarget + (change + temp) * decay;

    // Passing the target shows as the overshoot pointing the same way as the approach.
    if (glm::dot(target - current, output - target) > 0.0f) {
        // Landing exactly on the target with no velocity stops the motion from swinging back and
        // forth around it.
        output = target;
        velocity = glm::vec3(0.0f);
    }
    return output;
}

}  // namespace engine
