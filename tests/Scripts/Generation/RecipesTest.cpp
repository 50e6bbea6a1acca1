/*
 * Covers the recipes that make small test maps (pool room, stair room, pool complex, maze, random
 * stairs and pools) and the map pieces they are put together from. A recipe is run either as a
 * command, with a BuilderScene whose builder receives the map, or through its Data method, which
 * returns the map directly. The checks read the tile, level, shape, edge and hole grids cell by
 * cell. The recipes share one random generator, so several tests also fix who seeds it and when.
 */
#include <deque>

#include <gtest/gtest.h>

#include "BuilderScene.h"
#include "Support/GeneratorTest.h"
#include "engine/math/Random.h"

namespace {

constexpr int kFloor = 1, kWall = 2, kPillar = 3, kPool = 4;
// One bit for each side of a cell; a cell with several sides set holds their sum, so south and
// east make 6.
constexpr int kN = 1, kS = 2, kE = 4, kW = 8;
const int kStairEast = static_cast<int>(ShapeType::StairEast);

// Goes through x first and z within it, so the result is sorted by x and then z. The lists the
// tests compare with have to be written in that order.
std::vector<glm::ivec2> CellsWithTile(const PoolMapData& m, int tile) {
    std::vector<glm::ivec2> out;
    for (int x = 0; x < m.width; ++x)
        for (int z = 0; z < m.height; ++z)
            if (Get(m.tileMap, m, x, z) == tile) out.emplace_back(x, z);
    return out;
}

// Both corners belong to the rectangle. The y of the vector holds the cell's z.
bool InRect(glm::ivec2 c, int x0, int z0, int x1, int z1) { return c.x >= x0 && c.x <= x1 && c.y >= z0 && c.y <= z1; }

void ExpectBorderWalls(const PoolMapData& m) {
    for (int x = 0; x < m.width; ++x) {
        EXPECT_EQ(Get(m.tileMap, m, x, 0), kWall);
        EXPECT_EQ(Get(m.tileMap, m, x, m.height - 1), kWall);
    }
    for (int z = 0; z < m.height; ++z) {
        EXPECT_EQ(Get(m.tileMap, m, 0, z), kWall);
        EXPECT_EQ(Get(m.tileMap, m, m.width - 1, z), kWall);
    }
}

// The lists and grids that a plain recipe must leave as a new map has them: empty lists, zero
// cells, and start and goal at the origin.
void ExpectUntouchedFeatureLists(const PoolMapData& m) {
    EXPECT_TRUE(m.slides.empty() && m.islands.empty() && m.stairspirals.empty() && m.floatRings.empty() &&
                m.museumObjects.empty() && m.bspNodeList.empty() && m.sculptures.empty() && m.ceilingDividers.empty());
    EXPECT_EQ(m.startCell, glm::ivec2(0, 0));
    EXPECT_EQ(m.goalCell, glm::ivec2(0, 0));
    for (const auto* grid : {&m.roomTypeMap, &m.holeMap, &m.slideMap})
        EXPECT_EQ(std::count(grid->begin(), grid->end(), 0), static_cast<long>(grid->size()));
}

}  // namespace

class RecipesTest : public GeneratorTest {
protected:
    // Runs one command against a scene with two objects already under the root and returns what
    // the builder received. The shared pointer keeps the map alive after the local scene is gone.
    // It can be null, so callers assert it first.
    std::shared_ptr<PoolMapData> Built(void (PoolMapGenerator::*command)()) {
        BuilderScene scene(2);
        gen->builder = scene.builder;
        (gen->*command)();
        EXPECT_EQ(scene.root->childCount(), 2) << "test maps build on top of what is there";
        return scene.builder->mapData;
    }
};

TEST_F(RecipesTest, SimplePoolRoom) {
    auto m = Built(&PoolMapGenerator::GenerateSimplePoolRoom);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->mapName, "SimplePoolRoom");
    EXPECT_EQ(m->width, 20);
    EXPECT_EQ(m->cellSize, 4);
    // Unlike GenerateMainMap, a recipe hands its map to the builder alone.
    EXPECT_EQ(gen->map, nullptr) << "test maps are not kept";
    ExpectBorderWalls(*m);
    ExpectUntouchedFeatureLists(*m);
    for (const auto c : CellsWithTile(*m, kPool)) EXPECT_TRUE(InRect(c, 4, 4, 15, 15));
    // Cells 4 to 15 on both axes are 12 * 12 = 144. With the range check above, the count proves
    // that the square has no gap.
    EXPECT_EQ(CellsWithTile(*m, kPool).size(), 144u);
    ASSERT_EQ(m->waterAreas.size(), 1u);
    EXPECT_EQ(m->waterAreas[0].minCell, glm::ivec2(4, 4));
    EXPECT_EQ(m->waterAreas[0].maxCell, glm::ivec2(15, 15));
    EXPECT_EQ(m->waterAreas[0].waterLevel, 0);
    EXPECT_EQ(m->waterAreas[0].waterHeight, 3.0f);
    // Edge bits lie on the ring of cells around the pool, at 3 and 16. Corner cells carry two
    // bits, side cells one, and the pool cells inside none.
    EXPECT_EQ(Get(m->edgeMap, *m, 3, 3), kS | kE);
    EXPECT_EQ(Get(m->edgeMap, *m, 16, 16), kN | kW);
    EXPECT_EQ(Get(m->edgeMap, *m, 10, 3), kS);
    EXPECT_EQ(Get(m->edgeMap, *m, 10, 16), kN);
    EXPECT_EQ(Get(m->edgeMap, *m, 3, 10), kE);
    EXPECT_EQ(Get(m->edgeMap, *m, 16, 10), kW);
    EXPECT_EQ(Get(m->edgeMap, *m, 10, 10), 0);
    EXPECT_EQ(CellsWithTile(*m, kPillar), (std::vector<glm::ivec2>{{2, 2}, {2, 17}, {17, 2}, {17, 17}}));
    for (int z = 9; z <= 11; ++z) {
        EXPECT_EQ(Get(m->shapeMap, *m, 2, z), kStairEast);
        EXPECT_EQ(Get(m->levelMap, *m, 2, z), 0);
    }
}

TEST_F(RecipesTest, StairRoom) {
    auto m = Built(&PoolMapGenerator::GenerateStairRoom);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->mapName, "StairRoom");
    // The stair cell itself stays on the lower level 0, and the walkway to its east starts on
    // level 1.
    EXPECT_EQ(Get(m->shapeMap, *m, 3, 10), kStairEast);
    EXPECT_EQ(Get(m->levelMap, *m, 3, 10), 0);
    for (int x = 4; x <= 6; ++x) {
        EXPECT_EQ(Get(m->levelMap, *m, x, 10), 1);
        EXPECT_EQ(Get(m->tileMap, *m, x, 10), kFloor);
    }
    const auto pool = CellsWithTile(*m, kPool);
    EXPECT_EQ(pool.size(), 25u);
    for (const auto c : pool) EXPECT_TRUE(InRect(c, 8, 8, 12, 12));
    ExpectUntouchedFeatureLists(*m);
}

TEST_F(RecipesTest, PoolComplex) {
    gen->seed = 31;
    auto m = Built(&PoolMapGenerator::GeneratePoolComplex);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->mapName, "PoolComplex");
    const auto pool = CellsWithTile(*m, kPool);
    EXPECT_EQ(pool.size(), 49u);
    for (const auto c : pool) EXPECT_TRUE(InRect(c, 7, 7, 13, 13));
    EXPECT_EQ(Get(m->shapeMap, *m, 3, 10), kStairEast);
    for (int x = 0; x < 20; ++x) {
        for (int z = 0; z < 20; ++z) {
            // The raised parts overlap at no cell: the walkway covers rows 9 to 11, the strip row
            // 5. All 400 cells are visited, so a raised cell anywhere else fails too.
            const bool walkway = InRect({x, z}, 4, 9, 6, 11);
            const bool strip = InRect({x, z}, 6, 5, 14, 5);
            // The || binds tighter than the ?:, so this reads as 1 if either holds, else 0.
            EXPECT_EQ(Get(m->levelMap, *m, x, z), walkway || strip ? 1 : 0) << x << "," << z;
        }
    }
    EXPECT_EQ(CellsWithTile(*m, kPillar), (std::vector<glm::ivec2>{{2, 2}, {2, 17}, {5, 5}, {5, 15}, {15, 5}, {15, 15},
                                                                   {17, 2}, {17, 17}}));
    // The shared generator is left freshly seeded with `seed`.
    const int next = engine::Random::Range(0, 1000000);
    // The draw above has to come before this line, since seeding resets the sequence. Equal
    // numbers show that the recipe left no draws behind it.
    engine::Random::InitState(31);
    EXPECT_EQ(next, engine::Random::Range(0, 1000000));
}

TEST_F(RecipesTest, PoolComplexOnANarrowOrLowGrid) {
    gen->width = 15;
    gen->height = 13;
    auto m = gen->GeneratePoolComplexData();
    ASSERT_TRUE(m);
    // At 15 by 13 both raised parts are left out, so the level grid has no 1 at all.
    EXPECT_EQ(std::count(m->levelMap.begin(), m->levelMap.end(), 1), 0) << "no walkway and no south strip";
    gen->width = 16;
    gen->height = 14;
    m = gen->GeneratePoolComplexData();
    // One more column and row bring both back: the walkway is one column of three cells and the
    // strip has nine.
    EXPECT_EQ(std::count(m->levelMap.begin(), m->levelMap.end(), 1), 3 + 9) << "a one-column walkway and the strip";
}

TEST_F(RecipesTest, MazeIsOneTreeOverTheOddCells) {
    struct Case {
        int w, h, mapW, mapH;
    };
    // An even side is cut to the odd number below it, since the maze needs a wall at both ends of
    // an alternating row: 20 becomes 19, while 21 stays.
    for (const Case& c : std::vector<Case>{{20, 20, 19, 19}, {21, 21, 21, 21}, {8, 13, 7, 13}, {30, 17, 29, 17}}) {
        gen->width = c.w;
        gen->height = c.h;
        auto m = gen->GenerateMazePoolData();
        ASSERT_TRUE(m);
        EXPECT_EQ(m->mapName, "MazePool");
        ASSERT_EQ(m->width, c.mapW);
        ASSERT_EQ(m->height, c.mapH);
        int oddCells = 0;
        for (int x = 0; x < m->width; ++x) {
            for (int z = 0; z < m->height; ++z) {
                const int tile = Get(m->tileMap, *m, x, z);
                const bool border = x == 0 || z == 0 || x == m->width - 1 || z == m->height - 1;
                // Cells with both coordinates odd are the nodes of the maze and are all open.
                // Those with both even stay wall, and the remaining ones inside the border are the
                // possible links.
                if (x % 2 == 1 && z % 2 == 1 && !border) {
                    ++oddCells;
                    EXPECT_EQ(tile, kPool);
                }
                if (border || (x % 2 == 0 && z % 2 == 0)) {
                    EXPECT_EQ(tile, kWall);
                }
            }
        }
        // A tree over n cells has n - 1 one-cell links, and every pool cell is reached.
        const auto pool = CellsWithTile(*m, kPool);
        // A 19 by 19 grid has 9 * 9 = 81 nodes and 80 links, so 161 pool cells. One more would
        // mean a loop, one fewer a part cut off.
        EXPECT_EQ(static_cast<int>(pool.size()), 2 * oddCells - 1);
        std::vector<char> seen(m->tileMap.size(), 0);
        // Flood fill from the first node. Cells are marked when they enter the queue, so none is
        // counted twice.
        std::deque<glm::ivec2> queue{{1, 1}};
        seen[1 + m->width] = 1;
        int reached = 0;
        while (!queue.empty()) {
            const glm::ivec2 c = queue.front();
            queue.pop_front();
            ++reached;
            for (const glm::ivec2 d : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
                const glm::ivec2 n = c + d;
                const int i = n.x + n.y * m->width;
                // The border is wall, so the search stops there and the index stays within seen
                // for every cell that passes.
                if (Get(m->tileMap, *m, n.x, n.y) != kPool || seen[i]) continue;
                seen[i] = 1;
                queue.push_back(n);
            }
        }
        EXPECT_EQ(reached, static_cast<int>(pool.size()));
        int covered = 0;
        // Area corners are inclusive, hence the + 1: from 1 to 3 is three cells. The sizes must
        // add up to the number of pool cells.
        for (const auto& a : m->waterAreas) covered += (a.maxCell.x - a.minCell.x + 1) * (a.maxCell.y - a.minCell.y + 1);
        EXPECT_EQ(covered, static_cast<int>(pool.size()));
    }
}

TEST_F(RecipesTest, MazeShufflesWithTheSeededGenerator) {
    auto first = gen->GenerateMazePoolData();
    // The maze recipe does not seed the generator itself. Without this line the second maze would
    // continue the sequence and come out different, as the third does.
    access->Reseed(gen->seed);
    auto again = gen->GenerateMazePoolData();
    EXPECT_EQ(first->tileMap, again->tileMap);
    auto next = gen->GenerateMazePoolData();
    EXPECT_NE(first->tileMap, next->tileMap) << "the sequence continues between mazes";
}

TEST_F(RecipesTest, RandomStairsAndPoolsRepeatForTheSameSeed) {
    for (int seed : {1, 2, 3, 12345}) {
        gen->seed = seed;
        engine::Debug::Clear();
        auto a = gen->GenerateRandomStairsAndPoolsWithRailsData();
        EXPECT_TRUE(engine::Debug::Contains("GenerateRandomStairsAndPoolsWithRailsData", engine::LogLevel::Info));
        // Moves the shared generator elsewhere between the two runs. Equal grids then prove that
        // this recipe seeds it from gen->seed on its own.
        engine::Random::InitState(seed + 99);
        auto b = gen->GenerateRandomStairsAndPoolsWithRailsData();
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->mapName, "RandomStairsAndPools");
        EXPECT_EQ(a->tileMap, b->tileMap);
        EXPECT_EQ(a->levelMap, b->levelMap);
        EXPECT_EQ(a->shapeMap, b->shapeMap);
        EXPECT_EQ(a->edgeMap, b->edgeMap);
        EXPECT_GE(a->waterAreas.size(), 2u);
        EXPECT_LE(a->waterAreas.size(), 4u);
        for (const auto& w : a->waterAreas) {
            // Inclusive corners again, so a pool from 5 to 6 is 2 wide. Both sides have to be 2 to
            // 4 cells.
            const glm::ivec2 size = w.maxCell - w.minCell + glm::ivec2(1);
            EXPECT_TRUE(size.x >= 2 && size.x <= 4 && size.y >= 2 && size.y <= 4);
        }
        EXPECT_EQ(Get(a->tileMap, *a, 2, 2), kPillar);
        EXPECT_LE(*std::max_element(a->levelMap.begin(), a->levelMap.end()), 4);
    }
}

TEST_F(RecipesTest, StairsAndPoolsCommandActsThroughTheFirstGeneratorOnItsObject) {
    BuilderScene scene;
    gen->builder = scene.builder;
    gen->seed = 5;
    auto* second = go->AddComponent<PoolMapGenerator>();
    // Only the first component has a builder and seed 5. The command is called on the second one,
    // so a map with seed 5 shows that the first did the work.
    second->seed = 6;
    second->GenerateRandomStairsAndPoolsWithRails();
    ASSERT_TRUE(scene.builder->mapData);
    EXPECT_EQ(scene.builder->mapData->seed, 5);
}

TEST_F(RecipesTest, RecipesNeedEightByEightCells) {
    BuilderScene scene;
    gen->builder = scene.builder;
    gen->width = 7;
    for (const auto& [text, command] : PoolMapGenerator::Commands()) {
        // The main map reports a small grid with another message and the clear command makes no
        // map, so both are left out.
        if (text.find("Main") != std::string::npos || text == "Clear Map Data") continue;
        engine::Debug::Clear();
        gen->RunCommand(text);
        EXPECT_TRUE(engine::Debug::Contains("at least 8 x 8 cells", engine::LogLevel::Error)) << text;
        EXPECT_EQ(scene.builder->mapData, nullptr) << text;
    }
}

// A cell size no reader takes makes no map, from any command.
TEST_F(RecipesTest, EveryCommandRefusesACellSizeNoReaderTakes) {
    BuilderScene scene;
    gen->builder = scene.builder;
    // Zero, a negative number, and the first value above the upper limit of 64.
    for (const int cellSize : {0, -3, 65}) {
        gen->cellSize = cellSize;
        for (const auto& [text, command] : PoolMapGenerator::Commands()) {
            // The main map stays in the loop here, unlike in the size test: it refuses the cell
            // size with the same error as the recipes.
            if (text == "Clear Map Data") continue;
            engine::Debug::Clear();
            gen->RunCommand(text);
            const std::string expected = "cellSize is " + std::to_string(cellSize) + ", must be within 1..64";
            EXPECT_TRUE(engine::Debug::Contains(expected, engine::LogLevel::Error)) << text << " " << cellSize;
            EXPECT_EQ(scene.builder->mapData, nullptr) << text << " " << cellSize;
        }
        // The direct call, without the command around it, has to refuse as well.
        EXPECT_EQ(gen->GenerateMainMap(), nullptr) << cellSize;
    }
}

TEST_F(RecipesTest, CentralPoolAddsRailBitsAndKeepsLevels) {
    auto m = Blank(8, 8, TileType::Floor);
    At(m->levelMap, *m, 3, 3) = 2;
    At(m->edgeMap, *m, 1, 1) = kN;
    // The corners are inclusive, so the pool covers 2 to 4 and its ring lies at 1 and 5. The last
    // argument gives the water level 0 and does not overwrite the level 2 set above.
    TestMapPieces::CreateCentralPool(*m, 2, 2, 4, 4, 0);
    EXPECT_EQ(Get(m->tileMap, *m, 3, 3), kPool);
    EXPECT_EQ(Get(m->levelMap, *m, 3, 3), 2);
    // The north bit set beforehand survives: bits are added with or, 1 + 2 + 4 = 7.
    EXPECT_EQ(Get(m->edgeMap, *m, 1, 1), kN | kS | kE);
    EXPECT_EQ(Get(m->edgeMap, *m, 5, 1), kS | kW);
    EXPECT_EQ(Get(m->edgeMap, *m, 5, 5), kN | kW);

    TestMapPieces::CreateCentralPool(*m, 5, 5, 9, 9, 0);  // off the grid: skipped, not written past it
    EXPECT_EQ(Get(m->tileMap, *m, 7, 7), kPool);
    // The pool that runs off the grid still records its water area.
    EXPECT_EQ(m->waterAreas.size(), 2u);

    GridFinishing::PlacePillarAt(*m, 3, 3);
    EXPECT_EQ(Get(m->tileMap, *m, 3, 3), kPillar);
    EXPECT_EQ(Get(m->levelMap, *m, 3, 3), 2) << "a pillar keeps the cell's level";
    // Column 8 is just past the grid. Nothing is checked afterwards; the call merely has to ignore
    // the cell.
    GridFinishing::PlacePillarAt(*m, 8, 0);
}

TEST_F(RecipesTest, WideningUsesTheTilesFromBeforeTheCall) {
    auto m = Blank(9, 9, TileType::Wall);
    At(m->tileMap, *m, 4, 4) = kPool;
    At(m->tileMap, *m, 1, 1) = kPool;
    // New pool cells must not widen in their turn. If the tiles were read while being written, (2,
    // 1) would go on to open (3, 1), and the pool would run across the map.
    TestMapPieces::WidenMazePathsCross(*m);
    // The cell at (1, 1) gains two neighbours and not four, because the other two lie on the
    // border.
    EXPECT_EQ(CellsWithTile(*m, kPool),
              (std::vector<glm::ivec2>{{1, 1}, {1, 2}, {2, 1}, {3, 4}, {4, 3}, {4, 4}, {4, 5}, {5, 4}}));
    // Works on the result of the first call, so it starts from all eight pool cells.
    TestMapPieces::WidenMazePaths(*m, 3);
    for (const auto c : CellsWithTile(*m, kPool)) EXPECT_TRUE(InRect(c, 1, 1, 7, 7)) << "never onto the border";
    EXPECT_EQ(Get(m->tileMap, *m, 7, 4), kPool);
    // Still wall although (7, 4) has opened: the wider step reaches farther along the axes than
    // across the corners.
    EXPECT_EQ(Get(m->tileMap, *m, 6, 6), kWall);
}

TEST_F(RecipesTest, HolesOpenBothSidesOfAWallOfTheMainMap) {
    // No map has been generated yet, so this passes null, which must end in an error entry.
    TestMapPieces::AddHole(gen->map.get(), 1, 1, EdgeFlags::East);
    EXPECT_TRUE(engine::Debug::Contains("AddHole", engine::LogLevel::Error));

    gen->GenerateMainMap();
    ASSERT_TRUE(gen->map);
    PoolMapData& m = *gen->map;
    TestMapPieces::AddHole(gen->map.get(), 5, 5, EdgeFlags::East);
    // The wall between (5, 5) and (6, 5) is opened from both cells: east on one, west on the
    // other.
    EXPECT_EQ(Get(m.holeMap, m, 5, 5), kE);
    EXPECT_EQ(Get(m.holeMap, m, 6, 5), kW);
    TestMapPieces::AddHole(gen->map.get(), 5, 5, EdgeFlags::North);
    // A second hole is added to the first: 4 + 1 = 5.
    EXPECT_EQ(Get(m.holeMap, m, 5, 5), kE | kN);
    EXPECT_EQ(Get(m.holeMap, m, 5, 6), kS);
    // Two directions at once have no single neighbour. The offset is (0, 0) and the opposite None,
    // so both bits land on the cell itself and no other cell changes.
    TestMapPieces::AddHole(gen->map.get(), 8, 8, EdgeFlags::North | EdgeFlags::West);
    EXPECT_EQ(Get(m.holeMap, m, 8, 8), kN | kW);
    // The four cells are (5, 5), (6, 5), (5, 6) and (8, 8).
    EXPECT_EQ(std::count_if(m.holeMap.begin(), m.holeMap.end(), [](int v) { return v != 0; }), 4);
    TestMapPieces::AddHole(gen->map.get(), 19, 3, EdgeFlags::East);
    EXPECT_EQ(Get(m.holeMap, m, 19, 3), kE) << "a neighbour off the grid is skipped";
    engine::Debug::Clear();
    // Here the cell itself is off the grid, which is an error, unlike a missing neighbour.
    TestMapPieces::AddHole(gen->map.get(), 20, 3, EdgeFlags::East);
    EXPECT_TRUE(engine::Debug::Contains("AddHole", engine::LogLevel::Error));

    for (const auto& [dir, offset, opposite] : std::vector<std::tuple<EdgeFlags, glm::ivec2, EdgeFlags>>{
             {EdgeFlags::North, {0, 1}, EdgeFlags::South},
             {EdgeFlags::South, {0, -1}, EdgeFlags::North},
             {EdgeFlags::East, {1, 0}, EdgeFlags::West},
             {EdgeFlags::West, {-1, 0}, EdgeFlags::East},
             {EdgeFlags::None, {0, 0}, EdgeFlags::None},
             {EdgeFlags::North | EdgeFlags::East, {0, 0}, EdgeFlags::None}}) {
        EXPECT_EQ(TestMapPieces::DirectionToOffset(dir), offset);
        EXPECT_EQ(TestMapPieces::Opposite(dir), opposite);
    }
}
