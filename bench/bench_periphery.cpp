// Cost of the design-time tools: one editor redraw of the generator's level
// map (a cube per cell), one curved floor and one window wall at the defaults.
#include <benchmark/benchmark.h>

#include "Scripts/Building/AutoCurvedFloorBuilder.h"
#include "Scripts/Building/AutoSplineCreator.h"
#include "Scripts/Building/CurvedWindowWallBuilder.h"
#include "Scripts/Generation/PoolMapGenerator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Gizmos.h"

namespace {

void BM_LevelMapGizmos(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Engine eng;
    auto* generator = engine::GameObject::Create("Gen")->AddComponent<PoolMapGenerator>();
    const int size = static_cast<int>(state.range(0));
    generator->map = std::make_shared<PoolMapData>();
    generator->map->width = size;
    generator->map->height = size;
    // One entry per cell, all on level 2: 16,384 of them for size 128. The cast comes first so
    // that the product is computed as size_t, not int.
    generator->map->levelMap.assign(static_cast<std::size_t>(size) * size, 2);
    for (auto _ : state) {
        // The generator is not called directly. Its cubes come through the engine's gizmo
        // collection, so it has to be a component of a live object.
        engine::Gizmos::Collect();
        benchmark::DoNotOptimize(engine::Gizmos::Commands().data());
    }
    // Items are cells, so the rates of the two sizes compare directly.
    state.SetItemsProcessed(state.iterations() * size * size);
}
BENCHMARK(BM_LevelMapGizmos)->Arg(64)->Arg(128);

// One component serves every pass, so each pass after the first generates on a builder that has
// already generated.
void BM_CurvedFloor(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Engine eng;
    auto* floor = engine::GameObject::Create("Floor")->AddComponent<AutoCurvedFloorBuilder>();
    for (auto _ : state) floor->Generate();
}
BENCHMARK(BM_CurvedFloor);

void BM_WindowWall(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Engine eng;
    engine::GameObject* object = engine::GameObject::Create("Wall");
    // This has to come before the wall is set up: the spline container fetched below is not added
    // here by name, but comes with the creator.
    object->AddComponent<AutoSplineCreator>()->CreateSpline();
    auto* wall = object->AddComponent<CurvedWindowWallBuilder>();
    wall->splineContainer = object->GetComponent<engine::SplineContainer>();
    // Nothing is added to this template, so the figure leaves out the cost of a real window's
    // meshes and colliders.
    wall->settings.windowPrefab = engine::GameObject::CreateTemplate("Window");
    for (auto _ : state) {
        wall->Generate();
        // This frame is timed together with Generate. Without it the cleared walls would pile up
        // from pass to pass.
        eng.RunFrames(1);  // the cleared wall goes at the end of the frame
    }
}
BENCHMARK(BM_WindowWall)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
