// The whole load of each shipped stage in the game scene, from the call that
// starts it (RetryStage -> LoadCurrentStage) to the end of its last step:
// the frames it spans and the milliseconds of work inside those frames.
#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "Scenes/Game/GameScenes.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/GameStageContext.h"
#include "Scripts/MapModel/PoolMapStageLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Clock = std::chrono::steady_clock;

void StageLoad(benchmark::State& state) {
    const int stageNo = static_cast<int>(state.range(0));
    engine::Debug::SetEcho(false);
    engine::Engine eng;
    engine::InputSystem::Init();
    eng.AddModule(std::make_shared<engine::PhysicsModule>());
    engine::WindowSettings window;
    window.headless = true;
    engine::RenderSystem::Init(window);
    engine::UISystem::Init();
    GameScenes::RegisterAll();
    GameStageContext::selectedStageIndex = stageNo;
    GameScenes::StartIn(GameScenes::kGameScene);
    GameManager* gm = GameManager::Instance.get();
    eng.RunUntil([&] { return gm->started() && !gm->isLoadingStage(); }, 100, kFrame);

    int frames = 0;
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        gm->RetryStage();
        frames = 0;
        while (gm->isLoadingStage()) {
            eng.Step(kFrame);
            ++frames;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        engine::Debug::Clear();
    }
    state.counters["frames"] = frames;
    state.counters["objects"] = gm->generator->builder->buildRoot->childCount();
}

void AllStages(benchmark::internal::Benchmark* b) {
    for (int n = 1; n <= PoolMapStageLoader::GetStageCount(); ++n) b->Arg(n);
}

}  // namespace

BENCHMARK(StageLoad)->Apply(AllStages)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
