/*
 * Checks the slides of large pools and what is derived from them. CreateLargePoolSlides makes two
 * mirrored loop slides for a large-pool leaf, CreateIslandsFromSlides sets an island at each
 * slide's start, and CreateSpiralStairsFromIslands puts a stair behind each island. The three
 * passes share the map and must run in that order, since each reads the list the one before it
 * wrote. Expected points are in world units; islands and stairs are in cells.
 */
#include <regex>

#include <gtest/gtest.h>

#include "Support/GeneratorTest.h"

namespace {

engine::RectInt Rect(int x, int y, int w, int h) { return engine::RectInt{x, y, w, h}; }

// The expected values are written to two decimals, so the tolerance is half of the last digit.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.005f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.005f) << what;
    EXPECT_NEAR(actual.z, expected.z, 0.005f) << what;
}

struct PoolCase {
    engine::RectInt rect;
    int level;
    int cellSize;
    engine::RectInt area;
    glm::vec3 firstStart, secondStart;
    Direction islandDirection;
    glm::ivec2 firstIsland, secondIsland;
    int islandLevel;
    Direction stairDirection;
    glm::ivec2 firstStair, secondStair;
};

}  // namespace

class LargePoolTest : public GeneratorTest {
protected:
    // Uses only the rectangle, level and cell size of the case, so other tests may leave the
    // remaining fields empty.
    std::shared_ptr<PoolMapData> PoolMap(const PoolCase& c) {
        auto m = Blank(c.rect.xMax() + 1, c.rect.yMax() + 1, TileType::Empty, c.cellSize);
        auto leaf = Leaf(c.rect.x, c.rect.y, c.rect.width, c.rect.height);
        leaf->roomType = RoomType::LargePool;
        leaf->level = c.level;
        m->bspNodeList.push_back(Leaf(0, 0, 1, 1));  // a Normal leaf first: no slides for it
        m->bspNodeList.push_back(leaf);
        LargePoolSlides::CreateLargePoolSlides(*m);
        LargePoolSlides::CreateIslandsFromSlides(*m);
        LargePoolSlides::CreateSpiralStairsFromIslands(*m);
        return m;
    }
};

TEST_F(LargePoolTest, SlidesIslandsAndStairsOfTheWorkedPools) {
    // The starts lie 10 units to either side of the area's centre line and 0.275 of its length in:
    // in the first case x = 8 + 0.275 * 64 = 25.6 and z = 38 - 10 = 28. Their height is (level +
    // 2) * cellSize + 1, here 9. Rounded to cells that is (6, 7); facing East, the island sits one
    // cell back at (5, 7) and the stair one further at (4, 7), facing the opposite way.
    const std::vector<PoolCase> cases = {
        {Rect(1, 1, 18, 18), 0, 4, Rect(2, 3, 16, 13), {25.6f, 9, 28}, {25.6f, 9, 48}, Direction::East, {5, 7}, {5, 12},
         2, Direction::West, {4, 7}, {4, 12}},
        {Rect(1, 1, 18, 30), 1, 4, Rect(2, 5, 16, 22), {30, 13, 44.2f}, {50, 13, 44.2f}, Direction::North, {8, 10},
         {12, 10}, 3, Direction::South, {8, 9}, {12, 9}},
        {Rect(3, 5, 24, 17), 2, 3, Rect(6, 6, 18, 15), {32.85f, 13, 30.5f}, {32.85f, 13, 50.5f}, Direction::East,
         {10, 10}, {10, 17}, 4, Direction::West, {9, 10}, {9, 17}},
    };
    for (const PoolCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "partition " << c.rect.x << "," << c.rect.y << " " << c.rect.width << "x"
                                        << c.rect.height);
        BSPNode node;
        node.rect = c.rect;
        EXPECT_EQ(LargePoolSlides::GetLargePoolArea(node), c.area);

        auto m = PoolMap(c);
        ASSERT_EQ(m->slides.size(), 2u);
        ExpectNear(m->slides[0].points[0], c.firstStart, "first start");
        ExpectNear(m->slides[1].points[0], c.secondStart, "second start");
        ASSERT_EQ(m->islands.size(), 2u);
        ASSERT_EQ(m->stairspirals.size(), 2u);
        const glm::ivec2 islands[2] = {c.firstIsland, c.secondIsland};
        const glm::ivec2 stairs[2] = {c.firstStair, c.secondStair};
        for (int k = 0; k < 2; ++k) {
            const SlideData& s = m->slides[k];
            EXPECT_EQ(s.points.size(), 137u);
            EXPECT_EQ(s.knots, s.points);
            EXPECT_EQ(s.materialIndex, k);
            EXPECT_EQ(s.radius, 1.5f);
            EXPECT_EQ(s.sides, 30);
            EXPECT_EQ(s.type, SlideType::Spiral);
            EXPECT_TRUE(s.leftRail && s.rightRail);
            EXPECT_TRUE(std::regex_match(s.slideName, std::regex("LoopRampSlide_[0-9]{1,6}"))) << s.slideName;
            EXPECT_NEAR(s.points.back().y, s.points.front().y - 11.0f, 1e-4f);

            const IslandData& island = m->islands[k];
            EXPECT_EQ(island.cell, islands[k]);
            EXPECT_EQ(island.level, c.islandLevel);
            EXPECT_EQ(island.direction, c.islandDirection);
            EXPECT_EQ(island.sizeX, 2);
            EXPECT_EQ(island.sizeY, 2);
            EXPECT_FALSE(island.hasLadder);

            const StairSpiralData& stair = m->stairspirals[k];
            EXPECT_EQ(stair.cell, stairs[k]);
            EXPECT_EQ(stair.direction, c.stairDirection);
            // The stair starts at 0 whatever the pool's level is; only its end follows the island.
            EXPECT_EQ(stair.startLevel, 0);
            EXPECT_EQ(stair.endLevel, c.islandLevel);
        }
    }
}

TEST_F(LargePoolTest, HelixPointsOfTheDefaultPool) {
    auto m = PoolMap({Rect(1, 1, 18, 18), 0, 4, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}});
    // Points 0 to 8 are the level entry, 9 to 128 the helix and 129 to 136 the level exit. The
    // whole drop of 11 falls in the 120 helix steps, about 0.09 each, so the first helix point is
    // at 8.91 and the last at -2.
    const auto& p = m->slides[0].points;
    ExpectNear(p[8], {33.6f, 9, 28}, "entry end");
    ExpectNear(p[9], {35.19f, 8.91f, 31.21f}, "first helix point");
    ExpectNear(p[128], {47.26f, -2, 30.34f}, "last helix point");
    ExpectNear(p[136], {42.02f, -2, 24.29f}, "exit end");
    for (int i = 1; i <= 8; ++i) ExpectNear(p[i] - p[i - 1], {1, 0, 0}, "entry step");
    for (int i = 130; i <= 136; ++i) ExpectNear(p[i] - p[i - 1], p[129] - p[128], "exit step");
}

TEST_F(LargePoolTest, TheSecondSlideWindsTheOtherWay) {
    auto m = PoolMap({Rect(1, 1, 18, 18), 0, 4, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}});
    const auto& first = m->slides[0].points;
    const auto& second = m->slides[1].points;
    // Mirror images across the line between the two starts.
    for (int i : {9, 50, 128, 136}) {
        EXPECT_NEAR(first[i].x, second[i].x, 1e-3f);
        EXPECT_NEAR(first[i].z - 28.0f, 48.0f - second[i].z, 1e-3f);
    }
}

TEST_F(LargePoolTest, IslandLevelRoundsHalfToEvenOnSmallCells) {
    // With cells of 2 the start height is (level + 2) * 2 + 1, which always falls halfway between
    // levels: 5 / 2 = 2.5 gives 2, 7 / 2 = 3.5 gives 4, 9 / 2 = 4.5 gives 4.
    for (const auto& [level, expected] : std::vector<std::pair<int, int>>{{0, 2}, {1, 4}, {2, 4}, {3, 6}}) {
        auto m = PoolMap({Rect(1, 1, 18, 18), level, 2, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}});
        EXPECT_EQ(m->islands[0].level, expected) << "pool level " << level;
    }
}

TEST_F(LargePoolTest, SquareAreaRunsNorthAndWiderAreaRunsEast) {
    BSPNode square;
    square.rect = Rect(0, 0, 8, 8);
    EXPECT_EQ(LargePoolSlides::GetLargePoolArea(square), Rect(1, 1, 6, 6));
    auto m = Blank(10, 10);
    square.roomType = RoomType::LargePool;
    m->bspNodeList.push_back(std::make_shared<BSPNode>(square));
    LargePoolSlides::CreateLargePoolSlides(*m);
    const auto& p = m->slides[0].points;
    EXPECT_EQ(p[8].x, p[0].x);
    EXPECT_GT(p[8].z, p[0].z);
}

TEST_F(LargePoolTest, IslandFacesTheDominantAxisOfTheWholeSlide) {
    struct Case {
        std::vector<glm::vec3> points;
        Direction direction;
        glm::ivec2 island, stair;
    };
    // The direction comes from the last point minus the first. A tie between the axes goes to z,
    // and no movement at all gives South. Facing North or East, the island is one cell before the
    // start's cell; facing South or West, it is that cell itself. So a start at (8, 8) facing
    // North gives cell (2, 2), island (2, 1) and stair (2, 0).
    for (const Case& c : std::vector<Case>{
             {{{8, 4, 12}}, Direction::South, {2, 3}, {2, 4}},
             {{{40, 0, 8}, {0, 0, 10}}, Direction::West, {10, 2}, {11, 2}},
             {{{8, 0, 8}, {8, 0, 40}}, Direction::North, {2, 1}, {2, 0}},
             {{{8, 0, 8}, {40, 0, 40}}, Direction::North, {2, 1}, {2, 0}},
             {{{8, 0, 40}, {9, 0, 8}}, Direction::South, {2, 10}, {2, 11}},
         }) {
        auto m = Blank(20, 20);
        SlideData empty;
        SlideData slide;
        slide.points = c.points;
        m->slides = {empty, slide};
        LargePoolSlides::CreateIslandsFromSlides(*m);
        ASSERT_EQ(m->islands.size(), 1u) << "a slide without points gets no island";
        EXPECT_EQ(m->islands[0].direction, c.direction);
        EXPECT_EQ(m->islands[0].cell, c.island);
        // Stale stairs, which the pass must replace.
        m->stairspirals.resize(3);
        LargePoolSlides::CreateSpiralStairsFromIslands(*m);
        ASSERT_EQ(m->stairspirals.size(), 1u);
        EXPECT_EQ(m->stairspirals[0].cell, c.stair);
    }
}

TEST_F(LargePoolTest, NoLargePoolNoSlides) {
    auto m = Blank(20, 20);
    for (RoomType t : {RoomType::Normal, RoomType::Pool, RoomType::SliderPool, RoomType::Museum}) {
        auto leaf = Leaf(1, 1, 18, 18);
        leaf->roomType = t;
        m->bspNodeList.push_back(leaf);
    }
    LargePoolSlides::CreateLargePoolSlides(*m);
    LargePoolSlides::CreateIslandsFromSlides(*m);
    LargePoolSlides::CreateSpiralStairsFromIslands(*m);
    EXPECT_TRUE(m->slides.empty());
    EXPECT_TRUE(m->islands.empty());
    EXPECT_TRUE(m->stairspirals.empty());
}

TEST_F(LargePoolTest, LoopSlideWithoutHeadingOrHelixStillRunsNorth) {
    // The heading has only a y part, so nothing horizontal is left to normalise and North is used.
    // With no helix points, 1 + 8 + 8 = 17 remain, all at the start's height.
    const SlideData s = LargePoolSlides::CreateLoopRampSlide({0, 5, 0}, {0, 3, 0}, 2, 4, 1, 0, 8, 8, 1);
    ASSERT_EQ(s.points.size(), 17u);
    ExpectNear(s.points[8], {0, 5, 8}, "entry end");
    ExpectNear(s.points[16], {0, 5, 16}, "exit continues the entry");
}

TEST_F(LargePoolTest, WaterAreaOfAPoolHoldsItsPartitionCentre) {
    auto m = Blank(30, 30);
    WaterAreaData a, b;
    a.minCell = {0, 0};
    a.maxCell = {4, 4};
    b.minCell = {5, 5};
    b.maxCell = {12, 12};
    // The same rectangle twice: the first match must be returned, as a pointer into the map's own
    // vector, which changing that vector's size may invalidate.
    m->waterAreas = {a, b, b};
    BSPNode pool;
    // The halves are whole cells: 4 + 8 / 2 = 8 and 4 + 9 / 2 = 8.
    pool.rect = Rect(4, 4, 8, 9);  // centre (8, 8)
    EXPECT_EQ(LargePoolSlides::FindWaterAreaForPool(pool, *m), &m->waterAreas[1]);
    pool.rect = Rect(20, 20, 4, 4);
    EXPECT_EQ(LargePoolSlides::FindWaterAreaForPool(pool, *m), nullptr);
}
