/*
 * Ties the camera brains to the engine's module loop: Init registers a single system, and its
 * Render step updates the brains.
 */
#include "engine/camera/VirtualCameraSystem.h"

#include <memory>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace engine {

VirtualCameraSystem* VirtualCameraSystem::Init() {
    if (!Engine::Exists()) {
        Debug::LogError("VirtualCameraSystem::Init: no engine is running");
        return nullptr;
    }
    // Looked up before anything is created, since a second module would step each brain twice a
    // frame.
    if (VirtualCameraSystem* running = Current()) {
        Debug::LogWarning("VirtualCameraSystem::Init: a virtual camera system is already running");
        return running;
    }
    if (RenderSystem::Current())
        Debug::LogWarning("VirtualCameraSystem::Init: the render system runs first; virtual cameras reach the screen a frame late");
    auto system = std::make_shared<VirtualCameraSystem>();
    Engine::Current().AddModule(system);
    return system.get();
}

VirtualCameraSystem* VirtualCameraSystem::Current() {
    // Also null when no engine exists, so a brain can ask on being enabled without checking for
    // one first.
    return Engine::Exists() ? Engine::Current().GetModule<VirtualCameraSystem>() : nullptr;
}

void VirtualCameraSystem::Render() { CameraBrain::UpdateAll(); }

}  // namespace engine
