/*
 * Owns the physics world and hands it out through world(), which on first use takes in colliders
 * that are already enabled. The fixed step goes through the same call, so it too works on a filled
 * world.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

PhysicsModule::PhysicsModule() : world_(std::make_unique<PhysicsWorld>()) {}

// Defined here because unique_ptr needs the complete PhysicsWorld type to delete it.
PhysicsModule::~PhysicsModule() = default;

PhysicsModule* PhysicsModule::Find() {
    return Engine::Exists() ? Engine::Current().GetModule<PhysicsModule>() : nullptr;
}

void PhysicsModule::PhysicsStep(float) { world().Step(); }

PhysicsWorld& PhysicsModule::world() {
    if (!adopted_) AdoptEnabledColliders();
    return *world_;
}

void PhysicsModule::AdoptEnabledColliders() {
    // Set before the loop, so that a call to world() made while adding does not start a second
    // adoption.
    adopted_ = true;
    if (!Engine::Exists()) return;
    for (Component* c : Engine::Current().AllComponents()) {
        auto* collider = dynamic_cast<Collider*>(c);
        if (collider && collider->awoken() && collider->isActiveAndEnabled()) world_->Add(collider);
    }
}

}  // namespace engine
