#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr glm::vec3 kRight(1.0f, 0.0f, 0.0f);
constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);
constexpr glm::vec3 kForward(0.0f, 0.0f, 1.0f);

// Below this cosine of the pitch, yaw and roll turn about the same axis and
// only their combination is defined.
constexpr double kGimbalCosine = 1e-5;

// An angle in degrees brought into [0, 360), also after narrowing to float.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    const float narrowed = static_cast<float>(wrapped);
    return narrowed >= 360.0f ? 0.0f : narrowed;
}

double ToDegrees(double radians) {
    return radians * (180.0 / 3.14159265358979323846);
}

// A unit axis perpendicular to the unit vector v: world up made perpendicular
// to v (so a half turn about it keeps a level view level), or world right
// for a nearly vertical v.
glm::vec3 Perpendicular(const glm::vec3& v) {
    const glm::vec3 helper = std::fabs(v.y) < 0.9f ? kUp : kRight;
    return glm::normalize(helper - glm::dot(helper, v) * v);
}

}  // namespace

glm::quat Quaternion::Identity() {
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

glm::quat Quaternion::Euler(float pitch, float yaw, float roll) {
    const glm::quat qx = glm::angleAxis(pitch * Mathf::Deg2Rad, kRight);
    const glm::quat qy = glm::angleAxis(yaw * Mathf::Deg2Rad, kUp);
    const glm::quat qz = glm::angleAxis(roll * Mathf::Deg2Rad, kForward);
    return qy * qx * qz;
}

glm::quat Quaternion::Euler(const glm::vec3& euler) {
    return Euler(euler.x, euler.y, euler.z);
}

// With R = Ry * Rx * Rz: R[1][2] = -sin(pitch), R[1][0] / R[1][1] give the roll
// and R[0][2] / R[2][2] the yaw, each scaled by cos(pitch).
glm::vec3 Quaternion::EulerAngles(const glm::quat& q) {
    const glm::dquat d = glm::normalize(glm::dquat(q.w, q.x, q.y, q.z));
    const double r00 = 1.0 - 2.0 * (d.y * d.y + d.z * d.z);
    const double r02 = 2.0 * (d.x * d.z + d.w * d.y);
    const double r10 = 2.0 * (d.x * d.y + d.w * d.z);
    const double r11 = 1.0 - 2.0 * (d.x * d.x + d.z * d.z);
    const double r12 = 2.0 * (d.y * d.z - d.w * d.x);
    const double r20 = 2.0 * (d.x * d.z - d.w * d.y);
    const double r22 = 1.0 - 2.0 * (d.x * d.x + d.y * d.y);

    const double cosPitch = std::hypot(r10, r11);
    if (cosPitch < kGimbalCosine) {
        // Looking straight up or down: report the whole turn as yaw, no roll.
        const double pitch = r12 < 0.0 ? 90.0 : -90.0;
        const double yaw = ToDegrees(std::atan2(-r20, r00));
        return glm::vec3(WrapDegrees(pitch), WrapDegrees(yaw), 0.0f);
    }
    const double pitch = ToDegrees(std::atan2(-r12, cosPitch));
    const double yaw = ToDegrees(std::atan2(r02, r22));
    const double roll = ToDegrees(std::atan2(r10, r11));
    return glm::vec3(WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll));
}

glm::quat Quaternion::AngleAxis(float degrees, const glm::vec3& axis) {
    const glm::vec3 unitAxis = Vector3::Normalize(axis);
    if (unitAxis == glm::vec3(0.0f)) {
        return Identity();
    }
    return glm::angleAxis(degrees * Mathf::Deg2Rad, unitAxis);
}

glm::quat Quaternion::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const glm::vec3 unitForward = Vector3::Normalize(forward);
    if (unitForward == glm::vec3(0.0f)) {
        return Identity();
    }
    const glm::vec3 right = glm::cross(Vector3::Normalize(up), unitForward);
    if (glm::length(right) < 1e-6f) {
        return FromToRotation(kForward, unitForward);
    }
    const glm::vec3 unitRight = glm::normalize(right);
    const glm::vec3 trueUp = glm::cross(unitForward, unitRight);
    return glm::normalize(glm::quat_cast(glm::mat3(unitRight, trueUp, unitForward)));
}

glm::quat Quaternion::FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 a = Vector3::Normalize(from);
    const glm::vec3 b = Vector3::Normalize(to);
    if (a == glm::vec3(0.0f) || b == glm::vec3(0.0f)) {
        return Identity();
    }
    const float cosine = glm::dot(a, b);
    if (cosine < -0.999999f) {
        const glm::vec3 axis = Perpendicular(a);
        return glm::quat(0.0f, axis.x, axis.y, axis.z);
    }
    // Half-angle form: (1 + cos, a x b) normalised is the turn by the full angle.
    const glm::vec3 axis = glm::cross(a, b);
    return glm::normalize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

glm::quat Quaternion::Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t)));
}

glm::quat Quaternion::Lerp(const glm::quat& a, const glm::quat& b, float t) {
    const float clamped = Mathf::Clamp01(t);
    const glm::quat nearB = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - clamped) + nearB * clamped);
}

// From the turn between them, with atan2 rather than acos of the dot product:
// acos loses most of its precision for small angles.
float Quaternion::Angle(const glm::quat& a, const glm::quat& b) {
    const glm::dquat between = glm::conjugate(glm::dquat(a)) * glm::dquat(b);
    const double sinHalf = glm::length(glm::dvec3(between.x, between.y, between.z));
    return static_cast<float>(ToDegrees(2.0 * std::atan2(sinHalf, std::fabs(between.w))));
}

glm::quat Quaternion::RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle <= 0.0f) {
        return to;
    }
    return Slerp(from, to, maxDegrees / angle);
}

float Quaternion::Yaw(const glm::vec3& direction) {
    return std::atan2(direction.x, direction.z) * Mathf::Rad2Deg;
}

}  // namespace engine
