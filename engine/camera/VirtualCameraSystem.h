#pragma once

#include "engine/core/EngineModule.h"

namespace engine {

// Runs the camera brains once a frame after the LateUpdate callbacks, in
// its Render step. It must come before the render system among the
// engine's modules, or the screen shows the virtual cameras one frame late:
// call VirtualCameraSystem::Init() before RenderSystem::Init().
class VirtualCameraSystem final : public EngineModule {
public:
    // Adds the system to the running engine (a warning when the render
    // system is already there); a second call returns the one running.
    static VirtualCameraSystem* Init();
    static VirtualCameraSystem* Current();

    void Render() override;
};

}  // namespace engine
