/*
 * Builds a large-pool hall through the generation steps and holds StageRules::Check to it from
 * both sides: the untouched hall must give no breaks, and each damaged hall must give the break
 * named for it. Every case starts from a newly built hall, so the faults never add up. The last
 * tests cover a level grid that is one cell short and the distance helpers of SlideRules.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Support/GeneratorTest.h"
#include "LargePoolHall.h"
#include "Scripts/Building/HallGeometry.h"
#include "Scripts/Generation/SlideRules.h"
#include "Scripts/Generation/StageRules.h"

namespace {

glm::ivec2 CellOf(const PoolMapData& m, glm::vec3 p) { return HallGeometry(m).CellOf(p); }

// Overwrites the knots with the moved points, so both lists describe the same course after a
// shift.
void Shift(SlideData& slide, glm::vec3 by) {
    for (glm::vec3& p : slide.points) p += by;
    slide.knots = slide.points;
}

// One table row: the change is applied to a sound hall, and the rule must then be among the breaks
// reported. The name only labels the trace of a failure.
struct Breaking {
    const char* name;
    std::function<void(PoolMapData&)> change;
    const char* rule;
};

}  // namespace

// A sound large-pool hall, as the generator fits it, and the same hall with
// one thing wrong at a time.
class StageRulesTest : public GeneratorTest {
protected:
    // Slides come first, islands are made from them and stairs from the islands; fitting and exits
    // run last, on the complete set. Each call returns a new map, which the caller may damage
    // freely.
    std::shared_ptr<PoolMapData> SoundHall() {
        auto m = LargePoolHall(engine::RectInt{1, 1, 17, 30}, 1);
        LargePoolSlides::CreateLargePoolSlides(*m);
        LargePoolSlides::CreateIslandsFromSlides(*m);
        LargePoolSlides::CreateSpiralStairsFromIslands(*m);
        CeilingDividers::CreateCeilingDividers(*m);
        HallFitting::FitLargePoolSlides(*m);
        HallFitting::AddPoolExits(*m);
        return m;
    }
};

TEST_F(StageRulesTest, TheFittedHallKeepsEveryRule) {
    auto m = SoundHall();
    // The fault cases below index slides[1], islands[1] and stairspirals[1], so a hall with fewer
    // than two slides would not serve them.
    ASSERT_EQ(m->slides.size(), 2u);
    for (const RuleBreak& b : StageRules::Check(*m)) ADD_FAILURE() << b.rule << ": " << b.where;
}

TEST_F(StageRulesTest, EachFaultBreaksItsRule) {
    // The cases that use this lambda hold it by reference, so the table must not outlive this
    // function.
    const auto wall = [](PoolMapData& m, glm::ivec2 c) { SetCell(m, c.x, c.y, static_cast<int>(TileType::Wall), 1); };
    const Breaking cases[] = {
        {"a slide moved out of the hall", [](PoolMapData& m) { Shift(m.slides[0], {-200.0f, 0.0f, 0.0f}); },
         StageRule::kSlideOffGrid},
        {"a wall where the helix runs",
         [&](PoolMapData& m) { wall(m, CellOf(m, m.slides[0].points[60])); }, StageRule::kSlideInWall},
        {"the floor under the exit raised",
         [](PoolMapData& m) {
             // The fixed point indices in this table, up to 130 here, need a first slide of at
             // least 131 points, as operator[] does not check.
             const glm::ivec2 c = CellOf(m, m.slides[0].points[130]);
             SetCell(m, c.x, c.y, static_cast<int>(TileType::PoolFloor), 3);
         },
         StageRule::kSlideUnderFloor},
        {"a slide lifted into the ceiling", [](PoolMapData& m) { Shift(m.slides[0], {0.0f, 10.0f, 0.0f}); },
         StageRule::kSlideThroughCeiling},
        {"the second slide a unit beside the first",
         [](PoolMapData& m) {
             // With the first course copied whole and moved by 1 along x, each point lies one unit
             // from its twin, so the gap between the slides is at most 1.
             m.slides[1].points = m.slides[0].points;
             Shift(m.slides[1], {1.0f, 0.0f, 0.0f});
         },
         StageRule::kSlidesTooClose},
        {"an island three cells off its start", [](PoolMapData& m) { m.islands[0].cell.x += 3; },
         StageRule::kStartOutOfReach},
        {"an island two levels below its start", [](PoolMapData& m) { m.islands[0].level -= 2; },
         StageRule::kStartOutOfReach},
        {"a wall under an island", [&](PoolMapData& m) { wall(m, m.islands[0].cell + glm::ivec2(1, 1)); },
         StageRule::kIslandBlocked},
        {"another slide's island where the helix runs",
         [](PoolMapData& m) {
             const glm::vec3 p = m.slides[0].points[20];
             m.islands[1].cell = CellOf(m, p);
             // Turns a height into a level at 4 units each, rounded to the nearest: y = 9 gives
             // 2.25 and so level 2.
             m.islands[1].level = static_cast<int>(std::lround(p.y / 4.0f));
         },
         StageRule::kSlideThroughIsland},
        {"a stair a level past its island", [](PoolMapData& m) { m.stairspirals[0].endLevel += 1; },
         StageRule::kStairMissesIsland},
        {"a stair whose foot floats over the water", [](PoolMapData& m) { m.stairspirals[0].startLevel = 2; },
         StageRule::kStairBlocked},
        {"another slide's stair where the helix runs",
         [](PoolMapData& m) { m.stairspirals[1].cell = CellOf(m, m.slides[0].points[70]); },
         StageRule::kSlideThroughStair},
        {"a wall where the ride's end walks on",
         [&](PoolMapData& m) { wall(m, CellOf(m, SlideRules::WalkAwayPoint(m.slides[0]))); },
         StageRule::kRideEndBlocked},
        {"the stair out of the water taken away",
         [](PoolMapData& m) {
             const HallGeometry hall(m);
             // Floor cells inside the water are turned into pool floor at level 1, which leaves no
             // step to climb out by.
             for (int x = 0; x < m.width; ++x)
                 for (int z = 0; z < m.height; ++z)
                     if (hall.InWater({x, z}) && hall.Tile({x, z}) == TileType::Floor)
                         SetCell(m, x, z, static_cast<int>(TileType::PoolFloor), 1);
         },
         StageRule::kNoWayOutOfWater},
        {"a museum stand a level above its floor",
         [](PoolMapData& m) {
             MuseumObjectData stand;
             stand.cell = m.startCell;
             stand.level = 2;
             m.museumObjects.push_back(stand);
         },
         StageRule::kPropOffFloor},
        {"a doorway of a normal room on the pool's level",
         [](PoolMapData& m) { m.roomTypeMap[m.startCell.x + m.startCell.y * m.width] = 0; },
         StageRule::kCeilingStepOpen},
        {"the pool without its slides",
         [](PoolMapData& m) {
             // All three lists go together, so no island or stair stays behind without its slide.
             m.slides.clear();
             m.islands.clear();
             m.stairspirals.clear();
         },
         StageRule::kLargePoolWithoutSlide},
    };
    for (const Breaking& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = SoundHall();
        c.change(*m);
        bool found = false;
        // Looks only for the expected rule. One change may break others too, so extra breaks are
        // accepted here.
        for (const RuleBreak& b : StageRules::Check(*m)) found = found || b.rule == c.rule;
        EXPECT_TRUE(found) << "expected a break of \"" << c.rule << "\"";
    }
}

// With levelMap one entry short, exactly one break is allowed: the check has to stop at the grid
// sizes before it reads cells by index.
TEST_F(StageRulesTest, AMapWhoseGridsMissCellsIsOneBreakNotACrash) {
    auto m = SoundHall();
    m->levelMap.pop_back();
    const std::vector<RuleBreak> breaks = StageRules::Check(*m);
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(breaks[0].rule, "grids do not cover the map");
}

// The closest distance of two segments, ends and insides alike.
TEST(SlideRulesDistance, SegmentsAndPolylines) {
    // In order: the nearest point is an end (y = 3 above x = 2), the segments lie on one line with
    // a gap from 4 to 6, they cross inside both at a height of 1, and both have no length, where
    // dividing by the squared length would fail.
    EXPECT_FLOAT_EQ(SlideRules::SegmentDistance({0, 0, 0}, {4, 0, 0}, {2, 3, 0}, {2, 5, 0}), 3.0f);
    EXPECT_FLOAT_EQ(SlideRules::SegmentDistance({0, 0, 0}, {4, 0, 0}, {6, 0, 0}, {9, 0, 0}), 2.0f);
    EXPECT_NEAR(SlideRules::SegmentDistance({0, 0, 0}, {4, 0, 0}, {2, -1, 1}, {2, 1, 1}), 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(SlideRules::SegmentDistance({1, 1, 1}, {1, 1, 1}, {1, 1, 3}, {1, 1, 3}), 2.0f);
    // The nearest pair is the first line's second piece, at x = 4, and the other line's end at (6,
    // 0, 2).
    EXPECT_FLOAT_EQ(SlideRules::Distance({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, {{8, 0, 2}, {6, 0, 2}}), 2.0f);
}
