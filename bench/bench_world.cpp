// The pool hall with its real templates: building maps (colliders and the
// first physics step included) and the CPU side of a rendered frame of every
// shipped stage, instanced and object by object.

#include <memory>

#include <benchmark/benchmark.h>

#include "Scenes/World/PoolHallStage.h"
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

constexpr int kCs = 4;

// A hall like a generated one: an outer wall ring, rooms of 10 x 10 cells on
// levels 1 and 2 with walls between them, a pool in every other room with a
// float, pillars, stairs and a museum stand.
std::shared_ptr<PoolMapData> MakeHall(int size) {
    auto map = std::make_shared<PoolMapData>();
    map->width = map->height = size;
    map->cellSize = kCs;
    const size_t cells = static_cast<size_t>(size * size);
    for (auto* grid : {&map->tileMap, &map->levelMap, &map->shapeMap, &map->edgeMap, &map->roomTypeMap,
                       &map->holeMap, &map->slideMap})
        grid->assign(cells, 0);
    for (int x = 0; x < size; ++x) {
        for (int z = 0; z < size; ++z) {
            const int i = x + z * size;
            const int room = (x / 10) + (z / 10);
            const bool border = x == 0 || z == 0 || x == size - 1 || z == size - 1;
            const bool wall = (x % 10 == 0 || z % 10 == 0) && x % 10 != 5 && z % 10 != 5;
            const bool pool = room % 2 == 1 && x % 10 >= 2 && x % 10 <= 7 && z % 10 >= 2 && z % 10 <= 7;
            map->levelMap[i] = 1;
            map->tileMap[i] = border ? 6 : wall ? 2 : pool ? 4 : (x % 4 == 2 && z % 4 == 2) ? 3 : 1;
            map->roomTypeMap[i] = pool ? 1 : 0;
        }
    }
    for (int rx = 0; rx * 10 < size; ++rx) {
        for (int rz = 0; rz * 10 < size; ++rz) {
            const glm::ivec2 lo(rx * 10 + 2, rz * 10 + 2);
            const glm::ivec2 hi(std::min(rx * 10 + 7, size - 2), std::min(rz * 10 + 7, size - 2));
            if (lo.x > hi.x || lo.y > hi.y) continue;
            if ((rx + rz) % 2 == 1) {
                map->waterAreas.push_back({lo, hi, 1, 3.0f});
                map->floatRings.push_back({lo + 1, 1, (rx + rz) % 3});
            } else {
                map->museumObjects.push_back({lo, 1, 0, MuseumObjectType::Stand, {0, 0}});
                map->museumObjects.push_back({lo, 1, 1, MuseumObjectType::Item, {0, 0}});
                map->shapeMap[hi.x + hi.y * size] = 1;
                map->levelMap[hi.x + (hi.y + 1) * size] = 2;
            }
        }
    }
    map->startCell = {1, 1};
    map->goalCell = {size - 2, size - 2};
    return map;
}

struct WorldScene {
    engine::Engine eng;
    std::unique_ptr<PoolHallStage> stage;

    explicit WorldScene(bool render) {
        engine::Debug::SetEcho(false);
        eng.AddModule(std::make_shared<engine::PhysicsModule>());
        if (render) {
            engine::WindowSettings window;
            window.headless = true;
            engine::RenderSystem::Init(window);
        }
        stage = std::make_unique<PoolHallStage>(static_cast<float>(kCs));
    }
    void Clear() {
        stage->generator().ClearCurrentMap();
        engine::Debug::Clear();
        eng.Step(0.0f);  // frees what the clear buried
    }
};

// The build and the frame after it, whose physics step makes every
// collision shape.
void BM_BuildWorldThenFirstStep(benchmark::State& state) {
    WorldScene scene(false);
    const auto map = MakeHall(static_cast<int>(state.range(0)));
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
    WorldScene scene(false);
    const auto map = MakeHall(static_cast<int>(state.range(0)));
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

// One frame of a shipped stage seen from its start cell (the null back end:
// the CPU side of building and submitting the frame).
void BM_StageFrame(benchmark::State& state) {
    WorldScene scene(true);
    auto map = PoolMapStageLoader::Load(static_cast<int>(state.range(0)));
    if (!map) {
        state.SkipWithError("stage missing");
        return;
    }
    scene.stage->Build(map);
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    const PoolHallStage::View view = PoolHallStage::StartView(*map);
    eye->transform()->SetPositionAndRotation(view.position, view.rotation);
    eye->AddComponent<engine::Camera>();
    engine::RenderSystem* render = engine::RenderSystem::Current();
    render->SetInstancing(state.range(1) != 0);
    scene.eng.RunFrames(3);
    for (auto _ : state) scene.eng.Step(1.0f / 60.0f);
    state.counters["drawCalls"] = render->Stats().drawCalls;
    state.counters["instances"] = render->Stats().instances;
}

}  // namespace

BENCHMARK(BM_BuildWorldThenFirstStep)->Arg(20)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearWorld)->Arg(20)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageFrame)->ArgsProduct({benchmark::CreateDenseRange(1, 10, 1), {1, 0}})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
