// Main-map generation at three sizes, partition pictures and all log lines
// included (the console echo is muted; the in-memory log is emptied between
// runs so it does not grow).
#include <benchmark/benchmark.h>

#include "Scripts/Generation/PoolMapGenerator.h"
#include "Scripts/Generation/PropTemplateCounts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"

namespace {

void BM_GenerateMainMap(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Engine eng;
    auto* gen = engine::GameObject::Create("Gen")->AddComponent<PoolMapGenerator>();
    gen->width = static_cast<int>(state.range(0));
    gen->height = static_cast<int>(state.range(0));
    gen->stageNo = 2;  // a forced large pool: every pass has work
    gen->floatRingPrefabs.resize(PropTemplateCounts::floatRings);
    gen->museumStandPrefabs.resize(PropTemplateCounts::museumStands);
    gen->museumItemPrefabs.resize(PropTemplateCounts::museumItems);
    gen->sculpturePrefabs.resize(PropTemplateCounts::sculptures);

    int seed = 0;
    for (auto _ : state) {
        gen->seed = ++seed;
        engine::Random::InitState(seed);
        benchmark::DoNotOptimize(gen->GenerateMainMap());
        state.PauseTiming();
        engine::Debug::Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0));
}

}  // namespace

BENCHMARK(BM_GenerateMainMap)->Arg(20)->Arg(40)->Arg(64)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
