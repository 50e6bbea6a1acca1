// One frame of play in halls of growing size, on the null render back end:
// the player walking a slowly turning circle (its capsule, figure, animator
// and cameras), the physics step, and the frame built from every renderer.
// Almost nothing else moves, so the frame should cost about the same at
// every size: the hall of size 0 (the player alone) is the reference.
#include <cmath>
#include <memory>

#include <benchmark/benchmark.h>

#include "Scenes/Player/PlayerTemplate.h"
#include "Scenes/World/PoolHallStage.h"
#include "Scripts/Building/PoolMapBuilder.h"
#include "Scripts/Player/CharacterInputs.h"
#include "bench/BenchHall.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct HallScene {
    engine::Engine eng;
    std::unique_ptr<PoolHallStage> stage;
    engine::GameObject* player = nullptr;
    CharacterInputs* inputs = nullptr;

    explicit HallScene(int size) {
        engine::Debug::SetEcho(false);
        eng.AddModule(std::make_shared<engine::PhysicsModule>());
        engine::WindowSettings window;
        window.headless = true;
        engine::RenderSystem::Init(window);
        engine::VirtualCameraSystem::Init();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<engine::CameraBrain>();
        player = PlayerTemplate::Spawn(glm::vec3(0.0f));
        player->GetComponent<engine::PlayerInput>()->SetEnabled(false);
        inputs = player->GetComponent<CharacterInputs>();
        stage = std::make_unique<PoolHallStage>(static_cast<float>(kHallCellSize));
        stage->builder().playerObject = player;
        if (size > 0) stage->Build(MakeHall(size, kHallCellSize));
        eng.RunFrames(10, kFrame);
        engine::Debug::Clear();
    }
};

void BM_HallFrame(benchmark::State& state) {
    HallScene scene(static_cast<int>(state.range(0)));
    float heading = 0.0f;
    for (auto _ : state) {
        heading += 0.02f;
        scene.inputs->move = {std::sin(heading), std::cos(heading)};
        scene.eng.Step(kFrame);
    }
    state.counters["colliders"] = static_cast<double>(engine::FindObjectsOfType<engine::Collider>().size());
    state.counters["renderers"] = static_cast<double>(engine::FindObjectsOfType<engine::MeshRenderer>().size());
    engine::Debug::Clear();
}

}  // namespace

BENCHMARK(BM_HallFrame)->Arg(0)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
