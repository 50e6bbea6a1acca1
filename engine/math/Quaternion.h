#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector3.h"

namespace engine {

// Rotation helpers in the engine's left-handed, y-up frame (x East, z North).
// Euler angles are (pitch about x, yaw about y, roll about z) in degrees,
// applied roll first, then pitch, then yaw: q = qy * qx * qz.
class Quaternion {
public:
    static glm::quat Identity();
    static glm::quat Euler(float pitch, float yaw, float roll);
    static glm::quat Euler(const glm::vec3& euler);
    // The inverse decomposition, each angle in [0, 360).
    static glm::vec3 EulerAngles(const glm::quat& q);
    // Identity for a zero axis; the axis need not be unit length.
    static glm::quat AngleAxis(float degrees, const glm::vec3& axis);
    // +z along forward, +y as near up as possible; identity for a zero forward.
    // When forward is parallel to up (or up is zero) the result is the
    // shortest turn taking +z to forward.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
    // The shortest turn taking direction from onto direction to (identity if
    // either is zero; for opposite directions a half turn about world up, or
    // about world right when they are nearly vertical).
    static glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);
    // Along the shorter arc; t clamped to [0, 1].
    static glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
    // Normalised linear blend along the shorter arc; t clamped to [0, 1].
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t);
    // The angle in degrees, in [0, 180], of the turn between a and b.
    static float Angle(const glm::quat& a, const glm::quat& b);
    // Turns from toward to by at most maxDegrees, never past to.
    static glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
    // Heading of a direction in degrees: atan2(x, z).
    static float Yaw(const glm::vec3& direction);
};

}  // namespace engine
