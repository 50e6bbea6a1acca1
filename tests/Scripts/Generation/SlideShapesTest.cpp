/*
 * Checks the functions that turn start and end points into slide records, the clamp that keeps a
 * slide end inside a pool, and the creation of islands in large pools. One table compares point
 * counts, names, materials and draw use across the shapes, and later tests pin selected points of
 * each curve by hand-computed coordinates. Names and materials come from the shared engine
 * generator, so that table resets it before each record is made. Vertical, zero-length and too
 * narrow inputs have tests of their own.
 */
#include <fmt/format.h>

#include "Support/PeripheryTest.h"
#include "engine/math/Random.h"

using SlideShapesTest = PeripheryTest;

namespace {

struct ShapeCase {
    const char* prefix;
    std::size_t points;
    SlideType type;
    bool drawsMaterial;
    // Making the record is deferred to a callable, so the loop can first read the expected draws
    // and then reset the generator.
    std::function<SlideData()> make;
};

}  // namespace

TEST_F(SlideShapesTest, RecordsCarryTheirCountsNamesAndDrawsFromTheSharedGenerator) {
    const glm::vec3 s(0, 10, 0), e(0, 0, 30);
    const ShapeCase cases[] = {
        {"PoolSlide_", 31, SlideType::Straight, true, [&] { return SlideShapes::CreateSimpleSlide(s, e); }},
        {"ArcSlide_", 41, SlideType::Curve, false, [&] { return SlideShapes::CreateArcSlide(s, e, 1); }},
        {"WideCurve_", 41, SlideType::Curve, true, [&] { return SlideShapes::CreateWideCurveSlide(s, e, 1); }},
        {"SpiralPool_", 81, SlideType::Spiral, true, [&] { return SlideShapes::CreateSpiralPoolSlide(s, e); }},
        {"HelixSlide_", 7 + 2 * 10 + 6, SlideType::Spiral, false,
         [&] { return SlideShapes::CreateHelixSlide(s, e, 4, 2, 10, 3, 3, 1); }},
        {"DropSlide_", 5 + 3 + 2, SlideType::Drop, false,
         [&] { return SlideShapes::CreateDropSlide(s, {1, 0, 0}, 4, 3, 6, 2, 4, 3, 2); }},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.prefix);
        engine::Random::InitState(99);
        // The name is drawn before the material, and the expected values have to be read in that
        // order.
        const int name = engine::Random::Range(0, 999999);
        const int material = engine::Random::Range(0, 5);
        engine::Random::InitState(99);
        access->Reseed(5);
        const SlideData slide = c.make();
        EXPECT_EQ(slide.points.size(), c.points);
        EXPECT_EQ(slide.slideName, fmt::format("{}{}", c.prefix, name));
        // Shapes that draw no material keep index 0, so their rows check against that instead.
        EXPECT_EQ(slide.materialIndex, c.drawsMaterial ? material : 0);
        EXPECT_EQ(slide.type, c.type);
        EXPECT_FLOAT_EQ(slide.radius, 1.5f);
        EXPECT_EQ(slide.sides, 30);
        EXPECT_TRUE(slide.knots.empty());
        EXPECT_EQ(DrawsTakenSince(5), 0);  // nothing seeded
    }
}

TEST_F(SlideShapesTest, SimpleSlideBowsOneUnitRightOfTravel) {
    const SlideData slide = SlideShapes::CreateSimpleSlide({0, 0, 0}, {0, 0, 30});
    // Point 15 of 0 to 30 is the middle, where the sideways bow peaks. Travelling along +z, right
    // is +x.
    EXPECT_VEC3_NEAR(slide.points[15], glm::vec3(1, 0, 15), 1e-5f);
    // A vertical line has no sideways direction, so the bow has to vanish instead of dividing by a
    // zero length.
    const SlideData vertical = SlideShapes::CreateSimpleSlide({0, 0, 0}, {0, 9, 0});
    for (const glm::vec3& p : vertical.points) EXPECT_FLOAT_EQ(p.x, 0.0f);
    // With start equal to end, the full number of points is still produced, all on the same spot.
    const SlideData still = SlideShapes::CreateSimpleSlide({1, 2, 3}, {1, 2, 3});
    ASSERT_EQ(still.points.size(), 31u);
    for (const glm::vec3& p : still.points) EXPECT_EQ(p, glm::vec3(1, 2, 3));
}

TEST_F(SlideShapesTest, ArcAndWideCurveBulgeToTheirSide) {
    const SlideData right = SlideShapes::CreateArcSlide({0, 0, 0}, {0, 0, 20}, 1);
    // Halfway along, the arc is 3.5 to the side and 0.5 up, while both ends stay exactly on the
    // given points. A side of -1 mirrors only the sideways part.
    EXPECT_VEC3_NEAR(right.points[20], glm::vec3(3.5f, 0.5f, 10), 1e-5f);
    EXPECT_EQ(right.points.front(), glm::vec3(0, 0, 0));
    EXPECT_EQ(right.points.back(), glm::vec3(0, 0, 20));
    EXPECT_VEC3_NEAR(SlideShapes::CreateArcSlide({0, 0, 0}, {0, 0, 20}, -1).points[20], glm::vec3(-3.5f, 0.5f, 10),
                     1e-5f);

    const SlideData wide = SlideShapes::CreateWideCurveSlide({0, 0, 0}, {0, 0, 20}, -1);
    EXPECT_VEC3_NEAR(wide.points[20], glm::vec3(-4, -0.75f, 10), 1e-5f);
    // Unlike the arc, the wide curve does not finish at the given end: its last point lies 2.5
    // lower.
    EXPECT_VEC3_NEAR(wide.points[40], glm::vec3(0, -2.5f, 20), 1e-5f);
}

TEST_F(SlideShapesTest, SpiralShapesFollowTheirAxes) {
    const SlideData pool = SlideShapes::CreateSpiralPoolSlide({0, 10, 0}, {0, 0, 0});
    // The spiral starts 6 beside the axis and ends 1.8 from it on the opposite side, 1.5 below the
    // given end height.
    EXPECT_VEC3_NEAR(pool.points[0], glm::vec3(6, 10, 0), 1e-5f);
    EXPECT_VEC3_NEAR(pool.points[80], glm::vec3(-1.8f, -1.5f, 0), 1e-4f);

    const SlideData spiral = SlideShapes::CreateSpiralSlide({0, 0, 0}, 2, 4, 2, 4);
    // Two turns of four steps give 8 + 1 points. Each step is a quarter turn and falls 4 / 8 =
    // 0.5, so point 8 is back above the starting angle's position at height -4.
    ASSERT_EQ(spiral.points.size(), 9u);
    EXPECT_VEC3_NEAR(spiral.points[0], glm::vec3(2, 0, 0), 1e-5f);
    EXPECT_VEC3_NEAR(spiral.points[1], glm::vec3(0, -0.5f, 2), 1e-5f);
    EXPECT_VEC3_NEAR(spiral.points[2], glm::vec3(-2, -1, 0), 1e-5f);
    EXPECT_VEC3_NEAR(spiral.points[8], glm::vec3(2, -4, 0), 1e-5f);
    // This shape leaves the name to its caller and uses a thinner, coarser tube than the records
    // in the table above.
    EXPECT_TRUE(spiral.slideName.empty());
    EXPECT_FLOAT_EQ(spiral.radius, 1.2f);
    EXPECT_EQ(spiral.sides, 12);
}

TEST_F(SlideShapesTest, HelixWithoutTurnsRunsEntryThenExit) {
    const SlideData slide = SlideShapes::CreateHelixSlide({0, 10, 0}, {0, 0, 20}, 4, 0, 10, 2, 2, 1);
    // The entry has 7 points and the exit 6, so no turns leave 13. The heading is not normalised
    // again once y is dropped, so an entry of length 2 covers only about 1.79 on the ground.
    ASSERT_EQ(slide.points.size(), 13u);
    EXPECT_EQ(slide.points.front(), glm::vec3(0, 10, 0));
    EXPECT_EQ(slide.points.back(), glm::vec3(0, 0, 20));
    // Heading = the normalised line with y dropped: (0, -0.447, 0.894) -> (0, 0, 0.894).
    EXPECT_VEC3_NEAR(slide.points[6], glm::vec3(0, 10, 2 * 0.894427f), 1e-4f);
    // Start and end on one vertical line head north.
    EXPECT_VEC3_NEAR(SlideShapes::CreateHelixSlide({0, 10, 0}, {0, 0, 0}, 4, 0, 10, 2, 2, 1).points[6],
                     glm::vec3(0, 10, 2), 1e-5f);
}

TEST_F(SlideShapesTest, DropSlideEntersLevelDropsAlongAParabolaAndRunsOut) {
    const SlideData slide = SlideShapes::CreateDropSlide({0, 5, 0}, {1, 0, 0}, 4, 3, 6, 2, 4, 3, 2);
    // The first five points run level to x = 4. The drop then covers 6 units in three steps and
    // falls 3 * t * t: at t = 1/3 that is 0.333, giving 5 - 0.333 = 4.667. It reaches height 2 at
    // x = 10, and the last two points run out level.
    const glm::vec3 expected[] = {{0, 5, 0},       {1, 5, 0},       {2, 5, 0},  {3, 5, 0},  {4, 5, 0},
                                  {6, 4.6667f, 0}, {8, 3.6667f, 0}, {10, 2, 0}, {11, 2, 0}, {12, 2, 0}};
    ASSERT_EQ(slide.points.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_VEC3_NEAR(slide.points[i], expected[i], 1e-3f);
    // An upright forward falls back to south.
    EXPECT_VEC3_NEAR(SlideShapes::CreateDropSlide({0, 5, 0}, {0, 1, 0}, 4, 3, 6, 2, 4, 3, 2).points[4],
                     glm::vec3(0, 5, -4), 1e-5f);
}

TEST_F(SlideShapesTest, ClampKeepsTheEndOneCellInsideThePartition) {
    auto pool = Room({10, 20, 16, 18}, {}, 0);
    auto narrow = Room({10, 20, 1, 1}, {}, 0);
    PoolMapData m;
    m.cellSize = 4;
    // The bounds come from the partition, here with an empty room. For x they are (10 + 1) * 4 =
    // 44 and (10 + 16 - 1) * 4 = 100, for z 84 and 148. The height passes through unchanged.
    EXPECT_EQ(SlideShapes::ClampSlideEndToPool({0, 7, 200}, *pool, m), glm::vec3(44, 7, 148));
    EXPECT_EQ(SlideShapes::ClampSlideEndToPool({50, 7, 100}, *pool, m), glm::vec3(50, 7, 100));
    EXPECT_EQ(SlideShapes::ClampSlideEndToPool({101, -2, 83}, *pool, m), glm::vec3(100, -2, 84));
    // Narrower than two cells (x bounds 44 and 40, z 84 and 80): below the
    // lower bound gives the lower, all else the upper.
    EXPECT_EQ(SlideShapes::ClampSlideEndToPool({0, 0, 90}, *narrow, m), glm::vec3(44, 0, 80));
    EXPECT_EQ(SlideShapes::ClampSlideEndToPool({50, 0, 0}, *narrow, m), glm::vec3(40, 0, 84));
}

TEST_F(SlideShapesTest, IslandVariantsUseTheLargePoolsOnly) {
    auto m = Blank(30, 30, TileType::PoolFloor, 3);
    auto pool = Room({5, 8, 12, 12}, {4, 6, 9, 12}, 1, RoomType::LargePool);
    m->bspNodeList = {Room({0, 0, 5, 5}, {1, 1, 3, 3}, 0), pool};
    // The centre comes from the carved room, not the partition: 4 + 9 / 2 = 8 and 6 + 12 / 2 = 12
    // in whole cells, each times 3 in world units.
    EXPECT_EQ(SlideShapes::GetRoomCenterWorld(*pool, *m), glm::vec3(24, 0, 36));

    SlideShapes::CreateIslandsFromPools(*m);
    // The list holds two rooms, but the one that is no large pool yields no island.
    ASSERT_EQ(m->islands.size(), 1u);
    const IslandData& island = m->islands[0];
    EXPECT_EQ(island.cell, glm::ivec2(8, 12));
    EXPECT_EQ(island.level, 3);
    EXPECT_EQ(island.sizeX, 2);
    EXPECT_EQ(island.sizeY, 2);
    EXPECT_EQ(island.direction, Direction::North);

    SlideShapes::CreateIslandAreas(*m);
    // The scanned area reaches beyond the island on each side, so a block that is too large or
    // shifted shows up as well.
    for (int x = 5; x <= 12; ++x) {
        for (int z = 8; z <= 15; ++z) {
            SCOPED_TRACE(fmt::format("({}, {})", x, z));
            // Around the centre cell (8, 12) the block is four columns by three rows, and a row of
            // stairs adjoins it on the north side, where z grows.
            const bool block = x >= 7 && x <= 10 && z >= 10 && z <= 12;
            const bool stairs = x >= 7 && x <= 10 && z == 13;
            const int tile = Get(m->tileMap, *m, x, z);
            EXPECT_EQ(tile, static_cast<int>(block || stairs ? TileType::Floor : TileType::PoolFloor));
            // The block is raised to level 3 and the stairs stand at level 1, while the
            // surrounding pool floor stays at 0.
            EXPECT_EQ(Get(m->levelMap, *m, x, z), block ? 3 : stairs ? 1 : 0);
            EXPECT_EQ(Get(m->shapeMap, *m, x, z), static_cast<int>(stairs ? ShapeType::StairSouth2X : ShapeType::Flat));
        }
    }

    // Without a large pool the list of islands stays empty.
    auto none = Blank(10, 10);
    none->bspNodeList = {Room({0, 0, 10, 10}, {1, 1, 8, 8}, 0)};
    SlideShapes::CreateIslandsFromPools(*none);
    EXPECT_TRUE(none->islands.empty());
}
