// The whole load of each shipped stage in the game scene, from the call that
// starts it to the end of its last step: the frames it spans and the
// milliseconds of work inside those frames. StageLoad retries the stage
// (the same document again); StageLoadNext comes to it from the stage
// before, as the next-stage button does, so its document is new to the game.
// The time is the thread's CPU time, which a busy machine disturbs less
// than the wall clock.
#include <ctime>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "Scenes/SceneRegistry.h"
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

struct GameScene {
    engine::Engine eng;
    GameManager* gm = nullptr;

    explicit GameScene(int stageNo) {
        engine::Debug::SetEcho(false);
        engine::InputSystem::Init();
        eng.AddModule(std::make_shared<engine::PhysicsModule>());
        engine::WindowSettings window;
        window.headless = true;
        engine::RenderSystem::Init(window);
        engine::UISystem::Init();
        SceneRegistry::RegisterAll();
        GameStageContext::selectedStageIndex = stageNo;
        SceneRegistry::StartIn(SceneNames::kGameScene);
        gm = GameManager::Instance.get();
        eng.RunUntil([&] { return gm->started() && !gm->isLoadingStage(); }, 100, kFrame);
    }
    // Runs the load begun by start to its end; returns its frames.
    template <class Start>
    int Load(Start start) {
        start();
        int frames = 0;
        for (; gm->isLoadingStage(); ++frames) eng.Step(kFrame);
        engine::Debug::Clear();
        return frames;
    }
    void Count(benchmark::State& state, int frames) const {
        state.counters["frames"] = frames;
        state.counters["objects"] = gm->generator->builder->buildRoot->childCount();
    }
};

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void StageLoad(benchmark::State& state) {
    GameScene scene(static_cast<int>(state.range(0)));
    int frames = 0;
    for (auto _ : state) {
        const double begin = ThreadSeconds();
        frames = scene.Load([&] { scene.gm->RetryStage(); });
        state.SetIterationTime(ThreadSeconds() - begin);
    }
    scene.Count(state, frames);
}

void StageLoadNext(benchmark::State& state) {
    const int stageNo = static_cast<int>(state.range(0));
    const int before = stageNo > 1 ? stageNo - 1 : PoolMapStageLoader::GetStageCount();
    GameScene scene(before);
    int frames = 0;
    for (auto _ : state) {
        GameStageContext::selectedStageIndex = before;
        scene.Load([&] { scene.gm->RetryStage(); });
        const double begin = ThreadSeconds();
        frames = scene.Load([&] { scene.gm->NextStage(); });
        state.SetIterationTime(ThreadSeconds() - begin);
    }
    scene.Count(state, frames);
}

void AllStages(benchmark::internal::Benchmark* b) {
    for (int n = 1; n <= PoolMapStageLoader::GetStageCount(); ++n) b->Arg(n);
}

}  // namespace

BENCHMARK(StageLoad)->Apply(AllStages)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StageLoadNext)->Apply(AllStages)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
