/*
 * Converts vectors, rotations and poses between glm and Bullet component by component.
 */
#pragma once

#include <LinearMath/btTransform.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Conversions between the engine's glm types and Bullet's.
inline btVector3 ToBullet(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
inline glm::vec3 ToGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
// Bullet takes w last, while glm's own constructor takes it first.
inline btQuaternion ToBullet(const glm::quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline btTransform ToBullet(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
// A pose without rotation, as for an upright capsule or a sphere's offset.
inline btTransform Translation(const glm::vec3& position) {
    return btTransform(btQuaternion::getIdentity(), ToBullet(position));
}

}  // namespace engine
