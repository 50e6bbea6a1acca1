/*
 * Checks the builder as a whole: what one build places, which maps it turns down, and what
 * clearing, rebuilding and copying do. The tests use the fixture's builder and read the result
 * from the children of its build root, by count or by position. Building adds to what is already
 * there, so ClearMap is the step that empties the root. Exact placement of single tile kinds is
 * left out here; the counts show that the passes ran together.
 */
#include <gtest/gtest.h>

#include "BuilderFixture.h"
#include "engine/core/CloneMap.h"

using engine::Debug;
using engine::LogLevel;

namespace {

// A 4 x 4 hall: a ring of walls around four floor cells, one of them a stair
// on level 1 and one a pillar, a one-cell pool with its water area, a rail
// and an island with its spiral stair.
std::shared_ptr<PoolMapData> SmallHall() {
    auto map = MakeMap(4, 4);
    // The whole grid starts as wall and the four middle cells are overwritten below, which leaves
    // 16 - 4 = 12 walls.
    for (int x = 0; x < 4; ++x)
        for (int z = 0; z < 4; ++z) SetCell(*map, x, z, 2);
    SetCell(*map, 1, 1, 1);
    SetCell(*map, 1, 2, 1, 1, 1);  // StairNorth on level 1
    SetCell(*map, 2, 1, 3);        // pillar
    SetCell(*map, 2, 2, 4, 1);     // pool floor
    map->waterAreas.push_back({{2, 2}, {2, 2}, 1, 3.0f});
    // Grids are flat, indexed x + z * width, so this is cell (1, 1). Bit 1 asks for the north
    // rail.
    map->edgeMap[1 + 1 * 4] = 1;
    IslandData island;
    island.cell = {1, 1};
    island.level = 2;
    island.sizeX = 1;
    // One by two cells gives the two air floors in the expected counts.
    island.sizeY = 2;
    map->islands.push_back(island);
    // A span of two levels, from 0 to 2, selects the second spiral template.
    map->stairspirals.push_back({{2, 1}, 0, 2, 0, Direction::East});
    map->startCell = {1, 1};
    map->goalCell = {2, 1};
    return map;
}

}  // namespace

TEST_F(BuilderTest, SmallHallGetsTheExpectedObjectCounts) {
    builder->BuildMapFromData(SmallHall());
    // The maps are compared whole, so an unexpected kind of object fails the test as surely as a
    // wrong count.
    const std::map<std::string, int> expected = {
        {"Wall", 12},      // the ring
        {"Floor", 5},      // (1,1): ground + tile; (1,2): ground + raised; pillar: ground
        {"StairN", 1},     {"Pillar", 1},   {"PoolFloor", 2},  // the tile and the water area's
        {"Water", 1},      {"AirFloor", 2}, {"Spiral2", 1},   {"RailN", 1},
        {"Ceiling", 16},   {"Goal", 1},  // the one light cell, (0, 0), is a wall
    };
    EXPECT_EQ(Counts(), expected);
}

TEST_F(BuilderTest, NullMapIsReportedAndLeavesTheBuildAsItWas) {
    auto map = SmallHall();
    builder->BuildMapFromData(map);
    // Taken after the first build, so the later comparison shows that the null map neither removed
    // nor added objects.
    const int built = root->transform()->childCount();
    builder->BuildMapFromData(nullptr);
    EXPECT_TRUE(Debug::Contains("mapData is null", LogLevel::Error));
    EXPECT_EQ(builder->mapData, map);
    EXPECT_EQ(root->transform()->childCount(), built);
}

TEST_F(BuilderTest, MapWithShortGridsIsRefused) {
    auto map = MakeMap(4, 4);
    // A 4 x 4 map needs 16 entries per grid; one missing entry is enough to be refused before the
    // map is stored or anything is placed.
    map->levelMap.resize(15);
    builder->BuildMapFromData(map);
    EXPECT_TRUE(Debug::Contains("do not cover its 4 x 4 cells", LogLevel::Error));
    EXPECT_EQ(builder->mapData, nullptr);
    EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST_F(BuilderTest, MapWithoutCellsBuildsNoGridObjects) {
    // Unlike a map with short grids, a map of zero or negative width is accepted and becomes
    // mapData; it just yields no objects.
    for (int size : {0, -3}) {
        auto map = std::make_shared<PoolMapData>();
        map->width = size;
        map->height = 5;
        builder->BuildMapFromData(map);
        EXPECT_EQ(builder->mapData, map);
        EXPECT_TRUE(Children().empty());
    }
}

TEST_F(BuilderTest, TwoBuildsWithoutClearPileUpAndClearMapRemovesBoth) {
    auto map = SmallHall();
    builder->BuildMapFromData(map);
    const std::map<std::string, int> once = Counts();
    builder->BuildMapFromData(map);
    std::map<std::string, int> twice = once;
    // The second build does not replace the first, so every count doubles, from 12 walls to 24 for
    // instance.
    for (auto& [name, count] : twice) count *= 2;
    EXPECT_EQ(Counts(), twice);  // ground floors too: placedGround starts empty each build

    engine::GameObject* player = engine::GameObject::Create("Player");
    builder->playerObject = player;
    const std::vector<engine::GameObject*> before = Children();
    // The handles are taken before the clear because they turn false once their object is
    // destroyed; the raw pointers in before would dangle and could not be tested.
    std::vector<engine::Ref<engine::GameObject>> refs(before.begin(), before.end());
    builder->ClearMap();
    EXPECT_EQ(builder->mapData, nullptr);
    EXPECT_EQ(root->transform()->childCount(), 0);
    for (const auto& ref : refs) EXPECT_FALSE(ref);  // gone at once, not at the end of the frame
    // The player is not a child of the build root, and clearing must leave it alive even though
    // the builder refers to it.
    EXPECT_TRUE(engine::Ref<engine::GameObject>(player));
    EXPECT_FALSE(builder->placedGround.empty());  // only a build empties it
}

TEST_F(BuilderTest, ClearMapCommandRunsByItsText) {
    builder->BuildMapFromData(SmallHall());
    // Command texts are matched with their case: the lower-case "map" runs nothing and leaves the
    // build in place.
    EXPECT_FALSE(builder->RunCommand("Clear map"));
    EXPECT_NE(builder->mapData, nullptr);
    EXPECT_TRUE(builder->RunCommand("Clear Map"));
    EXPECT_EQ(builder->mapData, nullptr);
    EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST_F(BuilderTest, WithoutBuildRootObjectsGoToTheTopLevelAndClearKeepsThem) {
    builder->buildRoot = nullptr;
    auto map = MakeMap(1, 1);
    SetCell(*map, 0, 0, 2);
    builder->BuildMapFromData(map);
    engine::GameObject* wall = engine::GameObject::Find("Wall(Clone)");
    // Stops the test here if nothing was built, since the next line dereferences the pointer.
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->transform()->parent(), nullptr);
    builder->ClearMap();
    EXPECT_EQ(builder->mapData, nullptr);
    // Clearing works through the build root's children. With no root it forgets the map but has no
    // list of objects to remove.
    EXPECT_NE(engine::GameObject::Find("Wall(Clone)"), nullptr);
}

TEST_F(BuilderTest, PlacedObjectsKeepWorldPositionsUnderAMovedBuildRoot) {
    root->transform()->SetPosition({100.0f, -5.0f, 7.0f});
    root->transform()->SetLocalScale(glm::vec3(2.0f));
    auto map = MakeMap(2, 1);
    SetCell(*map, 1, 0, 2, 1);
    builder->BuildMapFromData(map);
    // Cell (1, 0) on level 1 with cell size 3 belongs at (3, 3, 0) in world space. Were that used
    // as a local position, the root's offset and scale would move it to (106, 1, 7).
    EXPECT_EQ(Positions({"Wall"}), (std::vector<std::string>{"Wall (3.00, 3.00, 0.00)"}));
}

TEST_F(BuilderTest, CopiedBuilderBuildsUnderItsOwnCopiedRoot) {
    engine::GameObject* hallTemplate = Template("Hall");
    auto* templateBuilder = hallTemplate->AddComponent<PoolMapBuilder>();
    engine::GameObject* templateRoot = Template("Root");
    // The root has to be inside the copied hierarchy, or the copy would have no root of its own to
    // point at.
    templateRoot->transform()->SetParent(hallTemplate->transform());
    templateBuilder->buildRoot = templateRoot->transform();
    templateBuilder->wallPrefab = builder->wallPrefab;
    templateBuilder->ceilingPrefab = builder->ceilingPrefab;
    templateBuilder->ceilingLightPrefab = builder->ceilingLightPrefab;

    engine::GameObject* hall = engine::Instantiate(hallTemplate);
    auto* copy = hall->GetComponent<PoolMapBuilder>();
    ASSERT_TRUE(copy->buildRoot);
    // The parent is the new hall, which shows that the reference was redirected to the copied root
    // and does not still name the template's.
    EXPECT_EQ(copy->buildRoot->gameObject()->transform()->parent(), hall->transform());
    EXPECT_EQ(copy->wallPrefab, builder->wallPrefab);  // templates are shared, not copied
}
