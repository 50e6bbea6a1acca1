/*
 * Checks where museum pieces, sculptures, float rings, balls and ceiling dividers are put, on
 * small maps painted by hand. A typical test reseeds the generator through access, runs one
 * placement and then looks at the list it filled in the map. Some tests also count the random
 * draws taken since the reseeding, or replay them with a second SeededRandom, because a changed
 * number or order of draws would shift everything generated later from the same sequence. The
 * divider tests need no random numbers and compare positions and counts worked out from cell
 * levels.
 */
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "Support/GeneratorTest.h"
#include "engine/math/Quaternion.h"

namespace {

// Tile numbers as the int grids hold them, for writing through At without a cast.
constexpr int kFloor = 1, kPool = 4;

// Makes the room fill its whole partition, so the numbers passed in are also the bounds within
// which pieces may stand.
std::shared_ptr<BSPNode> MuseumLeaf(int x, int y, int w, int h, int level = 0) {
    auto leaf = Leaf(x, y, w, h);
    leaf->room = engine::RectInt{x, y, w, h};
    leaf->roomType = RoomType::Museum;
    leaf->level = level;
    return leaf;
}

// Both corners belong to the area: lo equal to hi is an area of one cell.
WaterAreaData Area(glm::ivec2 lo, glm::ivec2 hi, int level, float height = 3.0f) {
    WaterAreaData a;
    a.minCell = lo;
    a.maxCell = hi;
    a.waterLevel = level;
    a.waterHeight = height;
    return a;
}

// Gives the turn about the vertical axis in degrees.
float YawOf(const glm::quat& q) { return engine::Quaternion::EulerAngles(q).y; }

}  // namespace

class PropsTest : public GeneratorTest {};

TEST_F(PropsTest, MuseumSpotCountsFollowRoomArea) {
    // A room without a single good cell: each candidate costs 40 draws and
    // lands on the room's centre, a lone floor cell, so only the first spot
    // is taken and the number of draws tells how many spots were tried.
    struct Case {
        int w, h, maxStands, spots;
    };
    // A room of 120 cells gets 10 spots, and one of 400 stops at the maximum of 20. The 60-cell
    // room gets 6 even with a maximum of 3, so the maximum does not bind small rooms, while the
    // 100-cell room is held to 3.
    for (const Case& c : std::vector<Case>{{8, 8, 20, 6},
                                           {6, 12, 20, 6},
                                           {10, 12, 20, 10},
                                           {20, 20, 20, 20},
                                           {6, 10, 3, 6},
                                           {10, 10, 3, 3}}) {
        gen->maxMuseumStands = c.maxStands;
        GiveTemplates();
        auto m = Blank(30, 30);
        auto room = MuseumLeaf(3, 4, c.w, c.h, 2);
        // Integer halves: the 8 by 8 room at (3, 4) has its centre at (7, 8).
        const glm::ivec2 centre(3 + c.w / 2, 4 + c.h / 2);
        Paint(*m, centre.x, centre.y, centre.x, centre.y, TileType::Floor, 2);
        access->Reseed(21);
        Props().PlaceMuseumInRoom(*room, *m);
        // The first spot costs 40 draws for its candidate and 2 for the templates of stand and
        // item. Each later spot goes through 30 candidates in vain, all too close to the first.
        // Six spots make 42 + 5 * 1200 = 6042 draws.
        EXPECT_EQ(DrawsTakenSince(21), 42 + (c.spots - 1) * 30 * 40) << c.w << "x" << c.h;
        ASSERT_EQ(m->museumObjects.size(), 2u);
        EXPECT_EQ(m->museumObjects[0].cell, centre);
        EXPECT_EQ(m->museumObjects[0].type, MuseumObjectType::Stand);
        EXPECT_EQ(m->museumObjects[1].cell, centre);
        EXPECT_EQ(m->museumObjects[1].type, MuseumObjectType::Item);
        EXPECT_EQ(m->museumObjects[1].level, 2);
        EXPECT_EQ(m->museumObjects[1].direction, glm::ivec2(0, 0));
    }
}

TEST_F(PropsTest, MuseumSpotsAreGoodCellsApartFromEachOther) {
    GiveTemplates();
    for (int seed = 0; seed < 30; ++seed) {
        auto m = Blank(30, 30, TileType::Floor);
        auto room = MuseumLeaf(5, 5, 10, 12, 1);
        access->Reseed(seed);
        // The call starts from a parent node, so it also has to find the museum leaf among the
        // children. The other leaf is no museum and must stay empty, which the bounds check below
        // confirms.
        Props().PlaceMuseumObjects(Inner(room, Leaf(15, 0, 10, 10)), *m);
        ASSERT_EQ(m->museumObjects.size() % 2, 0u);
        EXPECT_GE(m->museumObjects.size(), 12u);
        // The room has 10 * 12 = 120 cells, hence at most 10 spots with two objects each. A spot
        // that finds no place is dropped, so fewer is allowed.
        EXPECT_LE(m->museumObjects.size(), 20u);
        // Objects come in pairs, the stand at the even index and its item right after it on the
        // same cell.
        for (std::size_t i = 0; i < m->museumObjects.size(); i += 2) {
            const auto& stand = m->museumObjects[i];
            const auto& item = m->museumObjects[i + 1];
            EXPECT_EQ(stand.cell, item.cell);
            EXPECT_TRUE(stand.cell.x >= 5 && stand.cell.x < 15 && stand.cell.y >= 5 && stand.cell.y < 17);
            EXPECT_TRUE(stand.prefabIndex >= 0 && stand.prefabIndex < PropTemplateCounts::museumStands);
            EXPECT_TRUE(item.prefabIndex >= 0 && item.prefabIndex < PropTemplateCounts::museumItems);
            for (std::size_t j = 0; j < i; j += 2) {
                const glm::ivec2 d = stand.cell - m->museumObjects[j].cell;
                // Squared distance, so 4 means two cells apart. A diagonal neighbour has 1 + 1 = 2
                // and would be too close.
                EXPECT_GE(d.x * d.x + d.y * d.y, 4);
            }
        }
    }
}

TEST_F(PropsTest, MuseumObjectsTakeTheLevelOfTheirOwnCell) {
    // The leaf kept level 0 while a neighbour raised its cells to 2, and its
    // room reaches over the next partition, on level 3.
    GiveTemplates();
    auto m = Blank(30, 30, TileType::Floor);
    Paint(*m, 0, 0, 29, 29, TileType::Floor, 2);
    // Painted second, so it overwrites the level from column 10 on. The room covers columns 2 to
    // 15 and thus lies on both levels.
    Paint(*m, 10, 0, 29, 29, TileType::Floor, 3);
    access->Reseed(5);
    Props().PlaceMuseumInRoom(*MuseumLeaf(2, 2, 14, 14, 0), *m);
    std::set<int> levels;
    for (const auto& o : m->museumObjects) {
        EXPECT_EQ(o.level, Get(m->levelMap, *m, o.cell.x, o.cell.y)) << o.cell.x << "," << o.cell.y;
        levels.insert(o.level);
    }
    // Both levels have to turn up, or the comparison above would say nothing about one side. Level
    // 0, which the leaf holds, must not appear.
    EXPECT_EQ(levels, (std::set<int>{2, 3}));
}

TEST_F(PropsTest, ARoomCentreOffTheFloorGetsNoStandButTheSameDraws) {
    // No good cell: every candidate is the centre. On floor the first spot
    // takes it (two template draws); in a pool or on a future wall nothing
    // stands there, and the spots that follow are tried all the same.
    for (const TileType centreTile : {TileType::PoolFloor, TileType::Empty}) {
        GiveTemplates();
        auto m = Blank(30, 30);
        Paint(*m, 7, 8, 7, 8, centreTile, 1);
        access->Reseed(21);
        Props().PlaceMuseumInRoom(*MuseumLeaf(3, 4, 8, 8, 1), *m);
        EXPECT_TRUE(m->museumObjects.empty()) << static_cast<int>(centreTile);
        // The refused centre still counts as used. Otherwise each later spot would accept it after
        // 40 draws instead of running through all 30 candidates. Only the two template draws of
        // the first spot are missing: 40 + 5 * 1200 = 6040.
        EXPECT_EQ(DrawsTakenSince(21), 40 + 5 * 30 * 40) << static_cast<int>(centreTile);
    }
}

TEST_F(PropsTest, EmptyMuseumListsGiveTemplateZero) {
    auto m = Blank(20, 20, TileType::Floor);
    access->Reseed(2);
    // GiveTemplates was not called, so there is nothing to choose from; the objects are placed all
    // the same, with index 0.
    Props().PlaceMuseumInRoom(*MuseumLeaf(4, 4, 8, 8), *m);
    ASSERT_FALSE(m->museumObjects.empty());
    for (const auto& o : m->museumObjects) EXPECT_EQ(o.prefabIndex, 0);
}

TEST_F(PropsTest, SpotDistanceAndMuseumCellTests) {
    const std::vector<glm::ivec2> used{{5, 5}};
    // Exactly two cells away is far enough; the limit itself is allowed.
    EXPECT_TRUE(PropPlacement::IsFarEnough({7, 5}, used));
    EXPECT_TRUE(PropPlacement::IsFarEnough({5, 3}, used));
    EXPECT_FALSE(PropPlacement::IsFarEnough({6, 6}, used));
    EXPECT_FALSE(PropPlacement::IsFarEnough({5, 5}, used));
    EXPECT_TRUE(PropPlacement::IsFarEnough({5, 5}, {}));

    auto m = Blank(10, 10, TileType::Floor);
    EXPECT_TRUE(PropPlacement::IsGoodMuseumCell(*m, 8, 5)) << "the border is still floor when museums are furnished";
    // On the last column a neighbour lies off the grid, and that counts as not floor.
    EXPECT_FALSE(PropPlacement::IsGoodMuseumCell(*m, 9, 5));
    At(m->tileMap, *m, 4, 4) = kPool;
    // The pool cell touches (5, 5) only at a corner, so diagonal neighbours count too.
    EXPECT_FALSE(PropPlacement::IsGoodMuseumCell(*m, 5, 5));
    EXPECT_FALSE(PropPlacement::IsGoodMuseumCell(*m, 4, 4));
    At(m->shapeMap, *m, 7, 7) = 3;
    EXPECT_TRUE(PropPlacement::IsGoodMuseumCell(*m, 7, 7)) << "tiles alone count";
}

TEST_F(PropsTest, RandomMuseumCellStaysInTheClampedRoom) {
    auto m = Blank(12, 12, TileType::Floor);
    for (int seed = 0; seed < 20; ++seed) {
        access->Reseed(seed);
        // The room would run to cell 16 on a grid of 12. Cell 10 is the last one that still has
        // neighbours inside the grid on all sides.
        const glm::ivec2 c = Props().GetRandomFloorCellInRoom(*MuseumLeaf(8, 8, 9, 9), *m);
        EXPECT_TRUE(c.x >= 8 && c.x <= 10 && c.y >= 8 && c.y <= 10) << c.x << "," << c.y;
    }
}

TEST_F(PropsTest, SculptureStandsInTheMiddleOfAPoolRoomOnTheWater) {
    struct Case {
        std::vector<WaterAreaData> areas;
        int level;
        float y;
    };
    // In the first case the first area misses the centre and the second holds it. The figure
    // stands 1 below the water surface: 1.49 - 1 = 0.49 on level 1, and four lower on level 0.
    // With no area the cell's level counts: 2 * 4 - 1 = 7.
    for (const Case& c : std::vector<Case>{{{Area({0, 0}, {3, 3}, 0), Area({5, 8}, {7, 10}, 1)}, 1, 0.49f},
                                           {{Area({6, 9}, {6, 9}, 0)}, 0, -3.51f},
                                           {{}, 2, 7.0f}}) {
        gen->sculpturePrefabs.resize(3);
        auto m = Blank(20, 20);
        At(m->tileMap, *m, 6, 9) = kPool;
        At(m->levelMap, *m, 6, 9) = c.level;
        m->waterAreas = c.areas;
        auto pool = Leaf(2, 2, 10, 10);
        pool->roomType = RoomType::Pool;
        pool->room = engine::RectInt{4, 6, 5, 7};
        m->bspNodeList = {pool};
        // Left-over entries from before, which the placement has to throw away rather than add to.
        m->sculptures.resize(4);
        access->Reseed(6);
        Props().PlaceSculptures(*m);
        ASSERT_EQ(m->sculptures.size(), 1u);
        const SculptureData& s = m->sculptures[0];
        // A second generator with the same seed replays the draws. The template comes first and
        // the angle second; swapping them in the placement would break both checks.
        SeededRandom reference(6);
        EXPECT_EQ(s.prefabIndex, reference.Next(0, 3));
        EXPECT_NEAR(YawOf(s.rotation), 360.0f * static_cast<float>(reference.NextDouble()), 1e-3f);
        EXPECT_NEAR(s.rotation.x, 0.0f, 1e-6f);
        EXPECT_NEAR(s.rotation.z, 0.0f, 1e-6f);
        // The room's centre is cell (4 + 5 / 2, 6 + 7 / 2) = (6, 9), and a cell is 4 wide, hence
        // 24 and 36.
        EXPECT_NEAR(s.position.x, 24.0f, 1e-5f);
        EXPECT_NEAR(s.position.y, c.y, 1e-5f);
        EXPECT_NEAR(s.position.z, 36.0f, 1e-5f);
        EXPECT_EQ(s.scale, glm::vec3(1.5f));
        EXPECT_EQ(s.roomRect, pool->room);
        EXPECT_EQ(s.level, c.level);
    }
}

TEST_F(PropsTest, WaterSurfaceHeight) {
    auto m = Blank(10, 10);
    At(m->levelMap, *m, 5, 5) = 2;
    m->waterAreas = {Area({0, 0}, {2, 2}, 1), Area({0, 0}, {4, 4}, 0)};
    // Both areas hold (1, 1), so the order in the list decides. Cell (3, 3) is in the second
    // alone.
    EXPECT_NEAR(PropPlacement::GetWaterSurfaceY(*m, 1, 1), 1.49f, 1e-5f) << "the first area holding the cell counts";
    EXPECT_NEAR(PropPlacement::GetWaterSurfaceY(*m, 3, 3), -2.51f, 1e-5f);
    // No area holds this cell, so the result is its level times the cell size: 2 * 4.
    EXPECT_EQ(PropPlacement::GetWaterSurfaceY(*m, 5, 5), 8.0f);
}

TEST_F(PropsTest, OnlyTheFirstPoolRoomsWithPoolFloorAtTheirCentreGetSculptures) {
    gen->sculpturePrefabs.resize(2);
    gen->maxSculptures = 2;
    auto m = Blank(40, 10);
    for (int i = 0; i < 5; ++i) {
        auto leaf = Leaf(i * 8, 0, 8, 8);
        leaf->room = engine::RectInt{i * 8 + 1, 1, 5, 5};
        // Room 1 has the wrong type and room 2 no pool floor at its centre. Rooms 0 and 3 use up
        // the maximum of 2, so room 4 gets nothing although it would qualify.
        leaf->roomType = i == 1 ? RoomType::SliderPool : RoomType::Pool;
        m->bspNodeList.push_back(leaf);
        if (i != 2) At(m->tileMap, *m, i * 8 + 3, 3) = kPool;
    }
    access->Reseed(1);
    Props().PlaceSculptures(*m);
    ASSERT_EQ(m->sculptures.size(), 2u);
    EXPECT_EQ(m->sculptures[0].position.x, 12.0f);
    // Room 3 has its centre at column 24 + 1 + 5 / 2 = 27, and 27 * 4 = 108.
    EXPECT_EQ(m->sculptures[1].position.x, 108.0f);

    gen->sculpturePrefabs.clear();
    access->Reseed(1);
    Props().PlaceSculptures(*m);
    EXPECT_TRUE(m->sculptures.empty());
    // With no templates the old list is emptied without touching the random sequence.
    EXPECT_EQ(DrawsTakenSince(1), 0);
}

TEST_F(PropsTest, FloatRingsNeedPoolFloorOnAllFourSides) {
    struct Case {
        int w, h, rings;
    };
    // The number grows with the pool, 5 for the small grid, and stops at 20 for the two larger
    // ones.
    for (const Case& c : std::vector<Case>{{20, 20, 20}, {10, 10, 5}, {30, 30, 20}}) {
        gen->floatRingPrefabs.resize(3);
        auto m = Blank(c.w, c.h, TileType::PoolFloor);
        access->Reseed(4);
        Props().PlaceFloatRings(*m);
        EXPECT_EQ(static_cast<int>(m->floatRings.size()), c.rings) << c.w;
        for (const auto& r : m->floatRings) {
            EXPECT_TRUE(PropPlacement::IsSurroundedByPoolFloor(*m, r.cell.x, r.cell.y));
            EXPECT_TRUE(r.prefabIndex >= 0 && r.prefabIndex < 3);
            EXPECT_EQ(r.level, 0);
        }
    }
    auto narrow = Blank(20, 20, TileType::Floor);
    Paint(*narrow, 5, 0, 5, 19, TileType::PoolFloor);
    Props().PlaceFloatRings(*narrow);
    EXPECT_TRUE(narrow->floatRings.empty()) << "a pool one cell wide or at the edge has no ring";

    gen->floatRingPrefabs.clear();
    auto full = Blank(20, 20, TileType::PoolFloor);
    // Two old rings that must go even though there is no template to place new ones.
    full->floatRings.resize(2);
    Props().PlaceFloatRings(*full);
    EXPECT_TRUE(full->floatRings.empty());
}

TEST_F(PropsTest, BallsLieOnAnyPoolFloorCell) {
    gen->ballPrefabs.resize(PropTemplateCounts::balls);
    auto m = Blank(15, 15, TileType::Floor);
    // One row along the edge: no cell has pool floor on all sides, so rings could not lie here,
    // but balls can, one for each of the 15 cells.
    Paint(*m, 0, 0, 14, 0, TileType::PoolFloor);
    access->Reseed(9);
    Props().PlaceBalls(*m);
    EXPECT_EQ(m->balls.size(), 15u);
    for (const auto& b : m->balls) {
        EXPECT_EQ(b.cell.y, 0);
        EXPECT_TRUE(b.prefabIndex >= 0 && b.prefabIndex < PropTemplateCounts::balls);
    }
    gen->maxBalls = 4;
    Props().PlaceBalls(*m);
    // The second run replaces the first list; adding to it would give 19.
    EXPECT_EQ(m->balls.size(), 4u);
    gen->ballPrefabs.clear();
    Props().PlaceBalls(*m);
    EXPECT_TRUE(m->balls.empty());
}

TEST_F(PropsTest, CeilingDividersHangOnSharedEdgesOneCellPerLevel) {
    auto m = Blank(4, 4);
    At(m->levelMap, *m, 1, 2) = 1;
    At(m->levelMap, *m, 2, 2) = 3;
    // The levels differ by 2, so two panels hang one above the other. Each is 4 high, so centres
    // at 18 and 22 cover 16 to 24 without a gap. The panel sits on the shared edge, 2 * 4 = 8, and
    // in the middle of the cell along the other axis, 2 * 4 + 2 = 10.
    CeilingDividers::CheckCeilingDivider(*m, 1, 2, 2, 2, Direction::East);
    ASSERT_EQ(m->ceilingDividers.size(), 2u);
    EXPECT_EQ(m->ceilingDividers[0].position, glm::vec3(8.0f, 18.0f, 10.0f));
    EXPECT_EQ(m->ceilingDividers[1].position, glm::vec3(8.0f, 22.0f, 10.0f));
    EXPECT_EQ(m->ceilingDividers[0].scale, glm::vec3(0.1f, 4.0f, 4.0f));
    EXPECT_EQ(m->ceilingDividers[0].direction, Direction::East);
    EXPECT_EQ(m->ceilingDividers[0].prefabIndex, 0);

    m->ceilingDividers.clear();
    At(m->levelMap, *m, 1, 3) = 4;
    // For a northern neighbour the thin side turns to z: the edge is at 3 * 4 = 12 and the middle
    // at 1 * 4 + 2 = 6. Levels 1 and 4 give three panels.
    CeilingDividers::CheckCeilingDivider(*m, 1, 2, 1, 3, Direction::North);
    ASSERT_EQ(m->ceilingDividers.size(), 3u);
    EXPECT_EQ(m->ceilingDividers[2].position, glm::vec3(6.0f, 26.0f, 12.0f));
    EXPECT_EQ(m->ceilingDividers[2].scale, glm::vec3(4.0f, 4.0f, 0.1f));

    m->ceilingDividers.clear();
    // No panel arises between cells of equal level, nor, in the next call, towards a neighbour off
    // the grid.
    CeilingDividers::CheckCeilingDivider(*m, 0, 0, 1, 0, Direction::East);
    CeilingDividers::CheckCeilingDivider(*m, 3, 2, 4, 2, Direction::East);
    EXPECT_TRUE(m->ceilingDividers.empty());

    // The whole map visits each shared edge once. Visiting it from both cells would double the
    // total to 48.
    CeilingDividers::CreateCeilingDividers(*m);
    // Pairs: (1,2)-(2,2) 2 panels, (0,2)-(1,2) 1, (1,1)-(1,2) 1, (1,2)-(1,3) 3,
    // (2,2)-(3,2) 3, (2,1)-(2,2) 3, (2,2)-(2,3) 3, (0,3)-(1,3) 4, (1,3)-(2,3) 4.
    EXPECT_EQ(m->ceilingDividers.size(), 24u);
}

TEST_F(PropsTest, RandomTurnIsAboutTheVerticalAxisOnly) {
    access->Reseed(12);
    const glm::quat q = Props().RandYRotation();
    // One draw between 0 and 1 is stretched to a full turn of 360 degrees.
    EXPECT_NEAR(YawOf(q), 360.0f * static_cast<float>(SeededRandom(12).NextDouble()), 1e-3f);
    EXPECT_NEAR(q.x, 0.0f, 1e-6f);
    EXPECT_NEAR(q.z, 0.0f, 1e-6f);
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
}
