#include "engine/spline/RotationMinimizingFrames.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Vector3.h"
#include "engine/spline/Spline.h"

namespace engine {

namespace {

// Reflects v in the plane through the origin with the given normal
// (normalLengthSquared = |normal|², known to be non-zero).
glm::vec3 Reflect(const glm::vec3& v, const glm::vec3& normal, float normalLengthSquared) {
    return v - (2.0f / normalLengthSquared) * glm::dot(normal, v) * normal;
}

// The up made perpendicular to the tangent again, so rounding cannot build up.
glm::vec3 Orthonormalised(const glm::vec3& up, const glm::vec3& tangent) {
    const glm::vec3 perpendicular = Vector3::Normalize(up - tangent * glm::dot(up, tangent));
    return perpendicular == glm::vec3(0.0f) ? up : perpendicular;
}

glm::vec3 NextUp(const CurveFrame& from, const CurveFrame& to) {
    constexpr float kTiny = 1e-12f;
    glm::vec3 up = from.up;
    glm::vec3 tangent = from.tangent;
    const glm::vec3 step = to.position - from.position;
    const float stepSquared = glm::dot(step, step);
    if (stepSquared > kTiny) {
        up = Reflect(up, step, stepSquared);
        tangent = Reflect(tangent, step, stepSquared);
    }
    const glm::vec3 tangentGap = to.tangent - tangent;
    const float gapSquared = glm::dot(tangentGap, tangentGap);
    if (gapSquared > kTiny) up = Reflect(up, tangentGap, gapSquared);
    return Orthonormalised(up, to.tangent);
}

// Signed angle in radians turning a onto b about axis (all unit, a and b
// perpendicular to axis).
float AngleAbout(const glm::vec3& a, const glm::vec3& b, const glm::vec3& axis) {
    return std::atan2(glm::dot(glm::cross(a, b), axis), glm::dot(a, b));
}

}  // namespace

std::vector<CurveFrame> RotationMinimizingFrames::Along(const Spline& spline, float start, float end, int count) {
    count = std::max(count, 2);
    std::vector<CurveFrame> frames(static_cast<size_t>(count));
    const float length = spline.GetLength();
    for (int i = 0; i < count; ++i) {
        const float t = start + (end - start) * static_cast<float>(i) / static_cast<float>(count - 1);
        CurveFrame& frame = frames[static_cast<size_t>(i)];
        spline.Evaluate(t, frame.position, frame.tangent, frame.up);
        frame.distance = (t - start) * length;
    }
    Transport(frames);
    if (spline.closed() && start <= 0.0f && end >= 1.0f) CloseLoop(frames);
    return frames;
}

void RotationMinimizingFrames::Transport(std::vector<CurveFrame>& frames) {
    for (size_t i = 1; i < frames.size(); ++i) frames[i].up = NextUp(frames[i - 1], frames[i]);
}

void RotationMinimizingFrames::CloseLoop(std::vector<CurveFrame>& frames) {
    if (frames.size() < 2) return;
    const CurveFrame& first = frames.front();
    const CurveFrame& last = frames.back();
    const float mismatch = AngleAbout(last.up, Orthonormalised(first.up, last.tangent), last.tangent);
    const float totalLength = last.distance;
    for (size_t i = 1; i < frames.size(); ++i) {
        CurveFrame& frame = frames[i];
        const float share = totalLength > 0.0f ? frame.distance / totalLength
                                               : static_cast<float>(i) / static_cast<float>(frames.size() - 1);
        const float angle = mismatch * share;
        // Rodrigues' turn of up about the tangent it is perpendicular to.
        frame.up = Orthonormalised(
            frame.up * std::cos(angle) + glm::cross(frame.tangent, frame.up) * std::sin(angle), frame.tangent);
    }
}

}  // namespace engine
