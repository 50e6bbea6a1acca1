// CPU cost of one rendered frame of a stage-sized grid of tiles: 64 x 64
// tile objects made of 5 meshes and 4 materials, all in view, drawn
// instanced or object by object, headless or with GL on SDL's offscreen
// driver, with static or dynamic (checked each frame) renderers.
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/geometry/MeshPrimitives.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace {

using namespace engine;

constexpr int kSide = 64;
constexpr float kCell = 3.0f;

class TileStage {
public:
    TileStage(bool gl, bool instanced, bool isStatic) {
        Debug::SetEcho(false);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WindowSettings settings;
        settings.headless = !gl;
        settings.width = 320;
        settings.height = 180;
        settings.vsync = false;
        settings.msaaSamples = 0;
        render = RenderSystem::Init(settings);
        render->SetInstancing(instanced);
        Build(isStatic);
    }

    void Build(bool isStatic) {
        const std::vector<std::shared_ptr<Mesh>> meshes = {
            MeshPrimitives::Cube({kCell, 0.2f, kCell}), MeshPrimitives::Cube({kCell, 9.0f, kCell}),
            MeshPrimitives::Cube({kCell, 1.2f, 0.3f}), MeshPrimitives::Cube({1.0f, 9.0f, 1.0f}),
            MeshPrimitives::Cube({kCell, 1.5f, kCell})};
        std::vector<std::shared_ptr<Material>> materials;
        for (int i = 0; i < 4; ++i) {
            materials.push_back(Material::Create("Standard", "Tile " + std::to_string(i)));
            materials.back()->SetColor({0.5f + 0.1f * i, 0.7f, 0.9f - 0.1f * i, 1.0f});
        }
        GameObject* root = GameObject::Create("BuildRoot");
        for (int i = 0; i < kSide * kSide; ++i) {
            GameObject* tile = GameObject::Create("Tile");
            tile->transform()->SetParent(root->transform());
            tile->transform()->SetPosition({(i % kSide) * kCell, 0.0f, (i / kSide) * kCell});
            tile->AddComponent<MeshFilter>()->SetSharedMesh(meshes[static_cast<size_t>(i % 5)]);
            MeshRenderer* renderer = tile->AddComponent<MeshRenderer>();
            renderer->SetSharedMaterial(materials[static_cast<size_t>((i / 7) % 4)]);
            renderer->SetStatic(isStatic);
        }
        for (int x = 0; x < kSide; x += 4)
            for (int z = 0; z < kSide; z += 4) {
                GameObject* lamp = GameObject::Create("CeilingLight");
                lamp->transform()->SetPosition({x * kCell, 8.0f, z * kCell});
                lamp->AddComponent<Light>()->SetRange(13.0f);
            }
        const float middle = (kSide - 1) * kCell * 0.5f;
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({middle, 180.0f, middle - 1.0f});
        eye->transform()->SetRotation(Quaternion::LookRotation({0.0f, -180.0f, 1.0f}));
        eye->AddComponent<Camera>();
    }

    Engine eng;
    RenderSystem* render = nullptr;
};

void BM_RenderFrame(benchmark::State& state) {
    const bool gl = state.range(0) != 0;
    TileStage stage(gl, state.range(1) != 0, state.range(2) != 0);
    if (gl && stage.render->isHeadless()) {
        state.SkipWithError("no GL context could be made");
        return;
    }
    stage.eng.Step(1.0f / 60.0f);  // places the renderers and uploads the meshes
    // The render module's share of a frame; the rest of the engine's frame
    // (the component passes) is left out.
    RenderSystem& render = *stage.render;
    for (auto _ : state) {
        render.SampleInput();
        render.Render();
        render.EndFrame();
    }
    const RenderStats& stats = stage.render->Stats();
    state.counters["draws"] = stats.drawCalls;
    state.counters["instances"] = stats.instances;
}

// The first frame after a stage is built: every renderer is placed and filed
// into its group, and each group sorted into chunks (headless).
void BM_FirstFrameAfterBuild(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = std::make_unique<TileStage>(false, true, true);
        state.ResumeTiming();
        stage->render->Render();
        state.PauseTiming();
        stage.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_FirstFrameAfterBuild)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_RenderFrame)
    ->ArgNames({"gl", "instanced", "static"})
    ->ArgsProduct({{0, 1}, {1, 0}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
