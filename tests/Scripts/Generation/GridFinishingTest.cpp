/*
 * Checks the passes that finish a pool map's grids: floor, levels, walls, stairs, pillars and
 * water. A test builds a small map, writes its tile, level and shape grids, calls one
 * GridFinishing pass that changes the map in place, and reads the cells back. The grids are flat
 * vectors indexed x + z * width, so in a literal list x runs first, East is the next entry and
 * North the entry one width later. Several expected values depend on the order in which a pass
 * visits cells, because later cells see what earlier ones wrote. The log is shared state, read by
 * substring.
 */
#include <gtest/gtest.h>

#include "Support/GeneratorTest.h"

namespace {

// The grids hold plain ints, so these must equal the TileType values: maps filled with
// TileType::PoolFloor are compared with kPool.
constexpr int kEmpty = 0, kFloor = 1, kWall = 2, kPillar = 3, kPool = 4;

std::vector<int> Levels(const PoolMapData& m) { return m.levelMap; }

void SetLevels(PoolMapData& m, const std::vector<int>& levels) { m.levelMap = levels; }

// Keeps the corners and drops height and level, so one vector comparison checks both the
// rectangles and their order.
std::vector<std::pair<glm::ivec2, glm::ivec2>> Areas(const PoolMapData& m) {
    std::vector<std::pair<glm::ivec2, glm::ivec2>> out;
    for (const auto& a : m.waterAreas) out.emplace_back(a.minCell, a.maxCell);
    return out;
}

}  // namespace

class GridFinishingTest : public GeneratorTest {};

TEST_F(GridFinishingTest, RoomTilesLevelWholePartitionsAndFloorTheirRooms) {
    auto m = Blank(30, 12);
    auto normal = Leaf(0, 0, 10, 12), pool = Leaf(10, 0, 4, 12), large = Leaf(14, 0, 16, 12);
    normal->level = 1;
    normal->room = engine::RectInt{2, 2, 10, 4};  // reaches into the pool partition
    pool->roomType = RoomType::Pool;
    pool->level = 2;
    pool->room = engine::RectInt{11, 3, 2, 3};
    large->roomType = RoomType::LargePool;
    large->level = 3;
    large->room = engine::RectInt{15, 1, 2, 2};
    Paint(*m, 14, 0, 14, 11, TileType::Floor);  // a corridor through the large pool's partition
    // A leftover shape under the pool's room, which flooring must reset to 0.
    At(m->shapeMap, *m, 11, 3) = 5;
    // The normal leaf comes before the pool in the tree. Their rooms share (11, 3), so swapping
    // the two would leave kFloor there.
    GridFinishing::ApplyRoomTiles(Inner(Inner(normal, pool), large), *m);

    EXPECT_EQ(Get(m->levelMap, *m, 0, 0), 1);
    EXPECT_EQ(Get(m->levelMap, *m, 13, 11), 2);
    EXPECT_EQ(Get(m->levelMap, *m, 29, 11), 3);
    EXPECT_EQ(Get(m->tileMap, *m, 2, 2), kFloor);
    EXPECT_EQ(Get(m->tileMap, *m, 10, 2), kFloor) << "the room of the normal leaf reaches past its partition";
    EXPECT_EQ(Get(m->tileMap, *m, 11, 3), kPool) << "the later leaf decides overlapping cells";
    EXPECT_EQ(Get(m->shapeMap, *m, 11, 3), 0);
    EXPECT_EQ(Get(m->tileMap, *m, 0, 0), kEmpty);
    // The large pool floors its area (16 x 12 -> (16, 1, 12, 10)), not its room.
    EXPECT_EQ(Get(m->tileMap, *m, 16, 1), kPool);
    // Last cell of the area: 16 + 12 - 1 = 27 and 1 + 10 - 1 = 10. The next check, at x 28, is the
    // first cell outside.
    EXPECT_EQ(Get(m->tileMap, *m, 27, 10), kPool);
    EXPECT_EQ(Get(m->tileMap, *m, 28, 10), kEmpty);
    EXPECT_EQ(Get(m->tileMap, *m, 15, 0), kEmpty);
    EXPECT_EQ(Get(m->tileMap, *m, 14, 5), kFloor) << "a corridor outside the area stays floor";
}

TEST_F(GridFinishingTest, NeighbourLevelTakesTheFirstNonZeroInEastWestNorthSouthOrder) {
    auto m = Blank(3, 3);
    // In a 3 x 3 grid (1, 1) is index 4, so East is index 5, West 3, North 7 and South 1. The
    // nearest level in that order wins, not the highest. Neighbours off the grid are skipped, as
    // the corner cell (0, 0) shows by returning 0.
    SetLevels(*m, {0, 0, 0, 2, 0, 1, 0, 0, 0});  // West of (1, 1) is 2, East is 1
    EXPECT_EQ(GridFinishing::GetNeighborLevel(1, 1, *m), 1);
    SetLevels(*m, {0, 0, 0, 0, 0, 0, 3, 0, 0});  // (0, 1): East 0, North 3
    EXPECT_EQ(GridFinishing::GetNeighborLevel(0, 1, *m), 3);
    SetLevels(*m, {0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(GridFinishing::GetNeighborLevel(0, 0, *m), 0);
    SetLevels(*m, {0, 4, 0, 0, 0, 0, 0, 0, 0});  // (1, 1): only South is set
    EXPECT_EQ(GridFinishing::GetNeighborLevel(1, 1, *m), 4);
}

TEST_F(GridFinishingTest, ZeroCellsTakeNeighbourLevelsSpreadingEastAndNorthOnly) {
    struct Case {
        int w, h;
        std::vector<int> before, after;
    };
    // The results fit one ascending pass that writes in place. In {0, 2, 0, 0} the first cell
    // takes 2 from its East, the third takes 2 from its West, and the fourth takes the 2 just
    // written to the third. In {0, 0, 3} the first cell is visited while its neighbour is still 0,
    // so it stays 0.
    for (const Case& c : std::vector<Case>{{4, 1, {0, 2, 0, 0}, {2, 2, 2, 2}},
                                           {3, 1, {0, 0, 3}, {0, 3, 3}},
                                           {1, 3, {0, 0, 3}, {0, 3, 3}},
                                           {3, 1, {0, 0, 0}, {0, 0, 0}},
                                           {2, 2, {0, 0, 0, 1}, {0, 1, 1, 1}}}) {
        auto m = Blank(c.w, c.h);
        SetLevels(*m, c.before);
        GridFinishing::FillIsolatedZeroCells(*m);
        EXPECT_EQ(Levels(*m), c.after);
    }
}

TEST_F(GridFinishingTest, PoolNeighboursOnDifferentLevelsGetAStairOnTheLowerCell) {
    struct Case {
        glm::ivec2 size;
        std::vector<int> levels;
        glm::ivec2 stairCell;
        ShapeType shape;
        int fixedCount;
    };
    // The lower cell of a pair becomes floor with a stair pointing at the higher one. Levels {1,
    // 0} put the stair on (1, 0) facing West; a gap of 2 takes the 2X shape; equal levels or a gap
    // of 3 change nothing. The stair cell (-1, -1) matches no cell, so there the whole map must
    // stay pool.
    for (const Case& c : std::vector<Case>{{{2, 1}, {0, 2}, {0, 0}, ShapeType::StairEast2X, 1},
                                           {{2, 1}, {1, 0}, {1, 0}, ShapeType::StairWest, 1},
                                           {{1, 2}, {2, 1}, {0, 1}, ShapeType::StairSouth, 1},
                                           {{1, 2}, {0, 2}, {0, 0}, ShapeType::StairNorth2X, 1},
                                           {{2, 1}, {0, 3}, {-1, -1}, ShapeType::Flat, 0},
                                           {{2, 1}, {2, 2}, {-1, -1}, ShapeType::Flat, 0}}) {
        auto m = Blank(c.size.x, c.size.y, TileType::PoolFloor);
        SetLevels(*m, c.levels);
        // A non-zero start value shows that the edge entry is cleared on the stair cell and
        // nowhere else.
        std::fill(m->edgeMap.begin(), m->edgeMap.end(), 15);
        // Without this, a message logged by an earlier case could satisfy the check below.
        engine::Debug::Clear();
        GridFinishing::FixAdjacentPoolLevelMismatchWithStairs(*m);
        for (int x = 0; x < c.size.x; ++x) {
            for (int z = 0; z < c.size.y; ++z) {
                const bool stair = glm::ivec2(x, z) == c.stairCell;
                EXPECT_EQ(Get(m->tileMap, *m, x, z), stair ? kFloor : kPool);
                EXPECT_EQ(Get(m->shapeMap, *m, x, z), stair ? static_cast<int>(c.shape) : 0);
                EXPECT_EQ(Get(m->edgeMap, *m, x, z), stair ? 0 : 15);
            }
        }
        EXPECT_TRUE(engine::Debug::Contains(
            "FixAdjacentPoolLevelMismatchWithStairs: fixed " + std::to_string(c.fixedCount) + " stairs",
            engine::LogLevel::Info));
    }
}

TEST_F(GridFinishingTest, ACellTurnedStairCanStillBeTheHigherCellOfItsNorthPair) {
    auto m = Blank(2, 2, TileType::PoolFloor);
    // The East pair 1 and 2 turns (0, 0) into a floor stair. It must still count as the higher
    // side of its North pair, 1 over 0, or (0, 1) would get no stair. The gaps 0 to 5 and 2 to 5
    // are too large, which leaves two stairs.
    SetLevels(*m, {1, 2, 0, 5});  // (0,0)=1, (1,0)=2, (0,1)=0, (1,1)=5
    GridFinishing::FixAdjacentPoolLevelMismatchWithStairs(*m);
    EXPECT_EQ(Get(m->shapeMap, *m, 0, 0), static_cast<int>(ShapeType::StairEast));
    EXPECT_EQ(Get(m->shapeMap, *m, 0, 1), static_cast<int>(ShapeType::StairSouth));
    EXPECT_EQ(Get(m->tileMap, *m, 1, 1), kPool) << "a difference of 3 or more gets no stair";
    EXPECT_TRUE(engine::Debug::Contains("fixed 2 stairs", engine::LogLevel::Info));

    auto once = Blank(2, 2, TileType::PoolFloor);
    // Both the East and the North neighbour are one level above (0, 0). The East pair sets the
    // shape and the North pair must not overwrite it.
    SetLevels(*once, {0, 1, 1, 1});
    GridFinishing::FixAdjacentPoolLevelMismatchWithStairs(*once);
    EXPECT_EQ(Get(once->shapeMap, *once, 0, 0), static_cast<int>(ShapeType::StairEast)) << "fixed once only";
}

TEST_F(GridFinishingTest, WaterRectanglesGrowAlongXThenNorthRowByRow) {
    struct Case {
        std::vector<glm::ivec2> pool;
        std::vector<glm::ivec2> raised;
        std::vector<std::pair<glm::ivec2, glm::ivec2>> areas;
    };
    // Cells are taken row by row; each free one starts a rectangle that widens East, then adds a
    // row to the North only if the full width is free pool on the same level. In the first case
    // the width is 2 and (1, 1) is missing, so (0, 1) becomes its own area. In the third, (1, 1)
    // is pool but on level 2, which splits it off. In the last, (1, 0) takes (1, 1) first, which
    // leaves (0, 1) and (2, 1) apart. Corners are inclusive.
    for (const Case& c : std::vector<Case>{
             {{{0, 0}, {1, 0}, {0, 1}}, {}, {{{0, 0}, {1, 0}}, {{0, 1}, {0, 1}}}},
             {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {}, {{{0, 0}, {1, 1}}}},
             {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {{1, 1}}, {{{0, 0}, {1, 0}}, {{0, 1}, {0, 1}}, {{1, 1}, {1, 1}}}},
             {{{1, 0}, {0, 1}, {1, 1}, {2, 1}}, {}, {{{1, 0}, {1, 1}}, {{0, 1}, {0, 1}}, {{2, 1}, {2, 1}}}},
         }) {
        auto m = Blank(3, 3);
        for (auto p : c.pool) At(m->tileMap, *m, p.x, p.y) = kPool;
        for (auto p : c.raised) At(m->levelMap, *m, p.x, p.y) = 2;
        // Stale entries, which the pass must replace and not append to.
        m->waterAreas.resize(5);
        GridFinishing::BuildWaterFromMaze(*m);
        EXPECT_EQ(Areas(*m), c.areas);
        for (const auto& a : m->waterAreas) {
            EXPECT_EQ(a.waterHeight, 3.0f);
            EXPECT_EQ(a.waterLevel, Get(m->levelMap, *m, a.minCell.x, a.minCell.y));
        }
    }
}

TEST_F(GridFinishingTest, OuterWallsKeepLevelsAndShapes) {
    auto m = Blank(5, 4, TileType::Floor);
    std::fill(m->levelMap.begin(), m->levelMap.end(), 2);
    // A shape on a border cell, where the pass does write the tile.
    At(m->shapeMap, *m, 0, 2) = 3;
    GridFinishing::BuildOuterWalls(*m);
    for (int x = 0; x < 5; ++x) {
        for (int z = 0; z < 4; ++z) {
            const bool border = x == 0 || z == 0 || x == 4 || z == 3;
            EXPECT_EQ(Get(m->tileMap, *m, x, z), border ? kWall : kFloor);
            EXPECT_EQ(Get(m->levelMap, *m, x, z), 2);
        }
    }
    EXPECT_EQ(Get(m->shapeMap, *m, 0, 2), 3);
}

// C and N are compared by level. If N is higher, C takes s1 for one level or s2 for two; if N is
// lower, N takes the reversed shape, so the stair still rises toward the higher cell. A shape
// already on C blocks the stair, while one on N is overwritten when going down. Two levels up also
// need floor on the far cell F.
TEST_F(GridFinishingTest, TryMakeStairCases) {
    struct Case {
        const char* name;
        int dx, dz;
        ShapeType s1, s2;
        int cLevel, nLevel;
        int nTile, fTile;
        int cShape, nShape;
        int cAfter, nAfter;
    };
    using S = ShapeType;
    const int n2 = static_cast<int>(S::StairNorth2X), e = static_cast<int>(S::StairEast),
              w = static_cast<int>(S::StairWest), s2 = static_cast<int>(S::StairSouth2X);
    for (const Case& c : std::vector<Case>{
             {"two up, far cell not floor", 0, 1, S::StairNorth, S::StairNorth2X, 1, 3, kFloor, kWall, 0, 0, 0, 0},
             {"two up, far cell floor", 0, 1, S::StairNorth, S::StairNorth2X, 1, 3, kFloor, kFloor, 0, 0, n2, 0},
             {"one up", 1, 0, S::StairEast, S::StairEast2X, 0, 1, kFloor, kWall, 0, 0, e, 0},
             {"one down replaces a stair", 1, 0, S::StairEast, S::StairEast2X, 2, 1, kFloor, kWall, 0, 1, 0, w},
             {"two down", 0, 1, S::StairNorth, S::StairNorth2X, 3, 1, kFloor, kFloor, 0, 0, 0, s2},
             {"three up", 1, 0, S::StairEast, S::StairEast2X, 0, 3, kFloor, kFloor, 0, 0, 0, 0},
             {"neighbour not floor", 1, 0, S::StairEast, S::StairEast2X, 0, 1, kPool, kFloor, 0, 0, 0, 0},
             {"cell already shaped", 1, 0, S::StairEast, S::StairEast2X, 0, 1, kFloor, kFloor, 4, 0, 4, 0},
             {"same level", 1, 0, S::StairEast, S::StairEast2X, 1, 1, kFloor, kFloor, 0, 0, 0, 0},
         }) {
        // C at (1, 1), N one step along (dx, dz), F two steps.
        auto m = Blank(4, 4, TileType::Floor);
        // With C at (1, 1), F reaches index 3 at most, so a 4 x 4 map holds all three cells.
        const glm::ivec2 cc(1, 1), nc(1 + c.dx, 1 + c.dz), fc(1 + 2 * c.dx, 1 + 2 * c.dz);
        At(m->levelMap, *m, cc.x, cc.y) = c.cLevel;
        At(m->levelMap, *m, nc.x, nc.y) = c.nLevel;
        // F shares N's level, so in the two-up cases only its tile decides.
        At(m->levelMap, *m, fc.x, fc.y) = c.nLevel;
        At(m->tileMap, *m, nc.x, nc.y) = c.nTile;
        At(m->tileMap, *m, fc.x, fc.y) = c.fTile;
        At(m->shapeMap, *m, cc.x, cc.y) = c.cShape;
        At(m->shapeMap, *m, nc.x, nc.y) = c.nShape;
        GridFinishing::TryMakeStair(*m, 1, 1, c.dx, c.dz, c.s1, c.s2);
        EXPECT_EQ(Get(m->shapeMap, *m, cc.x, cc.y), c.cAfter) << c.name;
        EXPECT_EQ(Get(m->shapeMap, *m, nc.x, nc.y), c.nAfter) << c.name;
        EXPECT_EQ(Get(m->tileMap, *m, cc.x, cc.y), kFloor) << c.name;
    }
    auto edge = Blank(2, 2, TileType::Floor);
    GridFinishing::TryMakeStair(*edge, 1, 1, 1, 0, ShapeType::StairEast, ShapeType::StairEast2X);  // N off the grid
    EXPECT_EQ(Get(edge->shapeMap, *edge, 1, 1), 0);
}

TEST_F(GridFinishingTest, StairsBetweenFloorsRiseTowardTheHigherCell) {
    auto m = Blank(3, 1, TileType::Floor);
    // The middle cell is the higher side of one pair and the lower side of the next, and still
    // gets its own stair. The top cell has nothing to rise to and stays flat.
    SetLevels(*m, {0, 1, 2});
    GridFinishing::PlaceStairsFromNodes(*m);
    const int e = static_cast<int>(ShapeType::StairEast);
    EXPECT_EQ(m->shapeMap, (std::vector<int>{e, e, 0}));
    EXPECT_EQ(m->levelMap, (std::vector<int>{0, 1, 2}));
}

TEST_F(GridFinishingTest, ShapeTables) {
    using S = ShapeType;
    // Shapes that are not stairs, including values such as 99, come back unchanged.
    const std::vector<std::pair<S, S>> reversed = {
        {S::StairNorth, S::StairSouth},     {S::StairSouth, S::StairNorth},     {S::StairEast, S::StairWest},
        {S::StairWest, S::StairEast},       {S::StairNorth2X, S::StairSouth2X}, {S::StairSouth2X, S::StairNorth2X},
        {S::StairEast2X, S::StairWest2X},   {S::StairWest2X, S::StairEast2X},   {S::Flat, S::Flat},
        {S::RampNorth, S::RampNorth},       {static_cast<S>(9), static_cast<S>(9)}, {static_cast<S>(99), static_cast<S>(99)}};
    for (const auto& [in, out] : reversed) EXPECT_EQ(GridFinishing::GetReversedShape(in), out) << static_cast<int>(in);

    struct Dir {
        int dx, dz, diff;
        S shape;
    };
    // Only a difference of exactly 2 gives the 2X shape; 3 falls back to the one-level stair, so
    // callers must rule out larger gaps themselves. A diagonal or zero step gives Flat.
    for (const Dir& d : std::vector<Dir>{{1, 0, 1, S::StairEast},   {1, 0, 2, S::StairEast2X},  {-1, 0, 1, S::StairWest},
                                         {-1, 0, 2, S::StairWest2X}, {0, 1, 1, S::StairNorth},   {0, 1, 2, S::StairNorth2X},
                                         {0, -1, 1, S::StairSouth},  {0, -1, 2, S::StairSouth2X}, {0, -1, 3, S::StairSouth},
                                         {1, 1, 1, S::Flat},         {0, 0, 2, S::Flat}}) {
        EXPECT_EQ(GridFinishing::GetStairShapeByDirection(d.dx, d.dz, d.diff), d.shape);
    }
}

TEST_F(GridFinishingTest, PillarsStandOnTheSpacingGridOfNormalFloor) {
    // With spacing 3 the candidates on each axis are 3, 6, 9, 12 and 15: 0 and 18 are left out
    // although both lie on the grid. That makes 5 x 5 = 25 cells. The museum room, the hole, the
    // slide and the pool tile block one each, leaving 21; the stair at (15, 3) blocks nothing.
    auto m = Blank(20, 20, TileType::Floor);
    At(m->roomTypeMap, *m, 3, 3) = static_cast<int>(RoomType::Museum);
    At(m->holeMap, *m, 6, 3) = 1;
    At(m->slideMap, *m, 9, 3) = 1;
    At(m->tileMap, *m, 12, 3) = kPool;
    At(m->shapeMap, *m, 15, 3) = static_cast<int>(ShapeType::StairEast);
    At(m->levelMap, *m, 15, 6) = 2;
    GridFinishing::PlacePillars(*m);
    int pillars = 0;
    for (int x = 0; x < 20; ++x) {
        for (int z = 0; z < 20; ++z) {
            if (Get(m->tileMap, *m, x, z) != kPillar) continue;
            ++pillars;
            EXPECT_TRUE(x % 3 == 0 && z % 3 == 0 && x >= 3 && x <= 15 && z >= 3 && z <= 15) << x << "," << z;
        }
    }
    EXPECT_EQ(pillars, 25 - 4);
    EXPECT_EQ(Get(m->shapeMap, *m, 15, 3), static_cast<int>(ShapeType::StairEast)) << "a stair keeps its shape";
    EXPECT_EQ(Get(m->tileMap, *m, 15, 3), kPillar);
    EXPECT_EQ(Get(m->levelMap, *m, 15, 6), 2);

    auto noMarks = Blank(8, 8, TileType::Floor);
    // Empty vectors stand for a map without marks, so the pass must not index into them.
    noMarks->holeMap.clear();
    noMarks->slideMap.clear();
    GridFinishing::PlaceGridPillars(*noMarks, 3);
    EXPECT_EQ(Get(noMarks->tileMap, *noMarks, 3, 3), kPillar) << "absent mark grids block nothing";

    GridFinishing::PlaceGridPillars(*noMarks, 0);
    EXPECT_TRUE(engine::Debug::Contains("spacing must be positive", engine::LogLevel::Error));
}

TEST_F(GridFinishingTest, EmptyCellsBecomeFlatWallsOnTheirNeighbourLevel) {
    auto m = Blank(3, 1);
    m->tileMap = {kFloor, kEmpty, kFloor};
    // The empty cell's own level 7 and shape 3 must not survive. Its East neighbour gives level 2
    // and is asked before West, which is 0 here.
    m->levelMap = {0, 7, 2};
    m->shapeMap = {0, 3, 0};
    GridFinishing::FillEmptyWithWalls(*m);
    EXPECT_EQ(m->tileMap, (std::vector<int>{kFloor, kWall, kFloor}));
    EXPECT_EQ(m->levelMap, (std::vector<int>{0, 2, 2}));
    EXPECT_EQ(m->shapeMap, (std::vector<int>{0, 0, 0}));

    auto lone = Blank(2, 1);
    lone->tileMap = {kEmpty, kFloor};
    lone->levelMap = {5, 0};
    GridFinishing::FillEmptyWithFloor(*lone);
    EXPECT_EQ(lone->tileMap, (std::vector<int>{kFloor, kFloor}));
    EXPECT_EQ(lone->levelMap, (std::vector<int>{0, 0})) << "no raised neighbour gives level 0";

    auto chain = Blank(3, 1);
    chain->tileMap = {kFloor, kEmpty, kEmpty};
    // The middle cell takes 4 from its West; the last one has only the middle cell beside it, so
    // it gets 4 only because that value is already written.
    chain->levelMap = {4, 0, 0};
    GridFinishing::FillEmptyWithWalls(*chain);
    EXPECT_EQ(chain->levelMap, (std::vector<int>{4, 4, 4})) << "written levels count for later cells";
}

TEST_F(GridFinishingTest, OneWaterAreaPerPoolCell) {
    auto m = Blank(3, 2);
    // The pool cells are (0, 0), (2, 0) and (0, 1). The areas come out column by column, so (0, 1)
    // precedes (2, 0), unlike the row order of BuildWaterFromMaze. Touching cells on the same
    // level are not merged.
    m->tileMap = {kPool, kFloor, kPool, kPool, kFloor, kFloor};
    m->levelMap = {1, 0, 2, 1, 0, 0};
    GridFinishing::BuildWaterAreas(*m);
    ASSERT_EQ(m->waterAreas.size(), 3u);
    EXPECT_EQ(m->waterAreas[0].minCell, glm::ivec2(0, 0));
    EXPECT_EQ(m->waterAreas[1].minCell, glm::ivec2(0, 1));
    EXPECT_EQ(m->waterAreas[2].maxCell, glm::ivec2(2, 0));
    EXPECT_EQ(m->waterAreas[2].waterLevel, 2);
    EXPECT_EQ(m->waterAreas[0].waterHeight, 2.0f);
}
