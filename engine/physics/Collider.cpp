/*
 * Ties a collider to the physics world: enabling adds it, disabling or destroying removes it. A
 * non-null body_ means it is in a world, and the other methods reach that world through it, doing
 * without when it is null.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/internal/ColliderBody.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

// body_ stays null in the copy, which joins the world through its own OnEnable.
Collider::Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_) {}

Collider::~Collider() {
    // Normally gone already (OnDisable); what is left of the object cannot
    // take callbacks any more.
    if (body_) body_->world->Remove(this, false);
}

void Collider::OnEnable() {
    // With no module yet nothing happens here; the module adopts enabled colliders when its world
    // is first used.
    if (PhysicsModule* physics = PhysicsModule::Find()) physics->world().Add(this);
}

void Collider::OnDisable() {
    if (body_) body_->world->Remove(this, true);
}

void Collider::ShapeChanged() {
    if (body_) body_->world->MarkShapeChanged(this);
}

Bounds Collider::bounds() const {
    if (body_) return body_->world->BoundsOf(*this);
    return transform() ? Bounds(transform()->position(), glm::vec3(0.0f)) : Bounds();
}

}  // namespace engine
