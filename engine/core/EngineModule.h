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
    // At engine shutdown, before the scenes' objects are destroyed; the
    // modules added later are shut down first.
    virtual void Shutdown() {}
};

}  // namespace engine
