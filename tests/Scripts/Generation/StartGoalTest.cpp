/*
 * Pins down how a map gets its start and goal: safe cells are collected, the one nearest the grid
 * centre becomes the start, a breadth-first search spreads from it, and the best-scoring safe cell
 * it reaches becomes the goal. The tests paint small grids and compare exact cell lists, so
 * visiting order and tie-breaking are part of what is fixed here. The later tests take the search,
 * the walkability checks and the path restoring one at a time.
 */
#include <gtest/gtest.h>

#include "Support/GeneratorTest.h"

namespace {

// Plain ints, because the grids store tile codes as ints; the values have to stay equal to those
// the search reads.
constexpr int kFloor = 1, kWall = 2, kPillar = 3, kPool = 4;

}  // namespace

class StartGoalTest : public GeneratorTest {};

TEST_F(StartGoalTest, StartIsTheSafeCellNearestTheCentreFirstInXMajorOrder) {
    // Both widths must give the centre (10, 10). There the two candidates tie, at offsets (5, 2)
    // and (2, 5), and the smaller x wins. A centre of 10.5 for width 21 would favour (12, 5)
    // instead.
    for (int w : {20, 21}) {
        auto m = Blank(w, 20, TileType::Wall);
        // Paint includes both corners, so this is a 3 x 3 patch with a single safe cell, its
        // middle.
        Paint(*m, 4, 11, 6, 13, TileType::Floor);
        Paint(*m, 11, 4, 13, 6, TileType::Floor);
        EXPECT_EQ(StartGoalSearch::CollectSafeStartGoalCells(*m), (std::vector<glm::ivec2>{{5, 12}, {12, 5}}));
        engine::Debug::Clear();
        StartGoalSearch::SetStartAndGoal(*m);
        EXPECT_EQ(m->startCell, glm::ivec2(5, 12)) << "width " << w;
        EXPECT_EQ(m->goalCell, glm::ivec2(5, 12)) << "no other safe cell is reachable";
        // The search covers the whole patch, not just its safe cell, while the walls keep it from
        // the other patch.
        EXPECT_EQ(m->debugReachableCells.size(), 9u);
        EXPECT_EQ(m->debugPathCells, (std::vector<glm::ivec2>{{5, 12}}));
        EXPECT_TRUE(engine::Debug::Contains("Start=(5, 12), Goal=(5, 12), BfsDistance=0, PathCount=1",
                                            engine::LogLevel::Info));
    }
}

TEST_F(StartGoalTest, WithoutSafeCellsStartAndGoalFallBackToTheMiddle) {
    // At -1 the map is all wall; at 1 it has a floor patch whose middle, x = 2, is too near the
    // border to be a candidate.
    for (int edgeX : {-1, 1}) {
        auto m = Blank(20, 16, TileType::Wall);
        if (edgeX > 0) Paint(*m, edgeX, 5, edgeX + 2, 7, TileType::Floor);  // its centre lies two cells in
        // Marker values: the fallback must leave both debug lists as they were.
        m->debugReachableCells = {{1, 1}};
        m->debugPathCells = {{2, 2}};
        engine::Debug::Clear();
        StartGoalSearch::SetStartAndGoal(*m);
        EXPECT_TRUE(engine::Debug::Contains("No safe start candidates found.", engine::LogLevel::Warning));
        EXPECT_EQ(m->startCell, glm::ivec2(10, 8));
        EXPECT_EQ(m->goalCell, glm::ivec2(10, 8));
        EXPECT_EQ(m->debugReachableCells, (std::vector<glm::ivec2>{{1, 1}}));
        EXPECT_EQ(m->debugPathCells, (std::vector<glm::ivec2>{{2, 2}}));
    }
    // Candidates keep three cells clear of every border. A width of 6 leaves no column for that,
    // and 7 x 7 leaves only (3, 3).
    EXPECT_TRUE(StartGoalSearch::CollectSafeStartGoalCells(*Blank(6, 30, TileType::Floor)).empty());
    EXPECT_EQ(StartGoalSearch::CollectSafeStartGoalCells(*Blank(7, 7, TileType::Floor)),
              (std::vector<glm::ivec2>{{3, 3}}));
}

TEST_F(StartGoalTest, GoalScoresDistancePlusFiftyForAnotherLevel) {
    // A strip three rows high from x = 50 to lastX along z = 5..7; the start
    // is at the grid centre (65, 6); a raised 3 x 3 landing sits ten steps
    // west of it, so its centre scores 60.
    struct Case {
        int lastX;
        glm::ivec2 goal;
        int distance;
    };
    // The outermost safe cell lies one short of lastX. At 125 it scores 59 and loses to the
    // landing's 10 + 50 = 60; at 126 it ties at 60 and the landing, met first in x order, stays;
    // at 127 it wins with 61.
    for (const Case& c : std::vector<Case>{{125, {55, 6}, 10}, {126, {55, 6}, 10}, {127, {126, 6}, 61}}) {
        auto m = Blank(130, 13, TileType::Wall);
        Paint(*m, 50, 5, c.lastX, 7, TileType::Floor);
        Paint(*m, 54, 5, 56, 7, TileType::Floor, 1);
        engine::Debug::Clear();
        StartGoalSearch::SetStartAndGoal(*m);
        EXPECT_EQ(m->startCell, glm::ivec2(65, 6));
        EXPECT_EQ(m->goalCell, c.goal) << "strip to " << c.lastX;
        // The path holds both its ends, hence one cell more than the distance.
        ASSERT_EQ(m->debugPathCells.size(), static_cast<std::size_t>(c.distance + 1));
        EXPECT_EQ(m->debugPathCells.front(), m->startCell);
        EXPECT_EQ(m->debugPathCells.back(), m->goalCell);
        EXPECT_TRUE(engine::Debug::Contains("BfsDistance=" + std::to_string(c.distance), engine::LogLevel::Info));
    }
}

TEST_F(StartGoalTest, SearchOrderAndDistances) {
    auto m = Blank(3, 3, TileType::Floor);
    const BfsResult r = StartGoalSearch::FindReachableCellsWithPath(*m, {1, 1});
    // Neighbours are tried in the order +x, -x, +y, -y, and cells are listed as they are first
    // reached: the four sides, then the corners found from (2, 1) and (0, 1).
    EXPECT_EQ(r.reachableCells,
              (std::vector<glm::ivec2>{{1, 1}, {2, 1}, {0, 1}, {1, 2}, {1, 0}, {2, 2}, {2, 0}, {0, 2}, {0, 0}}));
    EXPECT_EQ(r.distance.at(glm::ivec2(0, 0)), 2);
    // The start is its own parent, which marks where a path ends.
    EXPECT_EQ(r.parent.at(glm::ivec2(1, 1)), glm::ivec2(1, 1));
    // Both (2, 1) and (1, 2) touch this corner; the one expanded first stays its parent.
    EXPECT_EQ(r.parent.at(glm::ivec2(2, 2)), glm::ivec2(2, 1));
    EXPECT_EQ(StartGoalSearch::RestorePath({1, 1}, {0, 0}, r.parent),
              (std::vector<glm::ivec2>{{1, 1}, {0, 1}, {0, 0}}));
}

TEST_F(StartGoalTest, LevelsDoNotSeparateWalkableNeighbours) {
    auto m = Blank(2, 1, TileType::Floor);
    // A jump of three levels between neighbours still counts as one step, since the search asks
    // only whether a cell is walkable.
    m->levelMap = {0, 3};
    const BfsResult r = StartGoalSearch::FindReachableCellsWithPath(*m, {0, 0});
    EXPECT_EQ(r.distance.at(glm::ivec2(1, 0)), 1);
}

TEST_F(StartGoalTest, WalledInStartReachesOnlyItself) {
    auto m = Blank(5, 5, TileType::Wall);
    At(m->tileMap, *m, 2, 2) = kFloor;
    // A pillar has to stop the search just as the walls do. The start is listed even though
    // nothing can be reached from it.
    At(m->tileMap, *m, 3, 2) = kPillar;
    const BfsResult r = StartGoalSearch::FindReachableCellsWithPath(*m, {2, 2});
    EXPECT_EQ(r.reachableCells, (std::vector<glm::ivec2>{{2, 2}}));
    EXPECT_EQ(r.distance.size(), 1u);
}

TEST_F(StartGoalTest, WalkabilityByTileShapeAndMarks) {
    struct Case {
        int tile, shape;
        bool walkable;
    };
    std::vector<Case> cases;
    // On floor, the flat shape 0 and the stair codes 1 to 4 and 11 to 14 carry the search; every
    // other code blocks it, -1 included.
    for (int shape : {0, 1, 2, 3, 4, 11, 12, 13, 14}) cases.push_back({kFloor, shape, true});
    for (int shape : {5, 6, 7, 8, 9, 10, 15, -1}) cases.push_back({kFloor, shape, false});
    cases.push_back({kPool, 0, true});
    cases.push_back({kPool, 2, true});
    for (int tile : {0, kWall, kPillar, 5, 6, 7}) cases.push_back({tile, 0, false});
    for (const Case& c : cases) {
        auto m = Blank(3, 3);
        At(m->tileMap, *m, 1, 1) = c.tile;
        At(m->shapeMap, *m, 1, 1) = c.shape;
        EXPECT_EQ(StartGoalSearch::IsWalkableForPath(*m, 1, 1), c.walkable)
            << "tile " << c.tile << " shape " << c.shape;
        // Shape 0 is walkable without being a stair, so the two answers differ there.
        const bool stairCode = (c.shape >= 1 && c.shape <= 4) || (c.shape >= 11 && c.shape <= 14);
        EXPECT_EQ(StartGoalSearch::IsStairShape(static_cast<ShapeType>(c.shape)), stairCode);
    }
    auto marked = Blank(3, 3, TileType::Floor);
    // Any of these non-zero marks closes a cell, even on flat floor.
    At(marked->holeMap, *marked, 0, 0) = 4;
    At(marked->slideMap, *marked, 1, 0) = 1;
    EXPECT_FALSE(StartGoalSearch::IsWalkableForPath(*marked, 0, 0));
    EXPECT_FALSE(StartGoalSearch::IsWalkableForPath(*marked, 1, 0));
    EXPECT_FALSE(StartGoalSearch::IsFlatNormalFloor(*marked, 0, 0));
    EXPECT_FALSE(StartGoalSearch::IsWalkableForPath(*marked, 3, 0));
    marked->holeMap.clear();
    marked->slideMap.clear();
    EXPECT_TRUE(StartGoalSearch::IsWalkableForPath(*marked, 0, 0)) << "absent mark grids block nothing";
    EXPECT_TRUE(StartGoalSearch::IsFlatNormalFloor(*marked, 1, 0));
}

TEST_F(StartGoalTest, OnlyFlatFloorOutsidePoolRoomsCanHoldStartOrGoal) {
    // Room types 1 to 3 count as pool rooms. IsSafeStartGoalCell accepts the middle of a 3 x 3
    // map, so the border margin is applied when candidates are collected, not here.
    for (int type = 0; type <= 7; ++type) {
        auto m = Blank(3, 3, TileType::Floor);
        std::fill(m->roomTypeMap.begin(), m->roomTypeMap.end(), type);
        const bool pool = type >= 1 && type <= 3;
        EXPECT_EQ(StartGoalSearch::IsFlatNormalFloor(*m, 1, 1), !pool) << type;
        EXPECT_EQ(StartGoalSearch::IsSafeStartGoalCell(*m, 1, 1), !pool) << type;
    }
    auto m = Blank(5, 5, TileType::Floor);
    // The stair at (2, 2) lies in the 3 x 3 blocks around both (1, 1) and (3, 3), which spoils
    // both.
    At(m->shapeMap, *m, 2, 2) = 1;
    EXPECT_FALSE(StartGoalSearch::IsFlatNormalFloor(*m, 2, 2)) << "a stair carries the search but holds no start";
    EXPECT_FALSE(StartGoalSearch::IsSafeStartGoalCell(*m, 1, 1));
    EXPECT_FALSE(StartGoalSearch::IsSafeStartGoalCell(*m, 3, 3));
    At(m->shapeMap, *m, 2, 2) = 0;
    // The block around (2, 2) includes the raised cell; the one around (1, 1) ends at (2, 2) and
    // stays level.
    At(m->levelMap, *m, 3, 3) = 1;
    EXPECT_FALSE(StartGoalSearch::IsSafeStartGoalCell(*m, 2, 2)) << "the whole block shares one level";
    EXPECT_TRUE(StartGoalSearch::IsSafeStartGoalCell(*m, 1, 1));
    EXPECT_FALSE(StartGoalSearch::IsSafeStartGoalCell(*m, 0, 0)) << "its block reaches off the grid";
}

TEST_F(StartGoalTest, RestorePathEdgeCases) {
    StartGoalSearch::CellParents parents{{{0, 0}, {0, 0}}, {{1, 0}, {0, 0}}};
    // A goal that was never reached has no parent and gives an empty path, not one holding the
    // goal alone.
    EXPECT_TRUE(StartGoalSearch::RestorePath({0, 0}, {5, 5}, parents).empty());
    EXPECT_EQ(StartGoalSearch::RestorePath({0, 0}, {0, 0}, parents), (std::vector<glm::ivec2>{{0, 0}}));
    EXPECT_EQ(StartGoalSearch::RestorePath({0, 0}, {1, 0}, parents), (std::vector<glm::ivec2>{{0, 0}, {1, 0}}));
    // The chain stops at (1, 0), which has no parent, before it gets to the start.
    StartGoalSearch::CellParents broken{{{2, 0}, {1, 0}}};
    EXPECT_TRUE(StartGoalSearch::RestorePath({0, 0}, {2, 0}, broken).empty());
    // Two cells that name each other as parent would keep the walk going forever unless it notices
    // the loop.
    StartGoalSearch::CellParents loop{{{2, 0}, {1, 0}}, {{1, 0}, {2, 0}}};
    EXPECT_TRUE(StartGoalSearch::RestorePath({0, 0}, {2, 0}, loop).empty());
}

TEST_F(StartGoalTest, HelpersWithoutACurrentCaller) {
    auto m = Blank(4, 3);
    EXPECT_EQ(StartGoalSearch::ClampCell({-3, 50}, *m), glm::ivec2(0, 2));
    EXPECT_EQ(StartGoalSearch::ClampCell({2, 1}, *m), glm::ivec2(2, 1));
    // Row by row, four cells each: the wall is (1, 0) and the pool cell (2, 1).
    m->tileMap = {kFloor, kWall, kFloor, kFloor, kFloor, kFloor, kPool, kFloor, kFloor, kFloor, kFloor, kFloor};
    At(m->levelMap, *m, 3, 0) = 1;
    At(m->shapeMap, *m, 0, 1) = 3;
    // The list leaves out the wall, the pool cell and the raised (3, 0), but keeps the stair at
    // (0, 1). IsWalkableForPath, by contrast, accepts pool tiles.
    EXPECT_EQ(StartGoalSearch::GetWalkableCells(*m),
              (std::vector<glm::ivec2>{{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 0}, {2, 2}, {3, 1}, {3, 2}}));
    EXPECT_EQ(StartGoalSearch::ManhattanDistance({1, 2}, {-2, 6}), 7);
    // The first three cells all lie two steps away by Manhattan distance, and the first of them
    // wins. With no cells to choose from, the start itself comes back.
    EXPECT_EQ(StartGoalSearch::FindFarthestCell({0, 0}, {{1, 1}, {2, 0}, {0, 2}, {1, 0}}), glm::ivec2(1, 1));
    EXPECT_EQ(StartGoalSearch::FindFarthestCell({4, 4}, {}), glm::ivec2(4, 4));
}
