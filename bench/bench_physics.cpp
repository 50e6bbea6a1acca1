// Cost of the physics in a stage-sized world: a 64 x 64 grid of cells with
// about 1,400 static wall boxes on a floor, a few trigger volumes, and a
// player capsule pressing into the walls. An argument of 0 puts the boxes
// into the world one by one, as the game's objects come when few are new at
// a time; 1 lets them come all at once, as a level's build does.
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/geometry/Mesh.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"

namespace {

constexpr int kGrid = 64;
constexpr float kCell = 3.0f;
constexpr float kStep = 0.02f;

bool HasWall(int x, int z) { return (x * 7 + z * 13) % 3 == 0; }

engine::GameObject* AddBox(const glm::vec3& position, const glm::vec3& size, bool trigger = false) {
    engine::GameObject* go = engine::GameObject::Create("Box");
    go->transform()->SetPosition(position);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
}

// The floor, the walls and eight trigger volumes, row by row; returns the
// number of boxes. oneByOne syncs the world after every box.
int BuildGrid(bool oneByOne = false) {
    const float span = kGrid * kCell;
    int boxes = 0;
    auto add = [&](const glm::vec3& position, const glm::vec3& size, bool trigger) {
        AddBox(position, size, trigger);
        ++boxes;
        if (oneByOne) engine::Physics::SyncTransforms();
    };
    add({span * 0.5f, -0.5f, span * 0.5f}, {span, 1.0f, span}, false);
    for (int x = 0; x < kGrid; ++x)
        for (int z = 0; z < kGrid; ++z)
            if (HasWall(x, z)) add({(x + 0.5f) * kCell, 1.5f, (z + 0.5f) * kCell}, {kCell, 3.0f, kCell}, false);
    for (int i = 0; i < 8; ++i) add({(8 * i + 1.5f) * kCell, 1.0f, 1.5f * kCell}, {kCell, 2.0f, kCell}, true);
    return boxes;
}

bool AllAtOnce(const benchmark::State& state) { return state.range(0) != 0; }

engine::CharacterController* AddPlayer(const glm::vec3& feet) {
    engine::GameObject* go = engine::GameObject::Create("Player");
    go->transform()->SetPosition(feet);
    auto* controller = go->AddComponent<engine::CharacterController>();
    controller->SetCenter({0.0f, 0.93f, 0.0f});
    controller->SetRadius(0.28f);
    controller->SetHeight(1.8f);
    controller->SetSkinWidth(0.02f);
    controller->SetStepOffset(0.25f);
    return controller;
}

// A free cell with a wall east of it, so walking east and a little north
// presses into that wall and slides along it into the next one.
glm::vec3 CellBesideAWall() {
    for (int x = 0; x + 1 < kGrid; ++x)
        for (int z = 0; z < kGrid; ++z)
            if (!HasWall(x, z) && HasWall(x + 1, z)) return {(x + 0.5f) * kCell, 0.02f, (z + 0.5f) * kCell};
    return glm::vec3(0.0f);
}

// One fixed step of play: the player's move, then the physics step (moved
// colliders checked, trigger contacts found and reported).
void BM_StepPressingIntoWalls(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Engine eng;
    auto physics = std::make_shared<engine::PhysicsModule>();
    eng.AddModule(physics);
    state.counters["boxes"] = BuildGrid(!AllAtOnce(state));
    engine::CharacterController* player = AddPlayer(CellBesideAWall());
    const glm::vec3 motion = glm::vec3(5.0f, -2.0f, 1.0f) * kStep;
    for (int i = 0; i < 100; ++i) player->Move(motion);  // into the corner
    const glm::vec3 pressedAt = player->transform()->position();
    for (auto _ : state) {
        player->Move(motion);
        physics->PhysicsStep(kStep);
    }
    // How far the presses moved it: about nothing, it stays in the corner.
    state.counters["drift_mm"] = 1000.0f * glm::length(player->transform()->position() - pressedAt);
}
BENCHMARK(BM_StepPressingIntoWalls)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The physics step alone (every collider checked for movement, triggers).
void BM_StepOnly(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Engine eng;
    auto physics = std::make_shared<engine::PhysicsModule>();
    eng.AddModule(physics);
    state.counters["boxes"] = BuildGrid();
    AddPlayer(CellBesideAWall());
    for (auto _ : state) physics->PhysicsStep(kStep);
}
BENCHMARK(BM_StepOnly)->Unit(benchmark::kMicrosecond);

// A player's ground check: one small sphere at the feet.
void BM_GroundCheck(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Engine eng;
    eng.AddModule(std::make_shared<engine::PhysicsModule>());
    BuildGrid(!AllAtOnce(state));
    const glm::vec3 feet = CellBesideAWall();
    engine::Physics::SyncTransforms();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Physics::CheckSphere(feet + glm::vec3(0.0f, 0.14f, 0.0f), 0.28f, 1,
                                                              engine::QueryTriggerInteraction::Ignore));
}
BENCHMARK(BM_GroundCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Putting the grid's colliders into the physics world (the objects exist already).
void BM_InsertGridColliders(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    int boxes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::Engine eng;
            eng.AddModule(std::make_shared<engine::PhysicsModule>());
            boxes = BuildGrid();
            state.ResumeTiming();
            engine::Physics::SyncTransforms();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["boxes"] = boxes;
}
BENCHMARK(BM_InsertGridColliders)->Unit(benchmark::kMillisecond);

// Making the grid's objects with their colliders and putting them in the world.
void BM_BuildGridScene(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::Engine eng;
            eng.AddModule(std::make_shared<engine::PhysicsModule>());
            state.ResumeTiming();
            BuildGrid(!AllAtOnce(state));
            engine::Physics::SyncTransforms();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildGridScene)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A water slide's tube (136 spans of 30 sides, 8,160 triangles) as a mesh
// collider: the rebuild done when its mesh is set again.
std::shared_ptr<engine::Mesh> TubeMesh() {
    constexpr int kSpans = 136, kSides = 30;
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
    for (int i = 0; i <= kSpans; ++i) {
        const float t = 6.0f * engine::Mathf::PI * i / kSpans;
        const glm::vec3 axis(6.0f * std::cos(t), 20.0f - 2.0f * t, 6.0f * std::sin(t));
        for (int s = 0; s < kSides; ++s) {
            const float a = 2.0f * engine::Mathf::PI * s / kSides;
            const glm::vec3 out(std::cos(a) * std::cos(t), std::sin(a), std::cos(a) * std::sin(t));
            vertices.push_back(axis + 1.5f * out);
        }
    }
    for (int i = 0; i < kSpans; ++i)
        for (int s = 0; s < kSides; ++s) {
            const int a = i * kSides + s, b = i * kSides + (s + 1) % kSides;
            triangles.insert(triangles.end(), {a, b, a + kSides, b, b + kSides, a + kSides});
        }
    auto mesh = engine::Mesh::Create("Tube");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

void BM_RebuildSlideTubeCollider(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Engine eng;
    eng.AddModule(std::make_shared<engine::PhysicsModule>());
    auto mesh = TubeMesh();
    auto* collider = engine::GameObject::Create("WaterSlider")->AddComponent<engine::MeshCollider>();
    for (auto _ : state) {
        // A changed mesh, as a slide fix makes it: an unchanged one would
        // get the triangle tree already built for it.
        state.PauseTiming();
        mesh->SetTriangles(std::vector<int>(mesh->triangles()));
        state.ResumeTiming();
        collider->SetSharedMesh(nullptr);
        collider->SetSharedMesh(mesh);
        engine::Physics::SyncTransforms();
    }
    state.counters["triangles"] = mesh->triangleCount();
}
BENCHMARK(BM_RebuildSlideTubeCollider)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
