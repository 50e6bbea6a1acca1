/*
 * Checks what the separate passes of a build place, and where: tiles and ground, ceilings, water
 * areas, islands, spiral stairs and rails, and lastly the start position. Each test fills a small
 * map, builds it and compares names with positions as text, in placement order, so a changed loop
 * order fails as well as a changed height. Tiles stand at cell index times cell size, while water
 * volumes are centred on the squares of their cells. Where one builder runs several cases,
 * ClearMap comes between them, as builds add up.
 */
#include <climits>

#include <gtest/gtest.h>

#include "BuilderFixture.h"
#include "engine/math/Quaternion.h"

using engine::Debug;
using engine::LogLevel;
using Names = std::vector<std::string>;

namespace {

// Leaves out ceilings, rails, islands and the like, so the tile tests are not disturbed by the
// other passes. At namespace scope the strings live as long as the program; passing the list by
// value copies no strings.
const std::initializer_list<std::string> kTileTemplates = {
    "Floor", "Wall", "OuterWall", "HalfWall", "Pillar", "PoolFloor", "StairN", "StairS", "StairW",
    "StairN2x", "StairS2x", "StairE2x", "StairW2x"};

struct TileCase {
    const char* what;
    // The shape is a stair code; it matters for floor tiles, while walls and empty cells ignore
    // it.
    int tile, level, shape;
    bool inWater;
    int cellSize;
    Names expected;  // at cell (2, 1)
};

}  // namespace

TEST_F(BuilderTest, EachTileKindGetsItsObjectsAtItsHeights) {
    // A raised floor cell yields a ground floor, a floor at its level and then the tile's own
    // object, which for a plain floor is a second floor at the same place. On level 0 there is
    // just the ground and the tile's object. Water lowers everything in the cell by 3: level 2
    // with cell size 3 gives 6 - 3 = 3, and its ground goes to -3. Walls, outer walls and pool
    // floors get no ground.
    const std::vector<TileCase> cases = {
        {"Floor, level 0", 1, 0, 0, false, 3, {"Floor (6.00, 0.00, 3.00)", "Floor (6.00, 0.00, 3.00)"}},
        {"Floor, level 2", 1, 2, 0, false, 3,
         {"Floor (6.00, 0.00, 3.00)", "Floor (6.00, 6.00, 3.00)", "Floor (6.00, 6.00, 3.00)"}},
        {"Floor in water, level 1", 1, 1, 0, true, 3,
         {"Floor (6.00, -3.00, 3.00)", "Floor (6.00, 0.00, 3.00)", "Floor (6.00, 0.00, 3.00)"}},
        {"water lowers by 3 whatever the cell size", 1, 1, 0, true, 4,
         {"Floor (8.00, -3.00, 4.00)", "Floor (8.00, 1.00, 4.00)", "Floor (8.00, 1.00, 4.00)"}},
        {"Floor with a ramp is flat", 1, 0, 5, false, 3, {"Floor (6.00, 0.00, 3.00)", "Floor (6.00, 0.00, 3.00)"}},
        {"Floor with an unset stair template is flat", 1, 1, 3, false, 3,
         {"Floor (6.00, 0.00, 3.00)", "Floor (6.00, 3.00, 3.00)", "Floor (6.00, 3.00, 3.00)"}},
        {"Floor with StairNorth2X, level 1", 1, 1, 11, false, 3,
         {"Floor (6.00, 0.00, 3.00)", "Floor (6.00, 3.00, 3.00)", "StairN2x (6.00, 3.00, 3.00)"}},
        {"Floor with StairWest, level 0", 1, 0, 4, false, 3, {"Floor (6.00, 0.00, 3.00)", "StairW (6.00, 0.00, 3.00)"}},
        {"stair in water", 1, 2, 1, true, 3,
         {"Floor (6.00, -3.00, 3.00)", "Floor (6.00, 3.00, 3.00)", "StairN (6.00, 3.00, 3.00)"}},
        {"Wall ignores its stair shape", 2, 1, 1, false, 3, {"Wall (6.00, 3.00, 3.00)"}},
        {"Pillar, level 1", 3, 1, 0, false, 3,
         {"Floor (6.00, 0.00, 3.00)", "Floor (6.00, 3.00, 3.00)", "Pillar (6.00, 3.00, 3.00)"}},
        {"PoolFloor in water, level 1", 4, 1, 0, true, 3, {"PoolFloor (6.00, 0.00, 3.00)"}},
        {"Exhibit", 5, 0, 0, false, 3, {}},
        {"OuterWall", 6, 1, 0, false, 3, {"OuterWall (6.00, 3.00, 3.00)"}},
        {"HalfWall, level 0", 7, 0, 0, false, 3, {"Floor (6.00, 0.00, 3.00)"}},
        {"HalfWall, level 1", 7, 1, 0, false, 3, {"Floor (6.00, 0.00, 3.00)", "Floor (6.00, 3.00, 3.00)"}},
        {"Empty", 0, 2, 1, false, 3, {}},
        {"unknown tile code", 9, 0, 0, false, 3, {}},
    };
    builder->waterPrefab = nullptr;  // keeps the water-area pass out of the picture
    for (const TileCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto map = MakeMap(4, 3, c.cellSize);
        SetCell(*map, 2, 1, c.tile, c.level, c.shape);
        // The area reaches one cell beyond the tested one on each side. Lowering follows from the
        // map's areas, so it applies even with no water template set.
        if (c.inWater) map->waterAreas.push_back({{1, 0}, {3, 2}, c.level, 3.0f});
        builder->BuildMapFromData(map);
        EXPECT_EQ(Positions(kTileTemplates), c.expected);
        builder->ClearMap();
    }
}

TEST_F(BuilderTest, OverlappingWaterAreasLowerACellOnce) {
    builder->waterPrefab = nullptr;
    auto map = MakeMap(3, 3);
    SetCell(*map, 1, 1, 1);
    // The two areas share cell (1, 1). Its floors are expected at -3; lowering once per area would
    // put them at -6.
    map->waterAreas.push_back({{0, 0}, {1, 1}, 0, 3.0f});
    map->waterAreas.push_back({{1, 1}, {2, 2}, 0, 3.0f});
    builder->BuildMapFromData(map);
    EXPECT_EQ(Positions({"Floor"}), (Names{"Floor (3.00, -3.00, 3.00)", "Floor (3.00, -3.00, 3.00)"}));
}

TEST_F(BuilderTest, WithoutFloorTemplateFloorCellsGetNothingButOtherTilesStay) {
    builder->floorPrefab = nullptr;
    auto map = MakeMap(3, 1);
    SetCell(*map, 0, 0, 1, 1);
    SetCell(*map, 1, 0, 3, 1);
    // A floor tile with a stair shape needs no floor template for the stair itself, so StairN
    // appears without the floors under it.
    SetCell(*map, 2, 0, 1, 1, 1);
    builder->BuildMapFromData(map);
    EXPECT_EQ(Positions(kTileTemplates), (Names{"Pillar (3.00, 3.00, 0.00)", "StairN (6.00, 3.00, 0.00)"}));
}

TEST_F(BuilderTest, GridPassesWalkXOuterZInner) {
    auto map = MakeMap(2, 3);
    for (int x = 0; x < 2; ++x)
        for (int z = 0; z < 3; ++z) SetCell(*map, x, z, 2);
    builder->BuildMapFromData(map);
    Names walls, ceilings;
    for (int x = 0; x < 2; ++x) {
        for (int z = 0; z < 3; ++z) {
            // The ceilings form a pass of their own with the same order: all z of column 0, then
            // all z of column 1.
            walls.push_back(Describe("Wall", {x * 3.0f, 0.0f, z * 3.0f}));
            ceilings.push_back(Describe("Ceiling", {x * 3.0f, 9.0f, z * 3.0f}));
        }
    }
    EXPECT_EQ(Positions({"Wall"}), walls);
    EXPECT_EQ(Positions({"Ceiling"}), ceilings);
}

TEST_F(BuilderTest, WaterAreaVolumeIsCentredOnItsCellSquaresAndScaledToThem) {
    builder->waterPrefab->SetActive(false);  // stored inactive; the copy is switched on
    auto map = MakeMap(6, 5);
    map->waterAreas.push_back({{2, 3}, {4, 3}, 1, 3.0f});
    builder->BuildMapFromData(map);

    const auto water = Placed("Water");
    ASSERT_EQ(water.size(), 1u);
    const glm::vec3 p = water[0]->transform()->position();
    // Cells 2 to 4 cover x from 6 to 15, so the centre is 10.5; the single row z = 3 covers 9 to
    // 12, also centred on 10.5.
    EXPECT_FLOAT_EQ(p.x, 10.5f);
    // Half the water height of 3 above the pool floor at 0, less the 0.01 gap.
    EXPECT_NEAR(p.y, 1.49f, 1e-5f);
    EXPECT_FLOAT_EQ(p.z, 10.5f);
    // Three cells by one, at 3 units per cell, with the water height as the vertical scale.
    EXPECT_EQ(water[0]->transform()->localScale(), glm::vec3(9.0f, 3.0f, 3.0f));
    EXPECT_TRUE(water[0]->activeSelf());
    EXPECT_EQ(Positions({"PoolFloor"}),
              (Names{"PoolFloor (6.00, 0.00, 9.00)", "PoolFloor (9.00, 0.00, 9.00)", "PoolFloor (12.00, 0.00, 9.00)"}));
}

TEST_F(BuilderTest, WaterAreaPoolFloorsGoOneLevelDownXOuterZInner) {
    auto map = MakeMap(4, 4, 4);
    map->waterAreas.push_back({{1, 1}, {2, 2}, 2, 0.5f});
    builder->BuildMapFromData(map);
    // Level 2 with cell size 4 puts the pool floor at (2 - 1) * 4 = 4, one level below the area's
    // own.
    EXPECT_EQ(Positions({"PoolFloor"}), (Names{"PoolFloor (4.00, 4.00, 4.00)", "PoolFloor (4.00, 4.00, 8.00)",
                                               "PoolFloor (8.00, 4.00, 4.00)", "PoolFloor (8.00, 4.00, 8.00)"}));
    EXPECT_NEAR(Placed("Water")[0]->transform()->position().y, 0.25f + 4.0f - 0.01f, 1e-5f);
}

TEST_F(BuilderTest, WaterAreaNeedsBothWaterAndPoolFloorTemplates) {
    auto map = MakeMap(4, 4);
    map->waterAreas.push_back({{0, 0}, {1, 1}, 1, 3.0f});
    // The pair is placed together or not at all, so each template is taken away in turn.
    builder->waterPrefab = nullptr;
    builder->BuildMapFromData(map);
    EXPECT_TRUE(Placed({"Water", "PoolFloor"}).empty());
    builder->ClearMap();
    builder->waterPrefab = Template("Water");
    builder->poolFloorPrefab = nullptr;
    builder->BuildMapFromData(map);
    EXPECT_TRUE(Placed({"Water", "PoolFloor"}).empty());
}

TEST_F(BuilderTest, IslandCellsGetAirFloorsInOrder) {
    auto map = MakeMap(10, 10);
    IslandData island;
    island.cell = {5, 5};
    island.level = 2;
    island.sizeX = 2;
    island.sizeY = 2;
    map->islands.push_back(island);
    IslandData flat = island;
    // An island with no depth adds no cells, so the four floors expected below come from the first
    // island alone.
    flat.sizeY = 0;
    map->islands.push_back(flat);
    builder->BuildMapFromData(map);
    EXPECT_EQ(Positions({"AirFloor"}), (Names{"AirFloor (15.00, 6.00, 15.00)", "AirFloor (15.00, 6.00, 18.00)",
                                              "AirFloor (18.00, 6.00, 15.00)", "AirFloor (18.00, 6.00, 18.00)"}));
}

TEST_F(BuilderTest, IslandsWithoutAirFloorTemplateAreReported) {
    builder->airFloorPrefab = nullptr;
    auto map = MakeMap(4, 4);
    map->islands.push_back(IslandData{});
    builder->BuildMapFromData(map);
    EXPECT_TRUE(Debug::Contains("PoolMapBuilder: airFloorPrefab is not set", LogLevel::Warning));
}

TEST_F(BuilderTest, SpiralStairTemplateFollowsTheLevelSpanAndTurnsByDirection) {
    struct Case {
        int start, end;
        Direction direction;
        const char* expectedTemplate;
        float yaw;
    };
    // The template follows the size of the span, up or down: 0 and 1 take the first, 2 and more
    // the last one in the list, so a span of 3 still gets Spiral2. An unknown direction gets no
    // turn. From INT_MIN to 0 is 2147483648 levels, one more than an int can hold, so the span
    // cannot be worked out in int.
    const std::vector<Case> cases = {
        {0, 1, Direction::North, "Spiral1", 0.0f}, {0, 2, Direction::South, "Spiral2", 180.0f},
        {0, 3, Direction::East, "Spiral2", 90.0f}, {2, 2, Direction::West, "Spiral1", 270.0f},
        {3, 1, Direction::North, "Spiral2", 0.0f}, {1, 2, static_cast<Direction>(7), "Spiral1", 0.0f},
        // Spans past the int range: the tallest template, not one off the list.
        {INT_MIN, 0, Direction::North, "Spiral2", 0.0f}, {INT_MAX, INT_MIN, Direction::East, "Spiral2", 90.0f},
    };
    // All cases share one cell and one build; the stairs come out in list order, which lets index
    // i pair each stair with its case.
    auto map = MakeMap(6, 6);
    for (const Case& c : cases) map->stairspirals.push_back({{2, 3}, c.start, c.end, 0, c.direction});
    builder->BuildMapFromData(map);

    const auto stairs = Placed({"Spiral1", "Spiral2"});
    // The loop indexes stairs by case, so a wrong count has to stop the test here.
    ASSERT_EQ(stairs.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(BaseName(*stairs[i]), cases[i].expectedTemplate);
        EXPECT_EQ(stairs[i]->transform()->position(), glm::vec3(6.0f, cases[i].start * 3.0f, 9.0f));
        EXPECT_TRUE(SameRotation(stairs[i]->transform()->rotation(), engine::Quaternion::Euler(0, cases[i].yaw, 0)));
    }
}

TEST_F(BuilderTest, SpiralStairWithUnsetSlotIsSkipped) {
    // A span of two levels asks for this empty slot. That stair is dropped without falling back to
    // the other template, and the next stair in the list is still built.
    builder->spiralStairPrefabs[1] = nullptr;
    auto map = MakeMap(4, 4);
    map->stairspirals.push_back({{1, 1}, 0, 2, 0, Direction::North});
    map->stairspirals.push_back({{1, 2}, 0, 1, 0, Direction::North});
    builder->BuildMapFromData(map);
    EXPECT_EQ(Positions({"Spiral1", "Spiral2"}), (Names{"Spiral1 (3.00, 0.00, 6.00)"}));
}

TEST_F(BuilderTest, RailsSitHalfACellTowardTheirSideWithoutWaterOffset) {
    struct Case {
        int edges;
        Names expected;
    };
    // The bits are 1 north, 2 south, 4 east and 8 west; 16 and 32 add nothing. So 5 means north
    // and east: from the cell's (6, 3, 9), half a cell of 1.5 gives z = 10.5 and x = 7.5. Rails
    // come out in the order north, south, east, west.
    const std::vector<Case> cases = {
        {5, {"RailN (6.00, 3.00, 10.50)", "RailE (7.50, 3.00, 9.00)"}},
        {16, {}},
        {2 | 8 | 32, {"RailS (6.00, 3.00, 7.50)", "RailW (4.50, 3.00, 9.00)"}},
        {15, {"RailN (6.00, 3.00, 10.50)", "RailE (7.50, 3.00, 9.00)", "RailW (4.50, 3.00, 9.00)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edges);
        // In the case with all four bits set the south template is missing, and the other three
        // rails must still appear.
        builder->railSouthPrefab = c.edges == 15 ? nullptr : engine::Ref<engine::GameObject>(Template("RailS"));
        auto map = MakeMap(4, 4);
        map->levelMap[2 + 3 * 4] = 1;
        map->edgeMap[2 + 3 * 4] = c.edges;
        // Covers the whole map at the rail's level; the heights expected stay at 3 all the same.
        map->waterAreas.push_back({{0, 0}, {3, 3}, 1, 3.0f});
        builder->BuildMapFromData(map);
        EXPECT_EQ(Positions({"RailN", "RailS", "RailE", "RailW"}), c.expected);
        builder->ClearMap();
    }
}

TEST_F(BuilderTest, StartWorldPositionIsTheStartAnchorOnItsLevel) {
    // Before a build there is no map, and the answer is the origin along with a warning.
    EXPECT_EQ(builder->GetStartWorldPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(Debug::Contains("mapData is null in GetStartWorldPosition.", LogLevel::Warning));

    auto map = MakeMap(5, 5, 4);
    map->levelMap[2 + 3 * 5] = 1;
    map->startCell = {2, 3};
    map->waterAreas.push_back({{0, 0}, {4, 4}, 1, 3.0f});  // no offset for the start
    builder->BuildMapFromData(map);
    // Cell (2, 3) on level 1 with cell size 4: 2 * 4, 1 * 4 and 3 * 4. This is the cell's low
    // corner, not its middle.
    EXPECT_EQ(builder->GetStartWorldPosition(), glm::vec3(8.0f, 4.0f, 12.0f));

    // One cell off each side of the grid. Each axis needs its own check: (5, 0) in a grid 5 wide
    // has the flat index 5, which is the valid cell (0, 1).
    for (glm::ivec2 off : {glm::ivec2(-1, 0), glm::ivec2(5, 0), glm::ivec2(0, 5), glm::ivec2(0, -2)}) {
        Debug::Clear();
        // The builder shares this map object, so the change takes effect without another build.
        map->startCell = off;
        EXPECT_EQ(builder->GetStartWorldPosition(), glm::vec3(0.0f));
        EXPECT_TRUE(Debug::Contains(fmt::format("Invalid startCell: ({}, {})", off.x, off.y), LogLevel::Warning));
    }
}
