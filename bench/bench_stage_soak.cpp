// A soak of stage loads in one process, as a player makes them: NEXT, RETRY
// and back to the title, then the next stage chosen there, over and over
// through every shipped stage. Counters: the resident memory and the heap in
// use after the first ten loads and after the last, and their growth in
// between (what a long session would leak). Argument 1 draws with real GL,
// offscreen, waiting for the GPU each frame; 0 runs headless. Sound runs on
// OpenAL's silent device.
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>

#include <benchmark/benchmark.h>

#include "Scenes/GameFacilities.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/GameStageContext.h"
#include "Scripts/Game/TitleManager.h"
#include "Scripts/MapModel/PoolMapStageLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLoads = 200;
constexpr int kWarmUpLoads = 10;
constexpr int kMaxFramesPerLoad = 2000;
constexpr double kMegabyte = 1024.0 * 1024.0;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double HeapInUseMegabytes() { return static_cast<double>(mallinfo2().uordblks) / kMegabyte; }

// Since the log was last cleared, exactly one stage load has ended well.
bool LoggedOneLoad() {
    int loaded = 0;
    for (const engine::LogEntry& entry : engine::Debug::Entries())
        loaded += entry.message.starts_with("Loaded Stage: ") ? 1 : 0;
    return loaded == 1 && engine::Debug::Count(engine::LogLevel::Error) == 0;
}

class Soak {
public:
    explicit Soak(engine::Engine& eng) : eng_(eng) {}

    // Steps frames until done holds; false if it never does.
    bool StepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < kMaxFramesPerLoad; ++frame) {
            if (done()) return true;
            eng_.Step(kFrame);
            if (engine::RenderSystem* render = engine::RenderSystem::Current()) render->WaitForGpu();
        }
        return done();
    }

    static bool InScene(const char* name) { return engine::SceneManager::GetActiveScene().name() == name; }

    static GameManager* Loaded() {
        GameManager* gm = GameManager::Instance.get();
        return InScene(SceneNames::kGameScene) && gm && gm->started() && !gm->isLoadingStage() ? gm : nullptr;
    }

    // From the title: choose stageNo and play it.
    bool ChooseOnTitle(int stageNo) {
        TitleManager* title = nullptr;
        if (!StepUntil([&] { return InScene(SceneNames::kTitleScene) && (title = FindTitle()); })) return false;
        eng_.Step(kFrame);
        title->ButtonStart();
        title->OnClickStage(stageNo);
        return StepUntil([] { return Loaded() != nullptr; });
    }

    // One load as the player's button makes it; load n cycles NEXT, RETRY
    // and back to the title.
    bool Load(int n) {
        GameManager* gm = Loaded();
        if (!gm) return false;
        switch (n % 3) {
            case 0: gm->NextStage(); break;
            case 1: gm->RetryStage(); break;
            default: {
                const int next = GameStageContext::selectedStageIndex % PoolMapStageLoader::GetStageCount() + 1;
                gm->GoTitle();
                return ChooseOnTitle(next);
            }
        }
        return StepUntil([] { return Loaded() != nullptr; });
    }

private:
    static TitleManager* FindTitle() {
        const auto titles = engine::FindObjectsOfType<TitleManager>();
        return titles.empty() ? nullptr : titles.front();
    }

    engine::Engine& eng_;
};

void StageLoadSoak(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    const bool gl = state.range(0) == 1;
    if (gl) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    engine::Engine eng;
    engine::WindowSettings window;
    window.headless = !gl;
    window.vsync = false;
    GameFacilities::Start(window, true);
    if (gl && engine::RenderSystem::Current()->isHeadless()) {
        state.SkipWithError("no GL context (needs SDL_VIDEODRIVER=offscreen or a display)");
        return;
    }
    SceneRegistry::RegisterAll();
    SceneRegistry::StartIn(SceneNames::kTitleScene);

    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        Soak soak(eng);
        if (!soak.ChooseOnTitle(1) || !LoggedOneLoad()) {
            state.SkipWithError("the first stage never loaded");
            return;
        }
        engine::Debug::Clear();
        double residentAtWarmUp = 0.0, heapAtWarmUp = 0.0;
        for (int load = 1; load < kLoads; ++load) {
            if (!soak.Load(load)) {
                state.SkipWithError("a stage load never ended");
                return;
            }
            if (!LoggedOneLoad()) {
                state.SkipWithError("a load did not end with its stage loaded");
                return;
            }
            // The log is kept apart: bounding it is the log's own business.
            engine::Debug::Clear();
            if (load + 1 == kWarmUpLoads) {
                residentAtWarmUp = ResidentMegabytes();
                heapAtWarmUp = HeapInUseMegabytes();
            }
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        state.counters["loads"] = kLoads;
        state.counters["rss_after_10_MB"] = residentAtWarmUp;
        state.counters["rss_after_200_MB"] = ResidentMegabytes();
        state.counters["rss_growth_MB"] = ResidentMegabytes() - residentAtWarmUp;
        state.counters["heap_growth_MB"] = HeapInUseMegabytes() - heapAtWarmUp;
    }
}

}  // namespace

BENCHMARK(StageLoadSoak)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
