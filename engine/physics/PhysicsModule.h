#pragma once

#include <memory>

#include "engine/core/EngineModule.h"

namespace engine {

class PhysicsWorld;

// The physics of the running engine: colliders join it while enabled, each
// fixed step brings moved colliders up to date and delivers the trigger
// callbacks. Add one to the engine at start-up:
//     engine::Engine::Current().AddModule(std::make_shared<engine::PhysicsModule>());
// Game code uses it through the Physics functions and the components.
class PhysicsModule final : public EngineModule {
public:
    PhysicsModule();
    ~PhysicsModule() override;

    // The current engine's physics module, or null.
    static PhysicsModule* Find();

    void PhysicsStep(float step) override;

    // What queries asked with QueryTriggerInteraction::UseGlobal do; true at first.
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    // Engine internals. The first use also takes in the colliders that were
    // enabled before the module was added.
    PhysicsWorld& world();

private:
    void AdoptEnabledColliders();

    std::unique_ptr<PhysicsWorld> world_;
    bool queriesHitTriggers_ = true;
    bool adopted_ = false;
};

}  // namespace engine
