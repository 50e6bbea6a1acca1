/*
 * Moves an upright capsule through the physics world on request and keeps the velocity and contact
 * flags of the last move. Move hands the capsule's world measures and the settings to a
 * CapsuleMover, then adds the displacement it returns to the transform. Changing the centre,
 * radius or height marks the shape as changed; the other settings are read afresh by the next Move
 * and need no rebuild.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/internal/CapsuleMover.h"
#include "engine/physics/internal/ColliderBody.h"
#include "engine/physics/internal/ColliderShape.h"

namespace engine {
namespace {
bool IsFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

// velocity_ and collisionFlags_ are left out, so a copy starts at rest and touching nothing.
CharacterController::CharacterController(const CharacterController& other)
    : Behaviour<CharacterController, Collider>(other),
      center_(other.center_),
      radius_(other.radius_),
      height_(other.height_),
      skinWidth_(other.skinWidth_),
      stepOffset_(other.stepOffset_),
      slopeLimit_(other.slopeLimit_),
      minMoveDistance_(other.minMoveDistance_) {}

CollisionFlags CharacterController::Move(const glm::vec3& motion) {
    // No body means the controller is in no world. This early return, like the next one, leaves
    // velocity_ and collisionFlags_ as the last completed move set them.
    if (!body()) {
        Debug::LogWarning("CharacterController.Move called on an inactive controller: " + gameObject()->name());
        return CollisionFlags::None;
    }
    // An infinite motion would pass the length test below and reach the mover.
    if (!IsFinite(motion)) {
        Debug::LogError("CharacterController.Move: the motion is not a finite vector: " + gameObject()->name());
        return CollisionFlags::None;
    }
    PhysicsWorld& world = *body()->world;
    // New colliders, and this capsule where its transform now is.
    world.SyncPending();
    glm::vec3 displacement(0.0f);
    CollisionFlags flags = CollisionFlags::None;
    // A motion too short to make still counts as a move: the flags become None and the velocity
    // zero, so isGrounded() then returns false.
    if (glm::length(motion) >= minMoveDistance_) {
        CapsuleMover mover(world, {worldRadius(), worldHeight(), skinWidth_, stepOffset_, slopeLimit_, gameObject()});
        const CapsuleMover::Result result = mover.Move(worldCenter(), motion);
        displacement = result.displacement;
        flags = result.flags;
        transform()->SetPosition(transform()->position() + displacement);
        // The transform has just changed, so the capsule in the world has to catch up before
        // anything else queries it.
        world.SyncPending();
    }
    const float dt = Time::deltaTime();
    // A frame time of 0 gives zero velocity instead of a division by zero. A displacement of 0.1
    // in 0.02 seconds gives 5 units per second.
    velocity_ = dt > 0.0f ? displacement / dt : glm::vec3(0.0f);
    collisionFlags_ = flags;
    return flags;
}

void CharacterController::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    radius_ = std::max(radius, 0.0f);
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    height_ = std::max(height, 0.0f);
    ShapeChanged();
}

void CharacterController::SetSkinWidth(float skinWidth) { skinWidth_ = std::max(skinWidth, 0.0f); }
void CharacterController::SetStepOffset(float stepOffset) { stepOffset_ = std::max(stepOffset, 0.0f); }
void CharacterController::SetSlopeLimit(float degrees) { slopeLimit_ = std::clamp(degrees, 0.0f, 180.0f); }
void CharacterController::SetMinMoveDistance(float distance) { minMoveDistance_ = std::max(distance, 0.0f); }

glm::vec3 CharacterController::worldCenter() const {
    const Transform* t = transform();
    // Scale comes first, then rotation, then position: a centre of (0, 1, 0) on an unrotated
    // object of scale 2 lies 2 above its position.
    return t->position() + t->rotation() * (center_ * t->lossyScale());
}

float CharacterController::worldRadius() const {
    const glm::vec3 s = glm::abs(transform()->lossyScale());
    // The larger horizontal scale wins, since the capsule stays round: radius 0.5 at scale (1, 1,
    // 3) becomes 1.5.
    return radius_ * std::max(s.x, s.z);
}

float CharacterController::worldHeight() const { return height_ * std::abs(transform()->lossyScale().y); }

// The scale argument is unused because worldRadius and worldHeight read the transform themselves,
// which gives the shape the same measures that Move passes to the mover.
std::unique_ptr<ColliderShape> CharacterController::BuildShape(const glm::vec3&) const {
    const float radius = worldRadius();
    auto result = std::make_unique<ColliderShape>();
    result->shape = std::make_unique<btCapsuleShape>(radius, std::max(worldHeight() - 2.0f * radius, 0.0f));
    return result;
}

}  // namespace engine
