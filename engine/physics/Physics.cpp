/*
 * Answers overlap, ray and sphere queries for game code by passing them to the world of the
 * current PhysicsModule. A query gets the world from WorldFor, which also syncs pending changes,
 * then checks its arguments and turns the layer mask and trigger choice into a QueryFilter. Failed
 * checks end in an empty or false result, not an exception.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {
namespace {

// Casts are cut off here: Bullet needs an end point.
constexpr float kLongestCast = 100000.0f;

// Fetching and syncing the world are one step, so that a query does not run against colliders
// still waiting to be added or rebuilt. The query argument only names the caller in the error
// message.
PhysicsWorld* WorldFor(const char* query) {
    PhysicsModule* physics = PhysicsModule::Find();
    if (!physics) {
        Debug::LogError(std::string("Physics.") + query + ": no physics module has been added to the engine");
        return nullptr;
    }
    PhysicsWorld& world = physics->world();
    world.SyncPending();
    return &world;
}

QueryFilter FilterFor(int layerMask, QueryTriggerInteraction triggers) {
    // Collide hits triggers whatever the module's setting is, UseGlobal follows that setting, and
    // any other value leaves triggers out.
    const bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                             (triggers == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers());
    return {layerMask, hitTriggers, nullptr, {}};
}

bool IsFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool ValidSphere(const glm::vec3& center, float radius, const char* query) {
    // A radius of 0 passes; a negative, infinite or NaN one is refused with an error.
    if (IsFinite(center) && std::isfinite(radius) && radius >= 0.0f) return true;
    Debug::LogError(std::string("Physics.") + query +
                    ": the centre and radius must be finite and the radius not negative");
    return false;
}

// The unit direction and the length of a cast; false when there is nothing to cast.
bool CastSpan(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, glm::vec3& unit, float& length) {
    const float directionLength = glm::length(direction);
    // The comparisons are negated so that NaN, which compares false, is refused too. unit and
    // length are written only when the result is true.
    if (!IsFinite(origin) || !(directionLength > 1e-6f) || !(maxDistance > 0.0f)) return false;
    unit = direction / directionLength;
    // The direction's own length does not stretch the cast: (0, 0, 5) with maxDistance 10 gives
    // unit (0, 0, 1) and length 10. An infinite maxDistance becomes 100000.
    length = std::min(maxDistance, kLongestCast);
    return true;
}

std::vector<Collider*> Overlapping(PhysicsWorld& world, const glm::vec3& center, float radius,
                                   const QueryFilter& filter) {
    std::vector<Collider*> hits;
    btSphereShape sphere(radius);
    // A temporary collision object gives the sphere a position for the contact test.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(Translation(center));
    // The callback receives contact points, not colliders, so one collider may come up several
    // times; the search through hits keeps it listed once. A distance of 0 is a bare touch and a
    // negative one is penetration, so both count.
    world.Contacts(probe, filter, [&](const PhysicsWorld::ContactPoint& p) {
        // Bullet also reports near misses.
        if (p.distance <= 0.0f && std::find(hits.begin(), hits.end(), p.collider) == hits.end())
            hits.push_back(p.collider);
    });
    return hits;
}

std::vector<Collider*> OverlapQuery(const glm::vec3& center, float radius, int layerMask,
                                    QueryTriggerInteraction triggers, const char* query) {
    PhysicsWorld* world = WorldFor(query);
    // The world is tested first, so without a module that is the only error logged, even when the
    // sphere is invalid as well.
    if (!world || !ValidSphere(center, radius, query)) return {};
    return Overlapping(*world, center, radius, FilterFor(layerMask, triggers));
}

}  // namespace

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return OverlapQuery(center, radius, layerMask, triggers, "OverlapSphere");
}

// Runs the same full query as OverlapSphere and only asks whether the list is empty. Its default
// mask differs, leaving out IgnoreRaycastLayer.
bool Physics::CheckSphere(const glm::vec3& center, float radius, int layerMask, QueryTriggerInteraction triggers) {
    return !OverlapQuery(center, radius, layerMask, triggers, "CheckSphere").empty();
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      RaycastHit& hit, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = WorldFor("Raycast");
    glm::vec3 unit;
    float length;
    if (!world || !CastSpan(origin, direction, maxDistance, unit, length)) return false;
    // The world takes two end points, so the direction and length become a target point here.
    return world->Raycast(origin, origin + unit * length, FilterFor(layerMask, triggers), hit);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // For callers that need only a yes or no; the details are dropped.
    RaycastHit hit;
    return Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                         int layerMask, RaycastHit& hit, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = WorldFor("SphereCast");
    glm::vec3 unit;
    float length;
    if (!world || !ValidSphere(origin, radius, "SphereCast") || !CastSpan(origin, direction, maxDistance, unit, length))
        return false;
    QueryFilter filter = FilterFor(layerMask, triggers);
    // Colliders under the starting sphere go on the ignore list, so the sweep can go past them to
    // the first one met along the way. Using the same filter for both steps means only colliders
    // this query could hit are listed.
    for (const Collider* c : Overlapping(*world, origin, radius, filter)) filter.ignoredColliders.push_back(c);
    btSphereShape sphere(radius);
    PhysicsWorld::SweepHit sweep;
    if (!world->Sweep(sphere, origin, origin + unit * length, filter, sweep)) return false;
    // hit is written only after a successful sweep, so on a miss the caller's value is unchanged.
    hit = {sweep.point, sweep.normal, sweep.distance, sweep.collider};
    return true;
}

void Physics::SyncTransforms() {
    // WorldFor syncs only what is pending; SyncAll also covers the other colliders whose
    // transforms have moved.
    if (PhysicsWorld* world = WorldFor("SyncTransforms")) world->SyncAll();
}

bool Physics::queriesHitTriggers() {
    const PhysicsModule* physics = PhysicsModule::Find();
    // Without a module the answer is true, the same as a new module's initial setting, and no
    // error is logged.
    return physics ? physics->queriesHitTriggers() : true;
}

// The setting is stored in the module, so without one there is nowhere to keep it and the call
// changes nothing.
void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsModule* physics = PhysicsModule::Find())
        physics->SetQueriesHitTriggers(hit);
    else
        Debug::LogError("Physics.SetQueriesHitTriggers: no physics module has been added to the engine");
}

}  // namespace engine
