/*
 * Registers the engine's facilities in a fixed order; the headless start passes through the same
 * Start, so both keep that order.
 */
#include "Scenes/GameFacilities.h"

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"

void GameFacilities::Start(const engine::WindowSettings& window, bool withAudio) {
    engine::Engine& engine = engine::Engine::Current();
    engine::InputSystem::Init();
    engine.AddModule(std::make_shared<engine::PhysicsModule>());
    // Leaving sound out drops this module alone; the order of the others stays.
    if (withAudio) engine.AddModule(engine::AudioSystem::Create());
    engine::VirtualCameraSystem::Init();
    engine::RenderSystem::Init(window);
    engine::UISystem::Init();
}

void GameFacilities::StartHeadless() {
    engine::WindowSettings window;
    window.headless = true;
    Start(window, false);
}
