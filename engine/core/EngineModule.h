#pragma once

namespace engine {

// A facility that takes part in the frame (input, physics, rendering,
// audio). The engine calls its modules in the order they were added.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void SampleInput() {}
    // One fixed step: simulate, then deliver trigger callbacks.
    virtual void PhysicsStep(float step) {}
    virtual void Render() {}
    virtual void EndFrame() {}
    // Before the objects of a scene are destroyed on a scene switch or at shutdown.
    virtual void Shutdown() {}
};

}  // namespace engine
