/*
 * Mirrors the engine's colliders as Bullet collision objects and answers contact, sweep, ray and
 * trigger queries against them. Add and MarkShapeChanged only queue a body in pending_;
 * SyncPending builds the queued bodies and follows controllers that moved, and SyncAll first
 * places the colliders of moved transforms. Step runs SyncAll, then hands the trigger touches it
 * finds to triggers_. Contacts, Sweep and Raycast do not sync, so they see the world as the last
 * sync left it. Each object's user pointer leads back to its ColliderBody, which turns a hit into
 * a collider.
 */
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderBody.h"

namespace engine {
namespace {

// Bullet's pair cache is not used (triggers are found per controller and
// checked exactly), so no object pairs up with any other in the broadphase;
// queries filter through the callbacks below instead.
constexpr int kColliderGroup = 1;
constexpr int kPairsWithNothing = 0;
// Fewer new colliders than this go into the broadphase one by one.
constexpr size_t kBatchedInsertion = 64;

// Stands in for Bullet's own group and mask test, which kPairsWithNothing would make fail for
// every object; the filtered query callbacks therefore override needsCollision.
bool Passes(const btBroadphaseProxy* proxy, const QueryFilter& filter) {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const Collider* collider = ColliderBody::ColliderOf(object);
    return collider && filter.Accepts(*collider);
}

struct FilteredContacts : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    const QueryFilter* filter;
    const std::function<void(const PhysicsWorld::ContactPoint&)>* onPoint;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Passes(proxy, *filter); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // The normal points from b to a: out of the collider when the probe is a.
        const bool probeIsA = a->getCollisionObject() == probe;
        // The probe may carry no user pointer (CapsuleMover's has none), so the collider is read
        // from the other object only.
        const btCollisionObject* other = probeIsA ? b->getCollisionObject() : a->getCollisionObject();
        // Flipped when the probe is b, so that normal * -distance moves the probe out of an
        // overlap.
        const glm::vec3 normal = ToGlm(cp.m_normalWorldOnB) * (probeIsA ? 1.0f : -1.0f);
        (*onPoint)({cp.getDistance(), normal, ColliderBody::ColliderOf(other)});
        return 0;
    }
};

struct FilteredSweep : btCollisionWorld::ClosestConvexResultCallback {
    const QueryFilter* filter;
    FilteredSweep(const btVector3& from, const btVector3& to, const QueryFilter& f)
        : ClosestConvexResultCallback(from, to), filter(&f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Passes(proxy, *filter); }
};

struct FilteredRay : btCollisionWorld::ClosestRayResultCallback {
    const QueryFilter* filter;
    FilteredRay(const btVector3& from, const btVector3& to, const QueryFilter& f)
        : ClosestRayResultCallback(from, to), filter(&f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Passes(proxy, *filter); }
};

struct AnyPenetration : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() <= 0) touching = true;
        return 0;
    }
};

// Triggers whose boxes meet a controller's, other than its own object's.
struct TriggersInBox : btBroadphaseAabbCallback {
    const GameObject* self;
    std::vector<ColliderBody*> found;
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        auto* body = static_cast<ColliderBody*>(object->getUserPointer());
        const Collider* c = body->collider;
        // Controllers are left out, so two controllers never touch each other as triggers.
        if (!body->controller && c->isTrigger() && c->gameObject() != self) found.push_back(body);
        return true;
    }
};

}  // namespace

PhysicsWorld::PhysicsWorld()
    : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &configuration_) {
    world_.setForceUpdateAllAabbs(false);
    // Nothing reads the pair cache, so inserting or moving a collider need
    // not look for the boxes it overlaps.
    broadphase_.m_deferedcollide = true;
}

PhysicsWorld::~PhysicsWorld() {
    triggers_.Clear();
    // Each collider still registered is written to here, so a collider must be removed before it
    // is destroyed.
    for (auto& body : bodies_) {
        if (body->inBulletWorld) world_.removeCollisionObject(&body->object);
        moved_.Unwatch(*body->transform);
        body->collider->SetBody(nullptr);
    }
}

bool PhysicsWorld::ControllerPlacement::Moved() const { return !snapshot.Matches(body->transform); }

void PhysicsWorld::Add(Collider* collider) {
    if (collider->body()) return;
    auto body = std::make_unique<ColliderBody>();
    body->collider = collider;
    // The class is final: comparing the type is enough, and cheaper than a cast.
    if (typeid(*collider) == typeid(CharacterController))
        body->controller = static_cast<CharacterController*>(collider);
    body->transform = collider->transform();
    moved_.Watch(*body->transform);
    body->world = this;
    body->index = bodies_.size();
    body->object.setUserPointer(body.get());
    collider->SetBody(body.get());
    if (body->controller) controllers_.push_back({body.get(), {}});
    pending_.push_back(body.get());
    // Raw pointers to the body stay valid as bodies_ grows: only the unique_ptr moves, not the
    // body.
    bodies_.push_back(std::move(body));
}

void PhysicsWorld::Remove(Collider* collider, bool reportExits) {
    ColliderBody* body = collider->body();
    if (!body) return;
    collider->SetBody(nullptr);
    if (body->inBulletWorld) world_.removeCollisionObject(&body->object);
    moved_.Unwatch(*body->transform);
    if (body->controller) std::erase_if(controllers_, [body](const ControllerPlacement& c) { return c.body == body; });
    // From the back: a clear removes the newest first.
    if (body->needsBuild) pending_.erase(std::find(pending_.rbegin(), pending_.rend(), body).base() - 1);
    const size_t index = body->index;
    // The last body fills the gap: taking out index 2 of 5 moves body 4 to slot 2, and its index
    // must follow. pop_back then destroys the removed body, so nothing after it may use the
    // pointer.
    std::swap(bodies_[index], bodies_.back());
    bodies_[index]->index = index;
    bodies_.pop_back();
    if (reportExits) triggers_.Forget(collider);
}

// Outside SyncPending, needsBuild also means that the body is in pending_. This keeps duplicates
// out of the queue and tells Remove when to look there.
void PhysicsWorld::MarkShapeChanged(Collider* collider) {
    ColliderBody* body = collider->body();
    if (!body || body->needsBuild) return;
    body->needsBuild = true;
    pending_.push_back(body);
}

btTransform PhysicsWorld::PoseOf(const ColliderBody& body) const {
    if (body.controller) return Translation(body.controller->worldCenter());
    const Transform* t = body.collider->transform();
    // The offset applies in the object's own frame: with offset (1, 0, 0), an object at (10, 0, 0)
    // turned 90 degrees about y has its shape at (10, 0, -1). Callers make sure body.shape is set.
    return ToBullet(t->position(), t->rotation()) * body.shape->offset;
}

// Colliders that describe equal keys can share one shape; when DescribeShape returns false the
// shape is built for this collider alone. Shapes are held as const, so a changed collider gets
// another one instead of altering its own.
std::shared_ptr<const ColliderShape> PhysicsWorld::ShapeFor(const Collider& collider, const glm::vec3& scale) {
    ShapeKey key;
    if (!collider.DescribeShape(scale, key)) return collider.BuildShape(scale);
    if (auto shared = shapes_.Find(key)) return shared;
    std::shared_ptr<const ColliderShape> built = collider.BuildShape(scale);
    shapes_.Keep(key, built);
    return built;
}

void PhysicsWorld::Build(ColliderBody& body) {
    // The object leaves Bullet's world before its shape is replaced, since the assignment may free
    // the old shape.
    if (body.inBulletWorld) world_.removeCollisionObject(&body.object);
    body.inBulletWorld = false;
    body.needsBuild = false;
    // Recorded even if no shape results, or Place would try to build again at each call.
    body.builtScale = body.collider->transform()->lossyScale();
    body.shape = ShapeFor(*body.collider, body.builtScale);
    if (!body.shape || !body.shape->shape) return;
    body.object.setCollisionShape(body.shape->shape.get());
    body.object.setWorldTransform(PoseOf(body));
    world_.addCollisionObject(&body.object, kColliderGroup, kPairsWithNothing);
    body.inBulletWorld = true;
}

void PhysicsWorld::Place(ColliderBody& body) {
    const Transform* t = body.transform;
    // The scale is baked into the shape, so going from (1, 1, 1) to (2, 1, 1) needs a rebuild; a
    // move or turn needs only a new pose and box.
    if (body.needsBuild || t->lossyScale() != body.builtScale) {
        Build(body);
    } else if (body.inBulletWorld) {
        body.object.setWorldTransform(PoseOf(body));
        world_.updateSingleAabb(&body.object);
    }
    if (!body.controller) return;
    // Captured even when there is no shape, or Moved would stay true and each SyncPending would
    // place the controller again.
    for (ControllerPlacement& c : controllers_)
        if (c.body == &body) c.snapshot.Capture(t);
}

void PhysicsWorld::SyncPending() {
    const bool batched = pending_.size() >= kBatchedInsertion;
    if (batched) broadphase_.BeginBatch();
    for (ColliderBody* body : pending_) Place(*body);
    if (batched) broadphase_.EndBatch();
    pending_.clear();
    // Runs after the batch, since moving a box needs its leaf in the tree. Controllers just built
    // have a fresh snapshot and are skipped.
    for (ControllerPlacement& c : controllers_)
        if (c.Moved()) Place(*c.body);
}

void PhysicsWorld::PlaceCollidersOf(Transform& moved) {
    for (const auto& component : moved.gameObject()->components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        ColliderBody* body = collider ? collider->body() : nullptr;
        // New and changed shapes wait for SyncPending, which builds them.
        if (body && body->world == this && !body->needsBuild) Place(*body);
    }
}

// Colliders other than controllers follow their transform only through this, not through
// SyncPending alone. A controller placed by the drain has its snapshot captured, so SyncPending
// does not place it twice.
void PhysicsWorld::SyncAll() {
    moved_.Drain([this](Transform& t) { PlaceCollidersOf(t); });
    SyncPending();
}

void PhysicsWorld::Step() {
    SyncAll();
    triggers_.Update(FindTriggerTouches());
}

// Tests the two shapes directly, without broadphase or filter. Both bodies need a shape, which
// being in Bullet's world ensures.
bool PhysicsWorld::ExactlyTouching(ColliderBody& a, ColliderBody& b) {
    AnyPenetration result;
    world_.contactPairTest(&a.object, &b.object, result);
    return result.touching;
}

// The broadphase first gives the triggers whose boxes meet the controller's; the exact test then
// drops those whose shapes do not meet.
std::vector<TriggerTracker::Touch> PhysicsWorld::FindTriggerTouches() {
    std::vector<TriggerTracker::Touch> touches;
    for (const ControllerPlacement& placement : controllers_) {
        ColliderBody* controller = placement.body;
        if (!controller->inBulletWorld) continue;
        btVector3 min, max;
        controller->object.getCollisionShape()->getAabb(controller->object.getWorldTransform(), min, max);
        TriggersInBox candidates;
        candidates.self = controller->collider->gameObject();
        broadphase_.aabbTest(min, max, candidates);
        for (ColliderBody* trigger : candidates.found)
            if (ExactlyTouching(*controller, *trigger)) touches.push_back({trigger->collider, controller->collider});
    }
    return touches;
}

Bounds PhysicsWorld::BoundsOf(const Collider& collider) {
    SyncPending();
    const ColliderBody* body = collider.body();
    // Without a body or a shape the answer is a box of zero size at the object's position.
    if (!body || !body->inBulletWorld) return Bounds(collider.transform()->position(), glm::vec3(0.0f));
    btVector3 min, max;
    body->object.getCollisionShape()->getAabb(body->object.getWorldTransform(), min, max);
    return Bounds(ToGlm((min + max) * 0.5f), ToGlm(max - min));
}

void PhysicsWorld::Contacts(btCollisionObject& probe, const QueryFilter& filter,
                            const std::function<void(const ContactPoint&)>& onPoint) {
    FilteredContacts callback;
    callback.probe = &probe;
    callback.filter = &filter;
    // Pointers to locals are enough, because contactTest reports its points before it returns.
    callback.onPoint = &onPoint;
    world_.contactTest(&probe, callback);
}

bool PhysicsWorld::Sweep(const btConvexShape& shape, const glm::vec3& from, const glm::vec3& to,
                         const QueryFilter& filter, SweepHit& hit) const {
    FilteredSweep callback(ToBullet(from), ToBullet(to), filter);
    world_.convexSweepTest(&shape, Translation(from), Translation(to), callback);
    if (!callback.hasHit()) return false;
    // The fraction is a share of the path: 0.25 of a sweep 4 units long is a distance of 1.
    hit.distance = glm::length(to - from) * callback.m_closestHitFraction;
    hit.point = ToGlm(callback.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
    hit.collider = ColliderBody::ColliderOf(callback.m_hitCollisionObject);
    return true;
}

bool PhysicsWorld::Raycast(const glm::vec3& from, const glm::vec3& to, const QueryFilter& filter,
                           RaycastHit& hit) const {
    FilteredRay callback(ToBullet(from), ToBullet(to), filter);
    world_.rayTest(ToBullet(from), ToBullet(to), callback);
    // As in Sweep, a miss leaves hit as it was.
    if (!callback.hasHit()) return false;
    hit.point = ToGlm(callback.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
    hit.distance = glm::length(to - from) * callback.m_closestHitFraction;
    hit.collider = ColliderBody::ColliderOf(callback.m_collisionObject);
    return true;
}

}  // namespace engine
