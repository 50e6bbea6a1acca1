/*
 * Pins down the grid arithmetic of MapUtil: flat indices, cells, world positions, floor levels and
 * directions. Most tests walk a table of inputs with expected results and print the input on
 * failure; others check that paired conversions undo each other. Some inputs lie off the grid on
 * purpose, to hold the results there steady too.
 */
#include "Scripts/MapModel/MapUtil.h"

#include <gtest/gtest.h>

#include "Support/LogCapture.h"
#include "engine/core/Log.h"

namespace {

// The index runs along x first: cell (3, 2) at width 40 is 2 * 40 + 3 = 83, and (6, 4) at width 7
// is 34.
TEST(MapUtilIndex, IndexAndCellAreInverse) {
    struct Case {
        int x, z, width, index;
    };
    const Case cases[] = {{3, 2, 40, 83}, {0, 0, 40, 0}, {39, 0, 40, 39}, {0, 1, 40, 40}, {6, 4, 7, 34}};
    for (const Case& c : cases) {
        EXPECT_EQ(MapUtil::ToIndex(c.x, c.z, c.width), c.index);
        EXPECT_EQ(MapUtil::ToCell(c.index, c.width), glm::ivec2(c.x, c.z)) << "index " << c.index;
    }
}

// Integer division and remainder both truncate toward zero, so -41 at width 40 gives row -1 and
// column -1, not row -2 and column 39. In the last check x -1 in row 2 gives 79, which is also the
// index of cell (39, 1).
TEST(MapUtilIndex, NegativeIndexTruncatesTowardZero) {
    EXPECT_EQ(MapUtil::ToCell(-1, 40), glm::ivec2(-1, 0));
    EXPECT_EQ(MapUtil::ToCell(-41, 40), glm::ivec2(-1, -1));
    EXPECT_EQ(MapUtil::ToIndex(-1, 2, 40), 79);  // no range test
}

// A width of 0 cannot be divided by, so the result is cell (0, 0) with an error logged.
TEST(MapUtilIndex, NonPositiveWidthIsAnError) {
    const LogCapture capturedLog;
    EXPECT_EQ(MapUtil::ToCell(83, 0), glm::ivec2(0, 0));
    EXPECT_TRUE(engine::Debug::Contains("width", engine::LogLevel::Error));
}

TEST(MapUtilInRange, ExcludesTheFarEdgesAndNegatives) {
    struct Case {
        int x, z;
        bool inside;
    };
    const Case cases[] = {{0, 0, true},   {9, 4, true},   {10, 0, false}, {0, 5, false},
                          {-1, 0, false}, {0, -1, false}, {10, 5, false}, {-1, -1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(MapUtil::InRange(c.x, c.z, 10, 5), c.inside) << "(" << c.x << ", " << c.z << ")";
    }
}

// The level is scaled by the cell size just as x and z are: level 1 at size 4 is height 4.
TEST(MapUtilCellToWorld, ScalesEachAxisByCellSize) {
    EXPECT_EQ(MapUtil::CellToWorld(2, 5, 1, 4), glm::vec3(8, 4, 20));
    EXPECT_EQ(MapUtil::CellToWorld(glm::ivec2(2, 5), 1, 4), glm::vec3(8, 4, 20));
    EXPECT_EQ(MapUtil::CellToWorld(-1, 3, -2, 3), glm::vec3(-3, -6, 9));
}

// At size 3, 4.5 is 1.5 floors and goes to 2, while 7.5 is 2.5 floors and also goes to 2; rounding
// halves away from zero would give 3.
TEST(MapUtilWorldToLevel, RoundsToTheNearestFloorHalvesToEven) {
    struct Case {
        float y;
        int level;
    };
    const Case cases[] = {{4.4f, 1}, {4.5f, 2}, {7.5f, 2}, {1.5f, 0}, {10.5f, 4},
                          {-1.5f, 0}, {-4.5f, -2}, {0, 0}, {-1.6f, -1}, {299.9f, 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(MapUtil::WorldToLevel(c.y, 3), c.level) << "y " << c.y;
    }
}

// A cell reaches half a cell size to each side of its anchor: 5.9 / 4 = 1.475 gives 1, and 10.1 /
// 4 = 2.525 gives 3.
TEST(MapUtilWorldToCell, RoundsEachAxisAndIgnoresHeight) {
    struct Case {
        glm::vec3 position;
        int cellSize;
        glm::ivec2 cell;
    };
    const Case cases[] = {
        {{-1.5f, 0, 1.4f}, 3, {0, 0}},   {{6, 0, 10}, 4, {2, 2}},    {{5.9f, 0, 10.1f}, 4, {1, 3}},
        {{6, 100, 2}, 4, {2, 0}},        {{-6, -50, -10}, 4, {-2, -2}}, {{119.9f, 0, 0.1f}, 3, {40, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapUtil::WorldToCell(c.position, c.cellSize), c.cell)
            << "(" << c.position.x << ", " << c.position.y << ", " << c.position.z << ") size " << c.cellSize;
    }
}

TEST(MapUtilWorldToCell, CellAnchorsMapBackToTheirCell) {
    for (int z = -3; z < 6; ++z) {
        for (int x = -3; x < 6; ++x) {
            const glm::vec3 anchor = MapUtil::CellToWorld(x, z, 2, 3);
            EXPECT_EQ(MapUtil::WorldToCell(anchor, 3), glm::ivec2(x, z));
            EXPECT_EQ(MapUtil::WorldToLevel(anchor.y, 3), 2);
        }
    }
}

// The step (3, 9, -3) ties on x and z, so z wins and keeps its sign. A z difference of 0 counts as
// positive, which is why equal points give (0, 0, 1).
TEST(MapUtilGetGridDir, StepsAlongTheDominantAxisTiesToZ) {
    struct Case {
        glm::vec3 from, to, expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {3, 9, -3}, {0, 0, -1}},  // equal magnitudes, height ignored
        {{1, 2, 3}, {1, 2, 3}, {0, 0, 1}},    // equal points
        {{0, 0, 0}, {2, 0, 1}, {1, 0, 0}},
        {{0, 0, 0}, {-2, 0, 1}, {-1, 0, 0}},
        {{5, 0, 5}, {5, -7, 9}, {0, 0, 1}},
        {{0, 0, 0}, {-1, 0, 1}, {0, 0, 1}},
        {{0, 0, 0}, {-0.5f, 0, -0.4f}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapUtil::GetGridDir(c.from, c.to), c.expected)
            << "to (" << c.to.x << ", " << c.to.y << ", " << c.to.z << ")";
    }
}

// The values 7, 9 and -1 name no direction: they give a zero offset, and North as the opposite.
TEST(MapUtilDirections, OffsetsAndOpposites) {
    struct Case {
        int direction;
        glm::ivec2 offset;
        Direction opposite;
    };
    const Case cases[] = {
        {0, {0, 1}, Direction::South}, {1, {0, -1}, Direction::North}, {2, {1, 0}, Direction::West},
        {3, {-1, 0}, Direction::East}, {7, {0, 0}, Direction::North},  {9, {0, 0}, Direction::North},
        {-1, {0, 0}, Direction::North},
    };
    for (const Case& c : cases) {
        const auto dir = static_cast<Direction>(c.direction);
        EXPECT_EQ(MapUtil::DirectionToOffset(dir), c.offset) << "direction " << c.direction;
        EXPECT_EQ(MapUtil::OppositeDirection(dir), c.opposite) << "direction " << c.direction;
    }
}

TEST(MapUtilDirections, OppositeStepUndoesAStep) {
    for (Direction dir : {Direction::North, Direction::South, Direction::East, Direction::West}) {
        EXPECT_EQ(MapUtil::DirectionToOffset(dir) + MapUtil::DirectionToOffset(MapUtil::OppositeDirection(dir)),
                  glm::ivec2(0, 0));
    }
}

// North is also the answer for no flag, for combined flags such as 3 and for the bit 16, so
// getting North does not prove that flag 1 was set.
TEST(MapUtilDirections, OnlySingleSideFlagsHaveTheirOwnDirection) {
    struct Case {
        int flags;
        Direction direction;
    };
    const Case cases[] = {
        {1, Direction::North}, {2, Direction::South}, {4, Direction::East}, {8, Direction::West},
        {0, Direction::North}, {3, Direction::North}, {5, Direction::North}, {12, Direction::North},
        {15, Direction::North}, {16, Direction::North}, {-1, Direction::North},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapUtil::EdgeToDirection(static_cast<EdgeFlags>(c.flags)), c.direction) << "flags " << c.flags;
    }
}

}  // namespace
