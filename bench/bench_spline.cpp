// Cost of making a water slide's tube: a 137-point helix dropping three
// turns, extruded with the large-pool slides' radius 1.5 and 30 sides.
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/geometry/Mesh.h"
#include "engine/math/Mathf.h"
#include "engine/spline/SplineContainer.h"
#include "engine/spline/SplineExtrude.h"

namespace {

constexpr int kPoints = 137;
constexpr float kTurns = 3.0f;
constexpr float kHelixRadius = 6.0f;
constexpr float kDropPerTurn = 4.0f;

std::vector<glm::vec3> HelixPoints() {
    std::vector<glm::vec3> points;
    for (int i = 0; i < kPoints; ++i) {
        const float turns = kTurns * static_cast<float>(i) / (kPoints - 1);
        const float angle = 2.0f * engine::Mathf::PI * turns;
        points.emplace_back(kHelixRadius * std::cos(angle), 20.0f - kDropPerTurn * turns, kHelixRadius * std::sin(angle));
    }
    return points;
}

engine::SplineExtrude* MakeSlide(const std::vector<glm::vec3>& points) {
    engine::GameObject* slide = engine::GameObject::Create("WaterSlider_bench");
    auto* container = slide->AddComponent<engine::SplineContainer>();
    for (const glm::vec3& p : points) container->spline().Add(engine::BezierKnot(p));
    auto* extrude = slide->AddComponent<engine::SplineExtrude>();
    extrude->SetContainer(container);
    extrude->SetRadius(1.5f);
    extrude->SetSides(30);
    extrude->Rebuild();
    return extrude;
}

void ReportMesh(benchmark::State& state, const engine::Mesh& mesh) {
    state.counters["vertices"] = mesh.vertexCount();
    state.counters["triangles"] = mesh.triangleCount();
}

// Rebuild after the knots changed: the length table and the tube both.
void BM_RebuildHelixTube(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Engine eng;
    engine::SplineExtrude* extrude = MakeSlide(HelixPoints());
    engine::Spline& spline = extrude->container()->spline();
    const engine::BezierKnot first = spline.GetKnot(0);
    for (auto _ : state) {
        spline.SetKnot(0, first);
        extrude->Rebuild();
        benchmark::DoNotOptimize(extrude->mesh()->vertices().data());
    }
    ReportMesh(state, *extrude->mesh());
}

// The whole slide object as the map builder makes it: object, spline with
// one knot per point, extrusion with its mesh holder and renderer.
void BM_CreateHelixSlide(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Engine eng;
    const std::vector<glm::vec3> points = HelixPoints();
    for (auto _ : state) {
        engine::SplineExtrude* extrude = MakeSlide(points);
        benchmark::DoNotOptimize(extrude->mesh()->vertices().data());
        state.PauseTiming();
        engine::DestroyImmediate(extrude->gameObject());
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_RebuildHelixTube)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateHelixSlide)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
