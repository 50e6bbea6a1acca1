// Cost of building a pool hall from a map: BuildMapFromData of a 20 x 20
// stage and a 64 x 64 map, every template a box (mesh, renderer, box
// collider), each map with (second argument 1) or without the two helix
// slides of a large pool. Colliders
// join the physics world at once but get their shapes at the next physics
// step, so that step is measured too.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchHall.h"
#include "Scripts/Building/PoolMapBuilder.h"
#include "Scripts/MapModel/PoolMapData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/geometry/Mesh.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {

using Template = engine::Ref<engine::GameObject>;

std::shared_ptr<engine::Mesh> UnitBox() {
    static const std::shared_ptr<engine::Mesh> box = [] {
        auto mesh = engine::Mesh::Create("Box");
        std::vector<glm::vec3> corners;
        for (int i = 0; i < 8; ++i) corners.push_back({(i & 1) - 0.5f, ((i >> 1) & 1) - 0.5f, ((i >> 2) & 1) - 0.5f});
        mesh->SetVertices(corners);
        mesh->SetTriangles({0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                            2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
        mesh->RecalculateNormals();
        return mesh;
    }();
    return box;
}

Template BoxTemplate(const std::string& name) {
    engine::GameObject* go = engine::GameObject::CreateTemplate(name);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(UnitBox());
    go->AddComponent<engine::MeshRenderer>()->SetStatic(true);
    go->AddComponent<engine::BoxCollider>();
    return go;
}

// The large-pool slide of the generator: an entry run, 2.75 turns of a
// helix of radius 8 falling 11 units, an exit run; 137 points.
SlideData HelixSlide(const glm::vec3& start, float side) {
    SlideData slide;
    slide.slideName = "Bench";
    slide.radius = 1.5f;
    slide.sides = 30;
    const glm::vec3 entryEnd = start + glm::vec3(0, 0, 8);
    const glm::vec3 centre = entryEnd + glm::vec3(0, 0, 8) + glm::vec3(side * 8, 0, 0);
    for (int i = 0; i <= 8; ++i) slide.points.push_back(start + (entryEnd - start) * (i * 0.125f));
    const float a0 = std::atan2(entryEnd.z - centre.z, entryEnd.x - centre.x);
    for (int i = 1; i <= 120; ++i) {
        const float t = i / 120.0f, angle = a0 + 2.75f * side * (2.0f * engine::Mathf::PI) * t;
        slide.points.push_back({centre.x + std::cos(angle) * 8, entryEnd.y - t * 11, centre.z + std::sin(angle) * 8});
    }
    const glm::vec3 last = slide.points.back(), d = glm::normalize(last - slide.points[slide.points.size() - 2]);
    for (int i = 1; i <= 8; ++i) slide.points.push_back(last + d * (i * 1.0f));
    return slide;
}

void SetTemplates(PoolMapBuilder& b) {
    for (Template* field : {&b.floorPrefab, &b.airFloorPrefab, &b.wallPrefab, &b.outerWallPrefab, &b.pillarPrefab,
                            &b.poolFloorPrefab, &b.waterPrefab, &b.stairNorthPrefab, &b.stairSouthPrefab,
                            &b.stairEastPrefab, &b.stairWestPrefab, &b.stairNorth2xPrefab, &b.stairSouth2xPrefab,
                            &b.stairEast2xPrefab, &b.stairWest2xPrefab, &b.railNorthPrefab, &b.railSouthPrefab,
                            &b.railEastPrefab, &b.railWestPrefab, &b.ceilingPrefab, &b.ceilingLightPrefab,
                            &b.goalPrefab})
        *field = BoxTemplate("Tile");
    b.spiralStairPrefabs = {BoxTemplate("Spiral1"), BoxTemplate("Spiral2")};
    b.SetCeilingDividerPrefabs({BoxTemplate("Divider")});
    b.floatRingPrefabs = {BoxTemplate("Ring"), BoxTemplate("Ring"), BoxTemplate("Ring")};
    b.ballPrefabs = {BoxTemplate("Ball"), BoxTemplate("Ball"), BoxTemplate("Ball")};
    b.museumStandPrefabs = {BoxTemplate("Stand"), BoxTemplate("Stand")};
    b.museumItemPrefabs = {BoxTemplate("Item"), BoxTemplate("Item"), BoxTemplate("Item"), BoxTemplate("Item")};
    b.sculpturePrefabs = {BoxTemplate("Sculpture"), BoxTemplate("Sculpture"), BoxTemplate("Sculpture")};
}

// A hall like the generator's: an outer wall ring, rooms of 10 x 10 cells on
// levels 0 to 3, a pool in every other room with rails and props, pillars,
// stairs, museum stands and ceiling dividers.
std::shared_ptr<PoolMapData> MakeBuilderHall(int size, bool withSlides) {
    auto map = EmptyHall(size);
    ForEachHallCell(size, [&](const HallCell& c) {
        map->levelMap[c.index] = c.room % 4;
        map->tileMap[c.index] = c.border ? 2 : c.pool ? 4 : (c.x % 5 == 0 && c.z % 5 == 0) ? 3 : 1;
        map->roomTypeMap[c.index] = c.pool ? 1 : 0;
        if (!c.border && !c.pool && c.z % 10 == 9 && c.x % 10 == 5) map->shapeMap[c.index] = 1;
        if (c.pool && c.x % 10 == 2) map->edgeMap[c.index] = 8;
    });
    ForEachRoomSquare(size, [&](int rx, int rz, glm::ivec2 lo, glm::ivec2 hi) {
        const int level = (rx + rz) % 4;
        if ((rx + rz) % 2 == 1 && lo.x <= hi.x && lo.y <= hi.y) {
            map->waterAreas.push_back({lo, hi, level, 3.0f});
            map->floatRings.push_back({lo + 1, 0, (rx + rz) % 3});
            map->balls.push_back({hi - 1, (rx * rz) % 3});
            map->sculptures.push_back({rx % 3, glm::vec3(lo.x * 3.0f, level * 3.0f - 3.0f, lo.y * 3.0f),
                                       glm::quat(1, 0, 0, 0), glm::vec3(1.5f), {}, level});
        } else if (lo.x < size - 1 && lo.y < size - 1) {
            map->museumObjects.push_back({lo, level, 0, MuseumObjectType::Stand, {0, 0}});
            map->museumObjects.push_back({lo, level, 1, MuseumObjectType::Item, {0, 0}});
            map->ceilingDividers.push_back({glm::vec3(lo.x * 3.0f, level * 3.0f + 7.5f, lo.y * 3.0f - 1.5f),
                                            glm::vec3(30.0f, 3.0f, 0.2f), Direction::North, 0});
        }
    });
    if (withSlides) {
        map->slides.push_back(HelixSlide({15.0f, 15.0f, 6.0f}, -1.0f));
        map->slides.push_back(HelixSlide({35.0f, 15.0f, 6.0f}, 1.0f));
    }
    return map;
}

struct BenchScene {
    engine::Engine eng;
    PoolMapBuilder* builder = nullptr;

    BenchScene() {
        engine::Debug::SetEcho(false);
        eng.AddModule(std::make_shared<engine::PhysicsModule>());
        engine::GameObject* owner = engine::GameObject::Create("Builder");
        builder = owner->AddComponent<PoolMapBuilder>();
        builder->buildRoot = engine::GameObject::Create("BuildRoot")->transform();
        SetTemplates(*builder);
    }
    void Clear() {
        builder->ClearMap();
        engine::Debug::Clear();
        eng.Step(0.0f);  // frees what the clear buried
    }
};

void BM_BuildMapFromData(benchmark::State& state) {
    BenchScene scene;
    const auto map = MakeBuilderHall(static_cast<int>(state.range(0)), state.range(1) != 0);
    int objects = 0;
    for (auto _ : state) {
        scene.builder->BuildMapFromData(map);
        objects = scene.builder->buildRoot->childCount();
        state.PauseTiming();
        scene.Clear();
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
}

// The clear that comes before every stage's build (Clear Map), of a stage
// that has been played for a frame.
void BM_ClearMap(benchmark::State& state) {
    BenchScene scene;
    const auto map = MakeBuilderHall(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        scene.builder->BuildMapFromData(map);
        scene.eng.Step(engine::Time::kFixedStep);
        state.ResumeTiming();
        scene.builder->ClearMap();
        state.PauseTiming();
        scene.Clear();
        state.ResumeTiming();
    }
}

// The build and the frame after it, whose physics step builds every
// collision shape (the slides' triangle trees included).
void BM_BuildThenFirstPhysicsStep(benchmark::State& state) {
    BenchScene scene;
    const auto map = MakeBuilderHall(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        scene.builder->BuildMapFromData(map);
        scene.eng.Step(engine::Time::kFixedStep);
        state.PauseTiming();
        scene.Clear();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_BuildMapFromData)->ArgsProduct({{20, 64}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearMap)->ArgsProduct({{20, 64}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildThenFirstPhysicsStep)->ArgsProduct({{20, 64}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
