#include "Support/WorldFixture.h"

#include "Scenes/World/WaterVolume.h"
#include "Scripts/Building/FloatingObject.h"
#include "Scripts/Generation/PropTemplateCounts.h"
#include "engine/core/Lifecycle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

TEST_F(WorldTest, AssignSetsEveryTemplateAndPropListLength) {
    const PoolMapBuilder& b = *builder;
    for (const PoolMapBuilder::Template* t :
         {&b.floorPrefab, &b.airFloorPrefab, &b.wallPrefab, &b.outerWallPrefab, &b.halfWallPrefab, &b.pillarPrefab,
          &b.poolFloorPrefab, &b.waterPrefab, &b.stairNorthPrefab, &b.stairSouthPrefab, &b.stairEastPrefab,
          &b.stairWestPrefab, &b.stairNorth2xPrefab, &b.stairSouth2xPrefab, &b.stairEast2xPrefab,
          &b.stairWest2xPrefab, &b.railNorthPrefab, &b.railSouthPrefab, &b.railEastPrefab, &b.railWestPrefab,
          &b.ceilingPrefab, &b.ceilingLightPrefab, &b.goalPrefab}) {
        ASSERT_TRUE(*t);
        EXPECT_TRUE((*t)->isTemplate()) << (*t)->name();
    }
    EXPECT_GE(b.spiralStairPrefabs.size(), 3u);
    EXPECT_EQ(b.CeilingDividerPrefabs().size(), 1u);
    EXPECT_EQ(static_cast<int>(b.floatRingPrefabs.size()), PropTemplateCounts::floatRings);
    EXPECT_EQ(static_cast<int>(b.ballPrefabs.size()), PropTemplateCounts::balls);
    EXPECT_EQ(static_cast<int>(b.museumStandPrefabs.size()), PropTemplateCounts::museumStands);
    EXPECT_EQ(static_cast<int>(b.museumItemPrefabs.size()), PropTemplateCounts::museumItems);
    EXPECT_EQ(static_cast<int>(b.museumPaintingPrefabs.size()), PropTemplateCounts::museumPaintings);
    EXPECT_EQ(static_cast<int>(b.sculpturePrefabs.size()), PropTemplateCounts::sculptures);
    for (const auto& list : {b.floatRingPrefabs, b.ballPrefabs})
        for (const auto& t : list) EXPECT_NE(t->GetComponent<FloatingObject>(), nullptr) << t->name();
}

TEST_F(WorldTest, WaterIsATaggedTriggerAndGoalIsATrigger) {
    const engine::GameObject& water = *builder->waterPrefab;
    EXPECT_TRUE(water.CompareTag("Water"));
    ASSERT_NE(water.GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_TRUE(water.GetComponent<engine::BoxCollider>()->isTrigger());
    EXPECT_NE(water.GetComponent<WaterVolume>(), nullptr);
    EXPECT_TRUE(water.GetComponent<engine::MeshRenderer>()->sharedMaterial()->isTransparent());

    engine::GameObject* goal = PoolHallTemplates::CreateGoalTemplate(4.0f);
    ASSERT_NE(goal->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_TRUE(goal->GetComponent<engine::BoxCollider>()->isTrigger());
    EXPECT_TRUE(builder->goalPrefab->GetComponent<engine::BoxCollider>()->isTrigger());
}

TEST_F(WorldTest, StaticGeometryIsStaticAndSolidTilesCollide) {
    for (const auto* t : {&builder->floorPrefab, &builder->wallPrefab, &builder->poolFloorPrefab,
                          &builder->pillarPrefab, &builder->outerWallPrefab, &builder->airFloorPrefab}) {
        EXPECT_TRUE((*t)->GetComponent<engine::MeshRenderer>()->isStatic()) << (*t)->name();
        ASSERT_NE((*t)->GetComponent<engine::BoxCollider>(), nullptr) << (*t)->name();
        EXPECT_FALSE((*t)->GetComponent<engine::BoxCollider>()->isTrigger());
    }
}

// A 6 x 6 map: a pool with its water area, a wall row, a pillar, a stair, a
// rail, an island with its spiral stair, props.
TEST_F(WorldTest, BuiltFixtureMapHasTheExpectedObjects) {
    auto map = FloorMap(6, 6, 1);
    for (int x = 0; x < 6; ++x) SetCell(*map, x, 5, 2, 1);       // wall row
    SetCell(*map, 0, 0, 3, 1);                                   // pillar
    SetCell(*map, 5, 0, 1, 1, 1);                                // stair north
    SetCell(*map, 5, 1, 1, 2);                                   // the floor it reaches
    for (int x = 1; x <= 2; ++x)
        for (int z = 1; z <= 2; ++z) SetCell(*map, x, z, 4, 1);  // pool tiles
    map->edgeMap[3 + 3 * 6] = 1 | 4;                             // rails north and east
    WaterAreaData water;
    water.minCell = {1, 1};
    water.maxCell = {2, 2};
    water.waterLevel = 1;
    water.waterHeight = 3.0f;
    map->waterAreas.push_back(water);
    IslandData island;
    island.cell = {3, 0};
    island.level = 3;
    island.sizeX = 1;
    island.sizeY = 1;
    map->islands.push_back(island);
    StairSpiralData spiral;
    spiral.cell = {3, 1};
    spiral.startLevel = 1;
    spiral.endLevel = 3;
    spiral.direction = Direction::South;
    map->stairspirals.push_back(spiral);
    FloatRingData ring;
    ring.cell = {1, 1};
    ring.prefabIndex = 2;
    map->floatRings.push_back(ring);
    MuseumObjectData stand;
    stand.cell = {4, 3};
    stand.level = 1;
    stand.type = MuseumObjectType::Stand;
    MuseumObjectData item = stand;
    item.type = MuseumObjectType::Item;
    item.prefabIndex = 3;
    map->museumObjects = {stand, item};
    map->startCell = {4, 2};
    map->goalCell = {4, 4};

    builder->BuildMapFromData(map);
    const std::map<std::string, int> expected = {
        // 6x6 - 6 walls - 4 pool cells - pillar = 25 floor cells with a ground
        // floor and a raised floor each, one of which (the stair) has no tile
        // floor, and the pillar cell with two.
        {"Floor", 25 * 3 - 1 + 2},
        {"Wall", 6},
        {"Pillar", 1},
        {"PoolFloor", 8},
        {"Water", 1},
        {"StairNorth", 1},
        {"AirFloor", 1},
        {"SpiralStair2", 1},
        {"RailNorth", 1},
        {"RailEast", 1},
        {"Ceiling", 36},
        {"CeilingLight", 4},
        {"FloatRing2", 1},
        {"MuseumStand0", 1},
        {"MuseumItem3", 1},
        {"Goal", 1},
    };
    EXPECT_EQ(Counts(), expected);
}

// Floating props ask for the water under them: only live, active copies
// answer, never the template.
TEST_F(WorldTest, WaterCoveringAPointIsALiveActiveCopy) {
    const glm::quat none(1.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(WaterVolume::Covering(glm::vec3(0.0f)), nullptr);
    engine::GameObject* west = engine::Instantiate(builder->waterPrefab.get(), glm::vec3(0.0f), none);
    engine::GameObject* east = engine::Instantiate(builder->waterPrefab.get(), glm::vec3(10.0f, 0.0f, 0.0f), none);
    for (engine::GameObject* w : {west, east}) {
        w->transform()->SetLocalScale({4.0f, 2.0f, 4.0f});
        w->SetActive(true);
    }
    EXPECT_EQ(WaterVolume::Covering({1.0f, 5.0f, 1.0f}), west->GetComponent<WaterVolume>());
    EXPECT_EQ(WaterVolume::Covering({11.0f, -5.0f, -1.0f}), east->GetComponent<WaterVolume>());
    EXPECT_EQ(WaterVolume::Covering({5.0f, 0.0f, 0.0f}), nullptr);
    east->SetActive(false);
    EXPECT_EQ(WaterVolume::Covering({11.0f, 0.0f, 0.0f}), nullptr);
    engine::DestroyImmediate(west);
    EXPECT_EQ(WaterVolume::Covering({1.0f, 0.0f, 1.0f}), nullptr);
}

}  // namespace
