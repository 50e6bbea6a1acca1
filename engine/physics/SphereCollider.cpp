/*
 * Builds Bullet's sphere with the world scale baked into radius and offset, and calls ShapeChanged
 * after either setting changes.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderShape.h"

namespace engine {

void SphereCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<ColliderShape> SphereCollider::BuildShape(const glm::vec3& worldScale) const {
    const glm::vec3 s = glm::abs(worldScale);
    auto result = std::make_unique<ColliderShape>();
    // Radius 0.5 at scale (1, -3, 2) gives 0.5 * 3 = 1.5.
    result->shape = std::make_unique<btSphereShape>(std::abs(radius_) * std::max({s.x, s.y, s.z}));
    // The scale keeps its signs here, so a mirrored axis mirrors the centre.
    result->offset = Translation(center_ * worldScale);
    return result;
}

}  // namespace engine
