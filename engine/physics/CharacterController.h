#pragma once

#include <glm/glm.hpp>

#include "engine/physics/CollisionFlags.h"
#include "engine/physics/Collider.h"

namespace engine {

// An upright capsule that moves only when told to: Move collides with the
// colliders of the world (triggers apart, and other colliders of its own
// object) and slides along them, climbs steps up to stepOffset and slopes up
// to slopeLimit, and keeps skinWidth between itself and what it touches (it
// stands that far above the ground). Slopes are climbed by the same lift as
// steps, so with a step offset of 0 it climbs none. It is a collider for
// queries and meets triggers as its capsule (without the skin). Disabled, it
// neither collides nor meets triggers; the object can then be placed
// anywhere and the capsule resumes from there. Moving the object's
// transform directly moves the capsule too.
class CharacterController final : public Behaviour<CharacterController, Collider> {
public:
    CharacterController() = default;
    CharacterController(const CharacterController& other);  // settings only

    // Moves by motion, in world units; returns where it touched.
    CollisionFlags Move(const glm::vec3& motion);

    // Touched something below during the last move.
    bool isGrounded() const { return HasFlag(collisionFlags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return collisionFlags_; }
    // The displacement the last move made, divided by the frame time.
    const glm::vec3& velocity() const { return velocity_; }

    // The capsule's centre in the object's own space; height includes both caps.
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float skinWidth);
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float stepOffset);
    // Degrees from the horizontal.
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees);
    // Shorter moves are not made at all.
    float minMoveDistance() const { return minMoveDistance_; }
    void SetMinMoveDistance(float distance);

    // The capsule in the world: its centre, and its radius and height with
    // the object's scale.
    glm::vec3 worldCenter() const;
    float worldRadius() const;
    float worldHeight() const;

    std::unique_ptr<ColliderShape> BuildShape(const glm::vec3& worldScale) const override;

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float skinWidth_ = 0.08f;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    float minMoveDistance_ = 0.001f;

    CollisionFlags collisionFlags_ = CollisionFlags::None;
    glm::vec3 velocity_{0.0f};
};

}  // namespace engine
