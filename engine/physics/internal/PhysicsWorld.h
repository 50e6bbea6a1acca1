#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <glm/glm.hpp>

#include "engine/core/MovedTransformFeed.h"
#include "engine/math/Bounds.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/internal/BatchBroadphase.h"
#include "engine/physics/internal/QueryFilter.h"
#include "engine/physics/internal/ShapeCache.h"
#include "engine/physics/internal/TransformSnapshot.h"
#include "engine/physics/internal/TriggerTracker.h"

namespace engine {

class Collider;
class Transform;
struct ColliderBody;

// The Bullet collision world behind the physics module: the colliders in it,
// keeping their Bullet objects in step with their transforms, the queries,
// and the trigger contacts. There is no simulation: colliders stay where
// their transforms put them and only character controllers move, by sweeps.
class PhysicsWorld {
public:
    struct SweepHit {
        float distance = 0.0f;  // along the sweep from its start
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};  // of the surface hit, toward the swept shape
        Collider* collider = nullptr;
    };
    struct ContactPoint {
        float distance;    // negative when the shapes overlap
        glm::vec3 normal;  // pushes the probe out of the collider
        Collider* collider;
    };

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Add(Collider* collider);
    // Takes the collider out at once; with reportExits its trigger contacts
    // end with their left callbacks.
    void Remove(Collider* collider, bool reportExits);
    void MarkShapeChanged(Collider* collider);

    // Builds the shapes of new and changed colliders and puts the character
    // controllers where their transforms are.
    void SyncPending();
    // Moves every collider whose transform moved, then SyncPending.
    void SyncAll();
    // One fixed step: everything synced, then the trigger callbacks.
    void Step();

    Bounds BoundsOf(const Collider& collider);
    int broadphaseDepth() const { return broadphase_.depth(); }

    // Queries see colliders as last synced.
    void Contacts(btCollisionObject& probe, const QueryFilter& filter,
                  const std::function<void(const ContactPoint&)>& onPoint);
    bool Sweep(const btConvexShape& shape, const glm::vec3& from, const glm::vec3& to, const QueryFilter& filter,
               SweepHit& hit) const;
    bool Raycast(const glm::vec3& from, const glm::vec3& to, const QueryFilter& filter, RaycastHit& hit) const;

private:
    void Build(ColliderBody& body);
    std::shared_ptr<const ColliderShape> ShapeFor(const Collider& collider, const glm::vec3& scale);
    void Place(ColliderBody& body);
    void PlaceCollidersOf(Transform& moved);
    btTransform PoseOf(const ColliderBody& body) const;
    bool ExactlyTouching(ColliderBody& a, ColliderBody& b);
    std::vector<TriggerTracker::Touch> FindTriggerTouches();

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    BatchBroadphase broadphase_;
    btCollisionWorld world_;
    std::vector<std::unique_ptr<ColliderBody>> bodies_;
    // A controller's move syncs it alone, so each controller keeps where its
    // transform was when last synced; every other collider is synced when
    // the feed says its transform moved.
    struct ControllerPlacement {
        ColliderBody* body;
        TransformSnapshot snapshot;
        bool Moved() const;
    };
    std::vector<ControllerPlacement> controllers_;
    std::vector<ColliderBody*> pending_;
    MovedTransformFeed moved_;
    ShapeCache shapes_;
    TriggerTracker triggers_;
};

}  // namespace engine
