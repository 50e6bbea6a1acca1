// The pool hall with its real templates: building maps (colliders and the
// first physics step included), clearing them, and a rendered frame of every
// shipped stage, instanced and object by object: the CPU side alone (the
// null back end) and drawn by real GL.

#include <chrono>
#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "Scenes/World/PoolHallStage.h"
#include "bench/BenchHall.h"
#include "Scripts/Building/PoolMapBuilder.h"
#include "Scripts/Generation/PoolMapGenerator.h"
#include "Scripts/MapModel/PoolMapData.h"
#include "Scripts/MapModel/PoolMapStageLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace {

constexpr int kGlWarmUpFrames = 10;

struct WorldScene {
    engine::Engine eng;
    std::unique_ptr<PoolHallStage> stage;

    enum class Render { None, Headless, Gl };

    explicit WorldScene(Render render) {
        engine::Debug::SetEcho(false);
        eng.AddModule(std::make_shared<engine::PhysicsModule>());
        if (render != Render::None) {
            engine::WindowSettings window;
            window.headless = render == Render::Headless;
            if (render == Render::Gl) {
                // llvmpipe rasterizes on the CPU: a small frame keeps its
                // work from swamping the submission being measured.
                window.vsync = false;
                window.width = 640;
                window.height = 360;
                window.msaaSamples = 0;
            }
            engine::RenderSystem::Init(window);
        }
        stage = std::make_unique<PoolHallStage>(static_cast<float>(kHallCellSize));
    }
    void Clear() {
        stage->generator().ClearCurrentMap();
        engine::Debug::Clear();
        eng.Step(0.0f);  // frees what the clear buried
    }
};

// The build and the frame after it, whose physics step makes every
// collision shape; with the second argument set, the frame also files every
// renderer into its batch (the null back end).
void BM_BuildWorldThenFirstStep(benchmark::State& state) {
    WorldScene scene(state.range(1) != 0 ? WorldScene::Render::Headless : WorldScene::Render::None);
    const auto map = MakeHall(static_cast<int>(state.range(0)), kHallCellSize);
    int objects = 0;
    for (auto _ : state) {
        scene.stage->builder().BuildMapFromData(map);
        scene.eng.Step(engine::Time::kFixedStep);
        state.PauseTiming();
        objects = scene.stage->builder().buildRoot->childCount();
        scene.Clear();
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
}

void BM_ClearWorld(benchmark::State& state) {
    WorldScene scene(WorldScene::Render::None);
    const auto map = MakeHall(static_cast<int>(state.range(0)), kHallCellSize);
    for (auto _ : state) {
        state.PauseTiming();
        scene.stage->builder().BuildMapFromData(map);
        scene.eng.Step(engine::Time::kFixedStep);
        state.ResumeTiming();
        scene.stage->generator().ClearCurrentMap();
        state.PauseTiming();
        scene.Clear();
        state.ResumeTiming();
    }
}

// What a stage reload pays before building again: the clear and the end of
// the frame that frees what it destroyed.
void BM_ClearWorldThenFrame(benchmark::State& state) {
    WorldScene scene(WorldScene::Render::None);
    const auto map = MakeHall(static_cast<int>(state.range(0)), kHallCellSize);
    for (auto _ : state) {
        state.PauseTiming();
        scene.stage->builder().BuildMapFromData(map);
        scene.eng.Step(engine::Time::kFixedStep);
        engine::Debug::Clear();
        state.ResumeTiming();
        scene.Clear();
    }
}

// A shipped stage seen from its start cell, a few frames in; false (the
// case skipped) when the stage is missing.
bool ShowStage(benchmark::State& state, WorldScene& scene) {
    auto map = PoolMapStageLoader::Load(static_cast<int>(state.range(0)));
    if (!map) {
        state.SkipWithError("stage missing");
        return false;
    }
    scene.stage->Build(map);
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    const PoolHallStage::View view = PoolHallStage::StartView(*map);
    eye->transform()->SetPositionAndRotation(view.position, view.rotation);
    eye->AddComponent<engine::Camera>();
    engine::RenderSystem::Current()->SetInstancing(state.range(1) != 0);
    scene.eng.RunFrames(3);
    return true;
}

void CountDraws(benchmark::State& state, const engine::RenderStats& stats) {
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["instances"] = stats.instances;
}

// One frame with the null back end: the CPU side of building the frame.
void BM_StageFrame(benchmark::State& state) {
    WorldScene scene(WorldScene::Render::Headless);
    if (!ShowStage(state, scene)) return;
    for (auto _ : state) scene.eng.Step(1.0f / 60.0f);
    CountDraws(state, engine::RenderSystem::Current()->Stats());
}

// One frame drawn by real GL (offscreen). The time is the whole frame with
// the GPU waited for; submitMs is the CPU's building and submitting of the
// frame, gpuWaitMs the wait for the GPU after it was shown.
void BM_StageFrameGL(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WorldScene scene(WorldScene::Render::Gl);
    engine::RenderSystem* render = engine::RenderSystem::Current();
    if (render->isHeadless()) {
        state.SkipWithError("no GL context (needs SDL_VIDEODRIVER=offscreen or a display)");
        return;
    }
    if (!ShowStage(state, scene)) return;
    // The GL driver compiles its shader variants on first use: keep that out.
    for (int i = 0; i < kGlWarmUpFrames; ++i) {
        scene.eng.Step(1.0f / 60.0f);
        render->WaitForGpu();
    }
    double submit = 0.0, wait = 0.0;
    for (auto _ : state) {
        scene.eng.Step(1.0f / 60.0f);
        const auto shown = std::chrono::steady_clock::now();
        render->WaitForGpu();
        submit += render->Stats().submitMilliseconds;
        wait += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - shown).count();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["submitMs"] = submit / frames;
    state.counters["gpuWaitMs"] = wait / frames;
    CountDraws(state, render->Stats());
}

}  // namespace

BENCHMARK(BM_BuildWorldThenFirstStep)->ArgsProduct({{20, 64}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearWorld)->Arg(20)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearWorldThenFrame)->Arg(20)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageFrame)->ArgsProduct({benchmark::CreateDenseRange(1, 10, 1), {1, 0}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageFrameGL)->ArgsProduct({benchmark::CreateDenseRange(1, 10, 1), {1, 0}})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
