// The title's background load of the game scene, from the stage button to
// the switch: the milliseconds of work in the frame that activates
// "GameScene" (the scene's build), in the frame after it (its objects
// starting, and with real GL its first drawing), and in the slowest frame
// before it (the preload steps). Argument 1 draws with real GL, offscreen.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "Scenes/GameFacilities.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/Game/TitleManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxFrames = 600;
using Clock = std::chrono::steady_clock;

// The GPU is waited for, so a frame's drawing is counted in it.
double TimedStep(engine::Engine& eng) {
    const Clock::time_point begin = Clock::now();
    eng.Step(kFrame);
    engine::RenderSystem::Current()->WaitForGpu();
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

bool InGameScene() { return engine::SceneManager::GetActiveScene().name() == SceneNames::kGameScene; }

void TitleToGameSwitch(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    const bool gl = state.range(0) == 1;
    if (gl) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Engine eng;
    engine::WindowSettings window;
    window.headless = !gl;
    window.vsync = false;
    GameFacilities::Start(window, false);
    if (gl && engine::RenderSystem::Current()->isHeadless()) {
        state.SkipWithError("no GL context (needs SDL_VIDEODRIVER=offscreen or a display)");
        return;
    }
    SceneRegistry::RegisterAll();

    double coldMs = -1.0;
    double nextFrameMs = 0.0;
    double slowestPreloadMs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        SceneRegistry::StartIn(SceneNames::kTitleScene);
        eng.RunFrames(2, kFrame);
        std::vector<TitleManager*> titles = engine::FindObjectsOfType<TitleManager>();
        if (titles.empty()) {
            state.SkipWithError("no title manager");
            break;
        }
        titles.front()->OnClickStage(1);
        state.ResumeTiming();

        double switchMs = 0.0;
        slowestPreloadMs = 0.0;
        for (int frame = 0; frame < kMaxFrames && !InGameScene(); ++frame) {
            const double ms = TimedStep(eng);
            if (InGameScene())
                switchMs = ms;
            else
                slowestPreloadMs = std::max(slowestPreloadMs, ms);
        }
        if (!InGameScene()) {
            state.SkipWithError("the game scene never came");
            break;
        }
        nextFrameMs = TimedStep(eng);
        if (coldMs < 0.0) coldMs = switchMs;
        state.SetIterationTime(switchMs / 1000.0);
        engine::Debug::Clear();
    }
    state.counters["cold_switch_ms"] = coldMs;
    state.counters["next_frame_ms"] = nextFrameMs;
    state.counters["slowest_preload_ms"] = slowestPreloadMs;
}

}  // namespace

BENCHMARK(TitleToGameSwitch)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
