/*
 * Turns a capsule's centre, radius, height and axis into a Bullet capsule at a given world scale.
 * The setters store their value and call ShapeChanged, so that a shape already in the world is
 * rebuilt with it.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/core/Log.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderShape.h"

namespace engine {

void CapsuleCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // BuildShape uses direction_ as an index into the scale vector, so a bad axis must leave the
    // old value in place.
    if (axis < 0 || axis > 2) {
        Debug::LogError("CapsuleCollider direction must be 0 (x), 1 (y) or 2 (z), not " + std::to_string(axis));
        return;
    }
    direction_ = axis;
    ShapeChanged();
}

std::unique_ptr<ColliderShape> CapsuleCollider::BuildShape(const glm::vec3& worldScale) const {
    const glm::vec3 s = glm::abs(worldScale);
    // A capsule's cross-section stays round, so the larger of the two scales across the axis wins:
    // direction 1 picks components 2 and 0, z and x.
    const float across = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
    const float radius = std::abs(radius_) * across;
    // Bullet's height is the straight part between the two caps.
    const float straight = std::max(std::abs(height_) * s[direction_] - 2.0f * radius, 0.0f);
    // Radius 0.5 and height 2 at scale 1 leave a straight part of 1; a height below the diameter
    // leaves 0, a plain sphere.
    auto result = std::make_unique<ColliderShape>();
    if (direction_ == 0)
        result->shape = std::make_unique<btCapsuleShapeX>(radius, straight);
    else if (direction_ == 2)
        result->shape = std::make_unique<btCapsuleShapeZ>(radius, straight);
    else
        result->shape = std::make_unique<btCapsuleShape>(radius, straight);
    result->offset = Translation(center_ * worldScale);
    return result;
}

}  // namespace engine
