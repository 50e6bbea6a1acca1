// One frame of the player on a built 64 x 64 main map (the real pool hall
// templates): the physics step with its trigger contacts, the
// ThirdPersonController's walk (ground check, capsule move), the figure's
// animator and the camera step with the virtual cameras (and that step
// alone, to weigh keeping the camera out of walls; and the figure's fade
// step alone). Frames of 0.02 s, so every frame makes exactly one physics
// step. Walking wanders with a slowly turning stick; riding follows a
// 137-point slide.
#include <cmath>
#include <memory>

#include <benchmark/benchmark.h>

#include "Scenes/Player/PlayerTemplate.h"
#include "Scenes/World/PoolHallStage.h"
#include "Scripts/Building/PoolMapBuilder.h"
#include "Scripts/Building/Slider.h"
#include "Scripts/Building/SliderBuilder.h"
#include "Scripts/Generation/PoolMapGenerator.h"
#include "Scripts/Player/CharacterInputs.h"
#include "Scripts/Player/ThirdPersonController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/input/PlayerInput.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraProximityFade.h"

namespace {

constexpr float kFrame = 0.02f;

struct Scene {
    Scene() {
        engine::Debug::SetEcho(false);
        eng.AddModule(std::make_shared<engine::PhysicsModule>());
        engine::VirtualCameraSystem::Init();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        brain = camera->AddComponent<engine::CameraBrain>();
        player = PlayerTemplate::Spawn(glm::vec3(0.0f));
        player->GetComponent<engine::PlayerInput>()->SetEnabled(false);
        stage = std::make_unique<PoolHallStage>(4.0f);
        PoolMapGenerator& generator = stage->generator();
        generator.width = 64;
        generator.height = 64;
        generator.seed = 20240601;
        // The build draws from the shared generator too (props, turns): the
        // same seed makes every repetition measure the same map.
        engine::Random::InitState(20240601);
        stage->builder().playerObject = player;
        stage->Build(generator.GenerateMainMap());
        controller = player->GetComponent<ThirdPersonController>();
        inputs = player->GetComponent<CharacterInputs>();
        eng.RunFrames(10, kFrame);
        engine::Debug::Clear();
    }

    engine::Engine eng;
    std::unique_ptr<PoolHallStage> stage;
    engine::CameraBrain* brain = nullptr;
    engine::GameObject* player = nullptr;
    ThirdPersonController* controller = nullptr;
    CharacterInputs* inputs = nullptr;
};

void BM_PlayerFrameWalking(benchmark::State& state) {
    Scene scene;
    float heading = 0.0f;
    for (auto _ : state) {
        heading += 0.01f;
        scene.inputs->move = {std::sin(heading), std::cos(heading)};
        scene.inputs->sprint = state.range(0) != 0;
        scene.eng.Step(kFrame);
    }
    state.counters["colliders"] = static_cast<double>(engine::FindObjectsOfType<engine::Collider>().size());
    state.counters["speed"] = glm::length(scene.player->GetComponent<engine::CharacterController>()->velocity());
}
BENCHMARK(BM_PlayerFrameWalking)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PlayerFrameRiding(benchmark::State& state) {
    Scene scene;
    // A 137-point ride, as long as the generator's large-pool slides.
    auto data = std::make_shared<SlideData>();
    data->slideName = "Bench";
    const glm::vec3 start = scene.player->transform()->position() + glm::vec3(0.0f, 12.0f, 0.0f);
    for (int i = 0; i < 137; ++i) data->points.push_back(start + glm::vec3(std::sin(i * 0.1f) * 6.0f, -0.08f * i, i * 0.3f));
    Slider* slider = SliderBuilder::CreateSlider(data, nullptr)->GetComponent<Slider>();
    for (auto _ : state) {
        if (scene.controller->playerState != ThirdPersonController::PlayerState::Sliding)
            scene.controller->StartSlide(slider);
        scene.eng.Step(kFrame);
    }
}
BENCHMARK(BM_PlayerFrameRiding)->Unit(benchmark::kMicrosecond);

// The camera step alone at the start of the map, the follow target turning
// a degree a frame so that the camera sweeps the walls round the player,
// without (0) and with (1) keeping out of the level.
void BM_FollowCameraStep(benchmark::State& state) {
    Scene scene;
    engine::Transform* followObject = scene.player->transform()->Find(PlayerTemplate::kFollowCamera);
    auto* follow = followObject->gameObject()->GetComponent<engine::VirtualCamera>();
    if (state.range(0) == 0) follow->thirdPersonFollow().collisionLayers = engine::LayerMask::Nothing;
    engine::Transform* target = scene.controller->CameraFollowTarget->transform();
    float yaw = 0.0f;
    for (auto _ : state) {
        yaw += 1.0f;
        target->SetRotation(engine::Quaternion::Euler(10.0f, yaw, 0.0f));
        scene.brain->UpdateCameras(kFrame);
    }
}
BENCHMARK(BM_FollowCameraStep)->ArgName("collision")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The figure's fade step alone, the main camera far from the figure (0:
// drawn whole, nothing to change) or inside it (1: hidden, its renderers'
// materials set every frame).
void BM_FigureFadeStep(benchmark::State& state) {
    Scene scene;
    const glm::vec3 chest = scene.controller->CameraFollowTarget->transform()->position();
    const glm::vec3 eye = chest + (state.range(0) == 0 ? glm::vec3(0.6f, 0.3f, -4.0f) : glm::vec3(0.0f));
    engine::Camera::main()->transform()->SetPosition(eye);
    for (auto _ : state) engine::CameraProximityFade::UpdateAll(kFrame);
    state.counters["visibility"] = scene.player->GetComponent<engine::CameraProximityFade>()->visibility();
}
BENCHMARK(BM_FigureFadeStep)->ArgName("inside")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
