/*
 * Generates 420 main maps over six stages and many sizes and seeds, and checks each against
 * properties worked out anew from its grids and lists. The test body sets up gen, both random
 * sources and an empty log, makes the map and passes it to the Check methods. CheckGrids comes
 * first, as the others index the grids by the map's width and height. Where the generator may fail
 * to fit something, the matching warning must be in engine::Debug, and a Tally carried across the
 * maps limits how often that happens.
 */
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>

#include <gtest/gtest.h>

#include "Support/GeneratorTest.h"
#include "Scripts/Generation/StageRules.h"
#include "engine/math/Random.h"

namespace {

// The grids hold plain ints, so these must agree with the values of TileType. 0 is an empty cell,
// which a finished map must not contain.
constexpr int kFloor = 1, kWall = 2, kPillar = 3, kPool = 4;

bool InGrid(const PoolMapData& m, glm::ivec2 c) { return c.x >= 0 && c.y >= 0 && c.x < m.width && c.y < m.height; }

// Tile and shape decide together: floor or pool with a shape from 0, 1 to 4 or 11 to 14. The level
// is not looked at. The grid test has to come first, as Distances asks about cells past the
// border.
bool Walkable(const PoolMapData& m, glm::ivec2 c) {
    if (!InGrid(m, c)) return false;
    const int tile = Get(m.tileMap, m, c.x, c.y);
    const int shape = Get(m.shapeMap, m, c.x, c.y);
    return (tile == kFloor || tile == kPool) && (shape == 0 || (shape >= 1 && shape <= 4) || (shape >= 11 && shape <= 14));
}

// Both corners belong to the area, unlike a rect's xMax and yMax, which lie one past the end.
bool InWaterArea(const PoolMapData& m, glm::ivec2 c) {
    for (const auto& a : m.waterAreas)
        if (c.x >= a.minCell.x && c.x <= a.maxCell.x && c.y >= a.minCell.y && c.y <= a.maxCell.y) return true;
    return false;
}

// A stair in the water rising one level to dry floor on the same level: a
// pool's way out.
bool IsExitStair(const PoolMapData& m, glm::ivec2 c) {
    // Indexed by shape - 1, so shapes 1 to 4 rise towards +z, -z, +x and -x. A stair of shape 3 at
    // (5, 5) needs its dry floor at (6, 5).
    const glm::ivec2 rises[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    const int shape = Get(m.shapeMap, m, c.x, c.y);
    // The shape must be known to be 1 to 4 before it is used as an index below.
    if (Get(m.tileMap, m, c.x, c.y) != kFloor || shape < 1 || shape > 4 || !InWaterArea(m, c)) return false;
    const glm::ivec2 dry = c + rises[shape - 1];
    return InGrid(m, dry) && !InWaterArea(m, dry) && Get(m.tileMap, m, dry.x, dry.y) == kFloor &&
           Get(m.levelMap, m, dry.x, dry.y) == Get(m.levelMap, m, c.x, c.y);
}

// Steps from start over walkable cells, -1 where unreached.
std::vector<int> Distances(const PoolMapData& m, glm::ivec2 start) {
    // A breadth-first search, so the first distance written to a cell is its shortest. The array
    // also marks visited cells: 0 or more means already queued. The start must lie inside the grid
    // and is entered without a Walkable test.
    std::vector<int> d(m.tileMap.size(), -1);
    d[start.x + start.y * m.width] = 0;
    std::deque<glm::ivec2> queue{start};
    while (!queue.empty()) {
        const glm::ivec2 c = queue.front();
        queue.pop_front();
        for (const glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
            const glm::ivec2 n = c + step;
            if (!Walkable(m, n) || d[n.x + n.y * m.width] >= 0) continue;
            d[n.x + n.y * m.width] = d[c.x + c.y * m.width] + 1;
            queue.push_back(n);
        }
    }
    return d;
}

struct Settings {
    int stage, width, height, seed;
};

// What the generator could not make fit, over all maps.
struct Tally {
    // A large pool adds to just one of pairs, single and none, while reshaped counts warnings in
    // the log.
    int largePools = 0, pairs = 0, reshaped = 0, single = 0, none = 0;
    int slides = 0, noWayOut = 0;
};

std::string Describe(const Settings& s) {
    return "stage " + std::to_string(s.stage) + ", " + std::to_string(s.width) + "x" + std::to_string(s.height) +
           ", seed " + std::to_string(s.seed);
}

}  // namespace

class MainMapPropertyTest : public GeneratorTest {
protected:
    // Every stage rule holds, except where the generator warned that it
    // could not make one hold: a large pool that holds no slide, or a ride
    // ending in water with no way out to dry floor reached from the start.
    void CheckStageRules(const PoolMapData& m, Tally& tally) {
        // The log is searched for the current map alone, so it has to be cleared before each
        // generation. A broken rule of any other kind fails at once.
        for (const RuleBreak& b : StageRules::Check(m)) {
            if (b.rule == StageRule::kNoWayOutOfWater) {
                ++tally.noWayOut;
                EXPECT_TRUE(engine::Debug::Contains("no way out of the water where", engine::LogLevel::Warning))
                    << b.where;
            } else if (b.rule == StageRule::kLargePoolWithoutSlide) {
                EXPECT_TRUE(engine::Debug::Contains("no loop slide fits", engine::LogLevel::Warning)) << b.where;
            } else {
                ADD_FAILURE() << b.rule << ": " << b.where;
            }
        }
        std::map<glm::ivec2, int, bool (*)(glm::ivec2, glm::ivec2)> perPool(
            [](glm::ivec2 a, glm::ivec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        for (const auto& leaf : m.bspNodeList) {
            if (leaf->roomType != RoomType::LargePool) continue;
            ++tally.largePools;
            int slides = 0;
            for (const SlideData& s : m.slides) {
                // Turns a world position into a cell. Rounding down rather than towards zero keeps
                // a position just below 0 in cell -1 instead of moving it into cell 0.
                const glm::ivec2 c(static_cast<int>(std::floor(s.points.front().x / m.cellSize)),
                                   static_cast<int>(std::floor(s.points.front().z / m.cellSize)));
                // Adds 1 when the slide starts over this leaf. The upper ends are left out, so a
                // start on a shared edge counts for one leaf.
                slides += c.x >= leaf->rect.x && c.x < leaf->rect.xMax() && c.y >= leaf->rect.y && c.y < leaf->rect.yMax();
            }
            (slides == 2 ? tally.pairs : slides == 1 ? tally.single : tally.none)++;
        }
        for (const engine::LogEntry& e : engine::Debug::Entries())
            if (e.level == engine::LogLevel::Warning && e.message.find("do not fit as made") != std::string::npos)
                ++tally.reshaped;
        tally.slides += static_cast<int>(m.slides.size());
    }

    void CheckGrids(const PoolMapData& m) {
        const std::size_t cells = static_cast<std::size_t>(m.width) * m.height;
        // Sizes are asserted before the loops below, which index several grids with one i. A
        // failed ASSERT leaves this method alone, not the test.
        for (const auto& grid : kPoolMapGrids) ASSERT_EQ((m.*grid.member).size(), cells) << grid.name;
        for (std::size_t i = 0; i < cells; ++i) {
            EXPECT_TRUE(m.tileMap[i] >= 0 && m.tileMap[i] <= 4);
            EXPECT_TRUE(m.levelMap[i] >= 0 && m.levelMap[i] <= 3);
            const int shape = m.shapeMap[i];
            EXPECT_TRUE(shape == 0 || (shape >= 1 && shape <= 4) || (shape >= 11 && shape <= 14));
            EXPECT_TRUE(m.roomTypeMap[i] >= 0 && m.roomTypeMap[i] <= 6);
            // The OR is 0 just when all three are 0: a main map leaves its edge, hole and slide
            // grids blank.
            EXPECT_EQ(m.edgeMap[i] | m.holeMap[i] | m.slideMap[i], 0);
            EXPECT_NE(m.tileMap[i], 0) << "no cell is left empty";
        }
        for (int x = 0; x < m.width; ++x) {
            EXPECT_EQ(Get(m.tileMap, m, x, 0), kWall);
            EXPECT_EQ(Get(m.tileMap, m, x, m.height - 1), kWall);
        }
        for (int z = 0; z < m.height; ++z) {
            EXPECT_EQ(Get(m.tileMap, m, 0, z), kWall);
            EXPECT_EQ(Get(m.tileMap, m, m.width - 1, z), kWall);
        }
        for (int x = 0; x < m.width; ++x) {
            for (int z = 0; z < m.height; ++z) {
                if (Get(m.tileMap, m, x, z) != kPillar) continue;
                // Pillars stand where both coordinates are multiples of 3, such as (6, 9), and
                // only in rooms of type 0.
                EXPECT_TRUE(x % 3 == 0 && z % 3 == 0 && Get(m.roomTypeMap, m, x, z) == 0) << x << "," << z;
            }
        }
    }

    void CheckLeaves(const PoolMapData& m, int stage) {
        ASSERT_FALSE(m.bspNodeList.empty());
        int largePools = 0;
        for (std::size_t i = 0; i < m.bspNodeList.size(); ++i) {
            const BSPNode& leaf = *m.bspNodeList[i];
            EXPECT_FALSE(leaf.left || leaf.right);
            // Leaves are numbered without gaps in list order, counted from the first leaf's
            // number, which need not be 0.
            EXPECT_EQ(leaf.nodeNo, m.bspNodeList[0]->nodeNo + static_cast<int>(i));
            EXPECT_TRUE(leaf.level >= 0 && leaf.level <= 3);
            EXPECT_GE(std::min(leaf.rect.width, leaf.rect.height), 8);
            if (leaf.roomType == RoomType::LargePool) ++largePools;
            // Covers the whole rect, walls included, so the type grid and the leaf list cannot
            // disagree on a cell.
            for (int x = leaf.rect.x; x < leaf.rect.xMax(); ++x)
                for (int z = leaf.rect.y; z < leaf.rect.yMax(); ++z)
                    EXPECT_EQ(Get(m.roomTypeMap, m, x, z), static_cast<int>(leaf.roomType));
        }
        // Stages 1 and 3 must have no large pool, and 2, 4 and 5 at least one. Stage 6 is left
        // free here, since it may or may not draw one.
        if (stage == 1 || stage == 3) {
            EXPECT_EQ(largePools, 0);
        }
        if (stage == 2 || stage == 4 || stage == 5) {
            EXPECT_GE(largePools, 1);
        }
    }

    void CheckWater(const PoolMapData& m) {
        // Counts the water areas lying over each cell. The first loop goes from areas to cells and
        // the second from cells to areas, so both water without a pool and a pool without water
        // are found.
        std::vector<int> cover(m.tileMap.size(), 0);
        for (const auto& a : m.waterAreas) {
            EXPECT_EQ(a.waterHeight, 3.0f);
            ASSERT_TRUE(InGrid(m, a.minCell) && InGrid(m, a.maxCell));
            for (int x = a.minCell.x; x <= a.maxCell.x; ++x) {
                for (int z = a.minCell.y; z <= a.maxCell.y; ++z) {
                    ++cover[x + z * m.width];
                    // The wall ring is built after the water, over pool cells that reached the border.
                    const bool border = x == 0 || z == 0 || x == m.width - 1 || z == m.height - 1;
                    const int tile = Get(m.tileMap, m, x, z);
                    EXPECT_TRUE(tile == kPool || (border && tile == kWall) || IsExitStair(m, {x, z})) << x << "," << z;
                    EXPECT_EQ(Get(m.levelMap, m, x, z), a.waterLevel);
                }
            }
        }
        for (int x = 0; x < m.width; ++x) {
            for (int z = 0; z < m.height; ++z) {
                const int i = x + z * m.width;
                const bool border = x == 0 || z == 0 || x == m.width - 1 || z == m.height - 1;
                if (m.tileMap[i] == kPool) {
                    // Exactly one: a pool cell may neither lack water nor lie under two areas.
                    EXPECT_EQ(cover[i], 1) << x << "," << z;
                } else {
                    // For a border cell or an exit stair the count is compared with itself, which
                    // leaves just the limit of 1 below. Any other cell that is not pool must have
                    // no water.
                    EXPECT_EQ(cover[i], border || IsExitStair(m, {x, z}) ? cover[i] : 0) << x << "," << z;
                    EXPECT_LE(cover[i], 1);
                }
            }
        }
    }

    // Up to two slides per pool, each from the pool it starts over, two
    // levels and one unit above the floor its pool ended with, on an island
    // that holds its start, with a stair up to that island.
    void CheckLargePools(const PoolMapData& m) {
        // Slide, island and stair with the same index belong together, so the three lists must be
        // equally long before the loop reads them by k.
        ASSERT_EQ(m.islands.size(), m.slides.size());
        ASSERT_EQ(m.stairspirals.size(), m.islands.size());
        std::map<const BSPNode*, int> perPool;
        for (std::size_t k = 0; k < m.slides.size(); ++k) {
            const SlideData& s = m.slides[k];
            const IslandData& island = m.islands[k];
            const StairSpiralData& stair = m.stairspirals[k];
            ASSERT_EQ(s.points.size(), 137u);
            EXPECT_EQ(s.knots, s.points);
            EXPECT_TRUE(s.materialIndex == 0 || s.materialIndex == 1);
            const glm::ivec2 start(static_cast<int>(std::floor(s.points.front().x / m.cellSize)),
                                   static_cast<int>(std::floor(s.points.front().z / m.cellSize)));
            // Rects of different leaves do not overlap, so at most one large pool holds the start.
            // Null after the loop means that the ride begins outside them all.
            const BSPNode* pool = nullptr;
            for (const auto& leaf : m.bspNodeList)
                if (leaf->roomType == RoomType::LargePool && start.x >= leaf->rect.x && start.x < leaf->rect.xMax() &&
                    start.y >= leaf->rect.y && start.y < leaf->rect.yMax())
                    pool = leaf.get();
            ASSERT_NE(pool, nullptr) << "slide " << k << " starts over no large pool";
            ++perPool[pool];
            // Takes the highest level among the area's cells that are not wall, as a wall's level
            // says nothing about the floor.
            int poolLevel = 0;
            const engine::RectInt area = LargePoolSlides::GetLargePoolArea(*pool);
            for (int x = area.x; x < area.xMax(); ++x)
                for (int z = area.y; z < area.yMax(); ++z)
                    if (Get(m.tileMap, m, x, z) != kWall) poolLevel = std::max(poolLevel, Get(m.levelMap, m, x, z));
            // With a pool floor on level 1 and a cell size of 4, the ride starts at (1 + 2) * 4 +
            // 1 = 13.
            EXPECT_FLOAT_EQ(s.points.front().y, static_cast<float>((poolLevel + 2) * m.cellSize + 1));
            EXPECT_EQ(island.level, poolLevel + 2);
            // An island is two cells wide and deep, counted from its lowest corner.
            EXPECT_TRUE(start.x >= island.cell.x && start.x < island.cell.x + 2 && start.y >= island.cell.y &&
                        start.y < island.cell.y + 2);
            EXPECT_EQ(stair.endLevel, island.level);
            EXPECT_LE(stair.startLevel, 0);
        }
        // Pools without a slide never enter this map; CheckStageRules asks for their warning.
        for (const auto& [pool, slides] : perPool) EXPECT_LE(slides, 2);
    }

    void CheckProps(const PoolMapData& m) {
        for (const auto& r : m.floatRings) {
            ASSERT_TRUE(InGrid(m, r.cell));
            EXPECT_EQ(Get(m.tileMap, m, r.cell.x, r.cell.y), kPool);
            EXPECT_LT(r.prefabIndex, PropTemplateCounts::floatRings);
        }
        // The smaller limit wins: a 20 x 20 map allows 400 / 20 = 20 rings, or fewer if
        // maxFloatRings is lower.
        EXPECT_LE(static_cast<int>(m.floatRings.size()), std::min(gen->maxFloatRings, m.width * m.height / 20));
        for (const auto& o : m.museumObjects) EXPECT_TRUE(InGrid(m, o.cell));
        // Museum objects come in twos, so an odd number means that one lost its partner.
        EXPECT_EQ(m.museumObjects.size() % 2, 0u);
        EXPECT_LE(static_cast<int>(m.sculptures.size()), gen->maxSculptures);
        EXPECT_TRUE(m.balls.empty());
        // Looks at the next cell along x and along z only, so each pair of neighbours counts once.
        // Levels 0 and 2 side by side add 2.
        int expectedDividers = 0;
        for (int x = 0; x < m.width; ++x) {
            for (int z = 0; z < m.height; ++z) {
                const int level = Get(m.levelMap, m, x, z);
                if (x + 1 < m.width) expectedDividers += std::abs(level - Get(m.levelMap, m, x + 1, z));
                if (z + 1 < m.height) expectedDividers += std::abs(level - Get(m.levelMap, m, x, z + 1));
            }
        }
        // One panel per level of difference between neighbours, then those
        // that close the steps of the higher large-pool ceilings.
        EXPECT_GE(static_cast<int>(m.ceilingDividers.size()), expectedDividers);

    }

    void CheckStartAndGoal(const PoolMapData& m) {
        ASSERT_TRUE(InGrid(m, m.startCell));
        ASSERT_TRUE(InGrid(m, m.goalCell));
        // The same search the generator relies on supplies the candidates, while the distances and
        // scores below are worked out independently.
        const auto candidates = StartGoalSearch::CollectSafeStartGoalCells(m);
        // With no candidate the map falls back to its centre for both start and goal and has no
        // path, so the remaining checks would have nothing to hold on to.
        if (candidates.empty()) {
            EXPECT_TRUE(engine::Debug::Contains("No safe start candidates found.", engine::LogLevel::Warning));
            EXPECT_EQ(m.startCell, glm::ivec2(m.width / 2, m.height / 2));
            EXPECT_EQ(m.goalCell, m.startCell);
            EXPECT_TRUE(m.debugPathCells.empty());
            return;
        }
        const glm::ivec2 centre(m.width / 2, m.height / 2);
        const auto distanceToCentre = [&](glm::ivec2 c) {
            const glm::vec2 d(centre - c);
            return glm::length(d);
        };
        // No candidate may be nearer to the centre than the start. Ties are allowed, and the small
        // margin absorbs float rounding.
        for (const auto c : candidates) EXPECT_GE(distanceToCentre(c), distanceToCentre(m.startCell) - 1e-4f);
        EXPECT_TRUE(StartGoalSearch::IsSafeStartGoalCell(m, m.startCell.x, m.startCell.y));
        EXPECT_TRUE(StartGoalSearch::IsSafeStartGoalCell(m, m.goalCell.x, m.goalCell.y));

        const std::vector<int> d = Distances(m, m.startCell);
        const int startLevel = Get(m.levelMap, m, m.startCell.x, m.startCell.y);
        // A goal on another level than the start gains 50 steps: 30 steps away on another level
        // scores 80 and beats 70 steps on the same one. Valid for reached cells alone, as -1 would
        // count as a distance.
        const auto score = [&](glm::ivec2 c) {
            return d[c.x + c.y * m.width] + (Get(m.levelMap, m, c.x, c.y) != startLevel ? 50 : 0);
        };
        // The goal must be reached before its score and path length mean anything.
        ASSERT_GE(d[m.goalCell.x + m.goalCell.y * m.width], 0);
        int reachable = 0;
        for (int x = 0; x < m.width; ++x) {
            for (int z = 0; z < m.height; ++z) {
                if (d[x + z * m.width] < 0) continue;
                ++reachable;
                if (StartGoalSearch::IsSafeStartGoalCell(m, x, z)) {
                    // The goal has the highest score among the safe cells that can be reached; an
                    // equal score elsewhere is fine.
                    EXPECT_LE(score({x, z}), score(m.goalCell));
                }
            }
        }
        EXPECT_EQ(static_cast<int>(m.debugReachableCells.size()), reachable);
        EXPECT_EQ(m.debugReachableCells.front(), m.startCell);

        const auto& path = m.debugPathCells;
        // A path lists both ends, so a goal 12 steps away needs 13 cells. Matching the search's
        // distance also proves it the shortest.
        ASSERT_EQ(static_cast<int>(path.size()), d[m.goalCell.x + m.goalCell.y * m.width] + 1);
        EXPECT_EQ(path.front(), m.startCell);
        EXPECT_EQ(path.back(), m.goalCell);
        for (std::size_t i = 0; i < path.size(); ++i) {
            EXPECT_TRUE(Walkable(m, path[i]));
            if (i > 0) {
                // One step along one axis, so the path has neither diagonals nor repeated cells in
                // a row.
                EXPECT_EQ(std::abs(path[i].x - path[i - 1].x) + std::abs(path[i].y - path[i - 1].y), 1);
            }
        }
    }
};

TEST_F(MainMapPropertyTest, EveryStageRuleHoldsOverManySeedsAndSizes) {
    GiveTemplates();
    std::map<int, int> largePoolMaps;
    Tally tally;
    int maps = 0;
    for (int i = 0; i < 420; ++i) {
        // Sides run from 20 to 64. The width repeats every 45 maps, and i / 45 moves the height on
        // by one each time so that sizes do not repeat with it: i = 0 gives 20 x 20 and i = 45
        // gives 20 x 21.
        const Settings s{1 + i % 6, 20 + (i * 7) % 45, 20 + (i * 13 + i / 45) % 45, 1000 + i * 31};
        // Adds the settings to a failure reported from inside the Check methods, which is what one
        // needs to make that map again.
        SCOPED_TRACE(Describe(s));
        gen->stageNo = s.stage;
        gen->width = s.width;
        gen->height = s.height;
        gen->seed = s.seed;
        // The layout takes some cuts from the shared generator, so gen->seed alone would not
        // repeat a map.
        engine::Random::InitState(i);
        // Without this, a warning left by an earlier map would excuse a broken rule in this one.
        engine::Debug::Clear();
        auto m = gen->GenerateMainMap();
        ASSERT_TRUE(m);
        ++maps;
        ASSERT_EQ(m->width, s.width);
        ASSERT_EQ(m->height, s.height);
        EXPECT_EQ(m->stageNo, s.stage);
        EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 0);
        CheckGrids(*m);
        CheckLeaves(*m, s.stage);
        CheckWater(*m);
        CheckLargePools(*m);
        CheckProps(*m);
        CheckStartAndGoal(*m);
        CheckStageRules(*m, tally);
        // Counts maps that have a slide, so a map whose large pools hold none is left out.
        if (!m->slides.empty()) ++largePoolMaps[s.stage];
        // A failed ASSERT in a Check method ends only that method. This stops the run once the
        // map's checks are through.
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(maps, 420);
    EXPECT_GT(largePoolMaps[6], 0) << "stage 6 draws large pools by chance";
    std::printf("[  tally   ] %d large pools: %d with two slides (%d of them reshaped), %d with one, %d with none; "
                "%d slides, %d ending in water with no way out\n",
                tally.largePools, tally.pairs, tally.reshaped, tally.single, tally.none, tally.slides, tally.noWayOut);
    // Fitting keeps most pools as they are meant to be.
    EXPECT_GT(tally.pairs, tally.largePools / 2);
    // The + 1 keeps the limit above 0 when there are few pools. For 100 pools it allows 5 without
    // a slide, and the line above asks for at least 51 with two.
    EXPECT_LT(tally.none, tally.largePools / 20 + 1);
}
