// Cost of writing and reading map documents, beside a plain JSON parse of
// the same text (the floor that any reader of the text pays).
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "Scripts/MapModel/PoolMapDocument.h"
#include "tests/Scripts/MapModel/FilledMap.h"

namespace {

// Both readers below take their text from here, so for a given size their rates refer to the same
// document.
std::string DocumentOfSize(int size) { return PoolMapDocument::ToJson(*MakeFilledMap(size, size)); }

void BM_WriteDocument(benchmark::State& state) {
    const auto map = MakeFilledMap(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = PoolMapDocument::ToJson(*map);
        // The map does not change between passes, so the last length serves for all of them when
        // the total is worked out after the loop.
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_ReadDocument(benchmark::State& state) {
    const std::string text = DocumentOfSize(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto map = PoolMapDocument::FromJson(text, "bench");
        // FromJson reports a refusal by an empty result. Without this test a quick refusal would
        // be reported as a fast read.
        if (!map) state.SkipWithError("document refused");
        benchmark::DoNotOptimize(map);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Run for two document types: json keeps an object's keys sorted, while ordered_json keeps them in
// the order of the text. Malformed text needs no test here, since parse throws on it.
template <typename Json>
void BM_PlainParse(benchmark::State& state) {
    const std::string text = DocumentOfSize(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Json document = Json::parse(text);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// All four benchmarks use the same two sizes, so their byte rates can be compared size by size.
BENCHMARK(BM_WriteDocument)->Arg(20)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadDocument)->Arg(20)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PlainParse, nlohmann::json)->Arg(20)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PlainParse, nlohmann::ordered_json)->Arg(20)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
