// The shipped stages seen from a few places along the way from start to
// goal, drawn at 1280x720. Each benchmark draws every view in two ways frame
// by frame in turn, so the pair shares the machine's state and its ratio is
// measured side by side:
// - instanced against object by object, on the null back end (the CPU side)
//   and on GL, with the instances each sent (object by object sends exactly
//   the objects in view);
// - the game's lighting against the same views with every lit material
//   drawn unlit (texture and colour only): the fill cost of the lighting,
//   with and without MSAA.
// Counters per frame: <way>Ms the wall time with the GPU waited for,
// <way>CpuMs the CPU time of all threads (a steadier measure of the work on
// a busy machine), ratio and cpuRatio the first way over the second.
// Software GL (llvmpipe) rasterises on LP_NUM_THREADS threads: the figures
// depend on it, so it is fixed (4 unless set) and reported.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Scenes/World/PoolHallStage.h"
#include "Scripts/MapModel/PoolMapData.h"
#include "Scripts/MapModel/PoolMapStageLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kViewsPerStage = 4;
constexpr int kCellsAhead = 5;
constexpr float kEyeAboveFloor = 3.0f;
constexpr float kLookAboveFloor = 1.5f;
constexpr int kWarmUpFrames = 3;
constexpr const char* kDefaultRasterThreads = "4";

// Standing on the way to the goal, looking a few cells further along it.
std::vector<PoolHallStage::View> ViewsAlongThePath(const PoolMapData& map) {
    const std::vector<glm::ivec2>& path = map.debugPathCells;
    std::vector<PoolHallStage::View> views{PoolHallStage::StartView(map)};
    if (path.size() < 2) return views;
    const float cs = static_cast<float>(map.cellSize);
    auto floorAt = [&](glm::ivec2 cell, float above) {
        const float level = static_cast<float>(map.levelMap[static_cast<size_t>(cell.x + cell.y * map.width)]);
        return glm::vec3((cell.x + 0.5f) * cs, level * cs + above, (cell.y + 0.5f) * cs);
    };
    for (int i = 1; i < kViewsPerStage; ++i) {
        const size_t at = (path.size() - 1) * static_cast<size_t>(i) / kViewsPerStage;
        const size_t ahead = std::min(at + kCellsAhead, path.size() - 1);
        const glm::vec3 eye = floorAt(path[at], kEyeAboveFloor);
        const glm::vec3 target = floorAt(path[ahead], kLookAboveFloor);
        if (glm::length(target - eye) < 1e-3f) continue;
        views.push_back({eye, engine::Quaternion::LookRotation(target - eye)});
    }
    return views;
}

double ProcessCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct FrameTime {
    double wall = 0.0;
    double cpu = 0.0;
};

struct StageViews {
    engine::Engine eng;
    engine::RenderSystem* render = nullptr;
    engine::Transform* eye = nullptr;
    std::vector<PoolHallStage::View> views;
    std::unique_ptr<PoolHallStage> stage;

    // False, with the reason given to state, when it cannot be shown.
    bool Open(benchmark::State& state, bool gl, int msaaSamples = engine::WindowSettings{}.msaaSamples) {
        engine::Debug::SetEcho(false);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("LP_NUM_THREADS", kDefaultRasterThreads, 0);
        engine::WindowSettings window;
        window.headless = !gl;
        window.vsync = false;
        window.msaaSamples = msaaSamples;
        render = engine::RenderSystem::Init(window);
        if (gl && render->isHeadless()) {
            state.SkipWithError("no GL context (needs SDL_VIDEODRIVER=offscreen or a display)");
            return false;
        }
        stage = std::make_unique<PoolHallStage>();
        auto map = PoolMapStageLoader::Load(static_cast<int>(state.range(0)));
        if (!map) {
            state.SkipWithError("stage missing");
            return false;
        }
        stage->Build(map);
        views = ViewsAlongThePath(*map);
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        eye = camera->transform();
        eng.RunFrames(kWarmUpFrames);
        return true;
    }

    // One frame from the view, the GPU waited for: its wall time and the
    // CPU time of all the process's threads (software GL's rasteriser
    // threads included), in ms.
    FrameTime Draw(const PoolHallStage::View& view) {
        eye->SetPositionAndRotation(view.position, view.rotation);
        const double cpuBefore = ProcessCpuMilliseconds();
        const Clock::time_point begin = Clock::now();
        render->SampleInput();
        render->Render();
        render->WaitForGpu();
        render->EndFrame();
        return {std::chrono::duration<double, std::milli>(Clock::now() - begin).count(),
                ProcessCpuMilliseconds() - cpuBefore};
    }
};

// Per frame: the time and instances of two ways of drawing, summed.
struct Pairing {
    double milliseconds[2] = {0.0, 0.0};
    double cpuMilliseconds[2] = {0.0, 0.0};
    double instances[2] = {0.0, 0.0};
    int frames = 0;
};

template <class SetWay>
Pairing DrawInTurn(benchmark::State& state, StageViews& scene, SetWay setWay) {
    // Both ways once per view first: shaders compiled, buffers sized.
    for (const PoolHallStage::View& view : scene.views)
        for (int way : {0, 1}) {
            setWay(way);
            scene.Draw(view);
        }
    Pairing pairing;
    for (auto _ : state) {
        for (const PoolHallStage::View& view : scene.views) {
            for (int way : {0, 1}) {
                setWay(way);
                const FrameTime time = scene.Draw(view);
                pairing.milliseconds[way] += time.wall;
                pairing.cpuMilliseconds[way] += time.cpu;
                pairing.instances[way] += scene.render->Stats().instances;
            }
            ++pairing.frames;
        }
    }
    return pairing;
}

void Report(benchmark::State& state, const Pairing& p, const std::string& first, const std::string& second) {
    const double frames = std::max(p.frames, 1);
    state.counters[first + "Ms"] = p.milliseconds[0] / frames;
    state.counters[second + "Ms"] = p.milliseconds[1] / frames;
    state.counters["ratio"] = p.milliseconds[0] / std::max(p.milliseconds[1], 1e-9);
    state.counters[first + "CpuMs"] = p.cpuMilliseconds[0] / frames;
    state.counters[second + "CpuMs"] = p.cpuMilliseconds[1] / frames;
    state.counters["cpuRatio"] = p.cpuMilliseconds[0] / std::max(p.cpuMilliseconds[1], 1e-9);
    const char* threads = std::getenv("LP_NUM_THREADS");
    state.counters["lpThreads"] = threads ? std::atof(threads) : 0.0;
}

// Args: stage, GL (1) or the null back end (0).
void BM_InstancedAgainstObjects(benchmark::State& state) {
    StageViews scene;
    if (!scene.Open(state, state.range(1) != 0)) return;
    const Pairing p = DrawInTurn(state, scene, [&](int way) { scene.render->SetInstancing(way == 0); });
    Report(state, p, "instanced", "objects");
    const double frames = std::max(p.frames, 1);
    state.counters["instancedSent"] = p.instances[0] / frames;
    state.counters["inView"] = p.instances[1] / frames;
}

// Args: stage, MSAA samples.
void BM_LitAgainstUnlit(benchmark::State& state) {
    StageViews scene;
    if (!scene.Open(state, true, static_cast<int>(state.range(1)))) return;
    const Pairing p = DrawInTurn(state, scene, [&](int way) { scene.render->SetLighting(way == 0); });
    Report(state, p, "lit", "unlit");
}

// Every stage with each of the second argument's values.
void AllStages(benchmark::internal::Benchmark* b, std::initializer_list<int> seconds) {
    for (int n = 1; n <= PoolMapStageLoader::GetStageCount(); ++n)
        for (int second : seconds) b->Args({n, second});
}

}  // namespace

BENCHMARK(BM_InstancedAgainstObjects)
    ->ArgNames({"stage", "gl"})
    ->Apply([](benchmark::internal::Benchmark* b) { AllStages(b, {0, 1}); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LitAgainstUnlit)
    ->ArgNames({"stage", "msaa"})
    ->Apply([](benchmark::internal::Benchmark* b) { AllStages(b, {4, 0}); })
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
