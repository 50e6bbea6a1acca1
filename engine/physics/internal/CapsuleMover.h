#pragma once

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <glm/glm.hpp>

#include "engine/physics/CollisionFlags.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

// Collide-and-slide for an upright capsule, written on sweeps of the capsule
// grown by the skin width. A move runs in three passes: up by the step
// offset (and any upward motion), across with sliding, then down again by
// the same amount (and any downward motion). When that lands on ground too
// steep to stand on (a slope, not a step), or on the rim of something higher
// above the ground than the step offset, the move is made again without
// stepping.
class CapsuleMover {
public:
    struct Settings {
        float radius;
        float height;  // both caps included
        float skinWidth;
        float stepOffset;
        float slopeLimit;  // degrees
        const GameObject* self;
    };
    struct Result {
        glm::vec3 displacement;
        CollisionFlags flags;
    };

    CapsuleMover(PhysicsWorld& world, const Settings& settings);
    Result Move(const glm::vec3& center, const glm::vec3& motion);

private:
    struct Pass {
        glm::vec3 position;
        CollisionFlags flags = CollisionFlags::None;
        bool steppedWrongly = false;
    };
    Pass Run(const glm::vec3& start, const glm::vec3& across, float vertical, float lift);
    // Moves as far as possible along the offset; true when something stopped it.
    bool SweepBy(glm::vec3& position, const glm::vec3& offset, PhysicsWorld::SweepHit& hit) const;
    glm::vec3 Slide(glm::vec3 position, const glm::vec3& motion, CollisionFlags& flags) const;
    glm::vec3 PushOut(glm::vec3 position);
    // Whether landing there after going up counts as climbing a step.
    bool ValidStep(const PhysicsWorld::SweepHit& landing, const glm::vec3& start, const glm::vec3& heading) const;
    // Whether the capsule landed on a face (flat ground or a slope), not on a rim.
    bool OnFace(const PhysicsWorld::SweepHit& landing) const;
    bool Walkable(const glm::vec3& normal) const;
    // Whether the ground just past a rim, along the heading, can be stood on.
    bool WalkableRim(const glm::vec3& point, const glm::vec3& heading) const;
    glm::vec3 SlidingNormal(const glm::vec3& normal) const;

    PhysicsWorld& world_;
    Settings settings_;
    btCapsuleShape sweepShape_;
    QueryFilter solids_;
    float minWalkableNormalY_;
};

}  // namespace engine
