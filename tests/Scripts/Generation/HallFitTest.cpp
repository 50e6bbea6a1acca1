#include <gtest/gtest.h>

#include "Support/GeneratorTest.h"
#include "LargePoolHall.h"
#include "Scripts/Building/HallGeometry.h"
#include "Scripts/Generation/CeilingSteps.h"
#include "Scripts/Generation/LargePoolFitter.h"
#include "Scripts/Generation/PoolExits.h"
#include "Scripts/Generation/SlideRules.h"
#include "Scripts/Generation/StageRules.h"

namespace {

engine::RectInt Rect(int x, int y, int w, int h) { return engine::RectInt{x, y, w, h}; }

int BreaksOf(const PoolMapData& m, const char* rule) {
    int count = 0;
    for (const RuleBreak& b : StageRules::Check(m)) count += b.rule == rule;
    return count;
}

}  // namespace

class HallFitTest : public GeneratorTest {
protected:
    // The hall with the slides, islands and stairs made as the pipeline first
    // makes them, at the leaf's level.
    std::shared_ptr<PoolMapData> HallWithFirstSlides(engine::RectInt partition, int level, int leafLevel) {
        auto m = LargePoolHall(partition, level);
        m->bspNodeList[0]->level = leafLevel;
        LargePoolSlides::CreateLargePoolSlides(*m);
        LargePoolSlides::CreateIslandsFromSlides(*m);
        LargePoolSlides::CreateSpiralStairsFromIslands(*m);
        return m;
    }
};

// A pool whose slides fit as first made keeps them record for record.
TEST_F(HallFitTest, SlidesThatFitStayAsMade) {
    auto m = HallWithFirstSlides(Rect(1, 1, 17, 30), 1, 1);
    const std::vector<SlideData> slides = m->slides;
    const std::vector<IslandData> islands = m->islands;
    const std::vector<StairSpiralData> stairs = m->stairspirals;
    HallFitting::FitLargePoolSlides(*m);
    ASSERT_EQ(m->slides.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(m->slides[k].points, slides[k].points);
        EXPECT_EQ(m->slides[k].knots, slides[k].knots);
        EXPECT_EQ(m->slides[k].slideName, slides[k].slideName);
        EXPECT_EQ(m->slides[k].materialIndex, slides[k].materialIndex);
        EXPECT_EQ(m->islands[k].cell, islands[k].cell);
        EXPECT_EQ(m->islands[k].level, islands[k].level);
        EXPECT_EQ(m->stairspirals[k].cell, stairs[k].cell);
        EXPECT_EQ(m->stairspirals[k].startLevel, stairs[k].startLevel);
    }
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Warning), 0);
}

// A leaf left at level 0 whose cells a neighbour raised: everything of the
// pool stands on the raised floor, not under it.
TEST_F(HallFitTest, SlidesIslandsAndStairsTakeTheLevelThePoolFloorEndedWith) {
    for (const int floorLevel : {1, 2}) {
        auto m = HallWithFirstSlides(Rect(1, 1, 17, 30), floorLevel, 0);
        EXPECT_FLOAT_EQ(m->slides[0].points.front().y, 9.0f) << "made at the leaf's level";
        HallFitting::FitLargePoolSlides(*m);
        ASSERT_EQ(m->slides.size(), 2u);
        const HallGeometry hall(*m);
        for (size_t k = 0; k < 2; ++k) {
            EXPECT_FLOAT_EQ(m->slides[k].points.front().y, static_cast<float>((floorLevel + 2) * 4 + 1));
            EXPECT_EQ(m->islands[k].level, floorLevel + 2);
            EXPECT_EQ(m->stairspirals[k].endLevel, floorLevel + 2);
            for (const glm::vec3& p : m->slides[k].points) EXPECT_GE(p.y, hall.FloorTop(hall.CellOf(p)));
        }
    }
}

// The first pair of an East-running pool winds inward and crosses; a sound
// form replaces it, a tube's width apart, and the pool is named.
TEST_F(HallFitTest, CrossingSlidesAreRemadeApartWithAWarning) {
    auto m = HallWithFirstSlides(Rect(1, 1, 26, 18), 1, 1);
    EXPECT_LT(SlideRules::Distance(m->slides[0].points, m->slides[1].points), 0.5f) << "as first made they cross";
    HallFitting::FitLargePoolSlides(*m);
    ASSERT_EQ(m->slides.size(), 2u);
    EXPECT_GE(SlideRules::Distance(m->slides[0].points, m->slides[1].points), 3.0f);
    EXPECT_TRUE(engine::Debug::Contains("Large pool 0 at (1, 1): its loop slides do not fit as made",
                                        engine::LogLevel::Warning));
    for (const RuleBreak& b : StageRules::Check(*m))
        EXPECT_EQ(b.rule, StageRule::kNoWayOutOfWater) << b.rule << ": " << b.where;
}

struct ShrunkPool {
    engine::RectInt partition;
    size_t slides;
    const char* warning;
};

void PrintTo(const ShrunkPool& c, std::ostream* out) {
    *out << c.partition.width << "x" << c.partition.height << " keeps " << c.slides;
}

class HallFitShrunkTest : public HallFitTest, public ::testing::WithParamInterface<ShrunkPool> {};

// A pool too narrow for two helices keeps one; one too small for any keeps none.
TEST_P(HallFitShrunkTest, APoolKeepsTheSlidesThatFitAndSaysSo) {
    const ShrunkPool& c = GetParam();
    auto m = HallWithFirstSlides(c.partition, 2, 2);
    HallFitting::FitLargePoolSlides(*m);
    ASSERT_EQ(m->slides.size(), c.slides);
    EXPECT_EQ(m->islands.size(), c.slides);
    EXPECT_EQ(m->stairspirals.size(), c.slides);
    EXPECT_TRUE(engine::Debug::Contains(c.warning, engine::LogLevel::Warning));
    const HallGeometry hall(*m);
    for (const SlideRules::Set& set : StageRules::SlideSets(*m)) {
        EXPECT_FALSE(SlideRules::Fits(hall, set)) << set.name;
        EXPECT_FALSE(set.slide->slideName.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Pools, HallFitShrunkTest,
                         ::testing::Values(ShrunkPool{Rect(1, 1, 10, 20), 1, "only one loop slide fits"},
                                           ShrunkPool{Rect(1, 1, 8, 16), 0, "no loop slide fits; the pool has none"}));

// Rounding the start to the nearest anchor can put the island beside it.
TEST_F(HallFitTest, TheIslandHoldsItsSlidesStartCell) {
    auto m = HallWithFirstSlides(Rect(1, 1, 18, 30), 1, 1);
    ASSERT_EQ(m->islands[0].cell, glm::ivec2(8, 10)) << "x 30 is 7.5 cells, rounded to the even 8";
    HallFitting::FitLargePoolSlides(*m);
    ASSERT_EQ(m->islands.size(), 2u);
    EXPECT_EQ(m->islands[0].cell, glm::ivec2(7, 10));
    EXPECT_EQ(m->islands[1].cell, glm::ivec2(12, 10));
    const HallGeometry hall(*m);
    for (const SlideRules::Set& set : StageRules::SlideSets(*m)) EXPECT_FALSE(SlideRules::StartBreak(hall, set));
}

// A pool on level 0 sinks its floor below level 0: the stair's foot goes down to it.
TEST_F(HallFitTest, AStairFootAboveASunkenPoolFloorGoesDownToIt) {
    auto m = HallWithFirstSlides(Rect(1, 1, 17, 30), 0, 0);
    EXPECT_EQ(m->stairspirals[0].startLevel, 0);
    HallFitting::FitLargePoolSlides(*m);
    const HallGeometry hall(*m);
    for (const StairSpiralData& stair : m->stairspirals) {
        EXPECT_EQ(stair.startLevel, -1);
        EXPECT_LE(static_cast<float>(stair.startLevel) * 4.0f, hall.FloorTop(SlideRules::PostCell(stair)));
        EXPECT_EQ(stair.endLevel, 2);
    }
}

class PoolExitTest : public HallFitTest {};

// The ride ends in the water; a stair at the water's edge rises one level to
// the dry floor that the start reaches, and the water can then be left.
TEST_F(PoolExitTest, AStairOutOfTheWaterRisesToTheDryFloorNearestTheRidesEnd) {
    auto m = HallWithFirstSlides(Rect(1, 1, 17, 30), 1, 1);
    HallFitting::FitLargePoolSlides(*m);
    ASSERT_EQ(BreaksOf(*m, StageRule::kNoWayOutOfWater), 2);
    HallFitting::AddPoolExits(*m);
    EXPECT_EQ(BreaksOf(*m, StageRule::kNoWayOutOfWater), 0);
    const HallGeometry hall(*m);
    int exits = 0;
    for (int x = 0; x < m->width; ++x) {
        for (int z = 0; z < m->height; ++z) {
            const glm::ivec2 c(x, z);
            if (hall.Tile(c) != TileType::Floor || !hall.InWater(c)) continue;
            ++exits;
            const int shape = Get(m->shapeMap, *m, x, z);
            ASSERT_TRUE(shape >= 1 && shape <= 4) << "a one-level stair";
            const glm::ivec2 rises[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
            const glm::ivec2 dry = c + rises[shape - 1];
            EXPECT_FALSE(hall.InWater(dry));
            EXPECT_EQ(hall.Tile(dry), TileType::Floor);
            EXPECT_EQ(hall.Level(dry), hall.Level(c));
            EXPECT_GE(hall.FloorTop(c) + 4.0f, hall.FloorTop(dry)) << "the stair's top reaches the dry floor";
        }
    }
    EXPECT_GE(exits, 1);
    EXPECT_LE(exits, 2);
}

// No dry floor beside the water is reached from the start without wading:
// the water gets no stair, and the generator says so.
TEST_F(PoolExitTest, WaterWhoseEdgeTheStartCannotReachGetsAWarningAndNoStair) {
    auto m = HallWithFirstSlides(Rect(1, 1, 17, 30), 1, 1);
    HallFitting::FitLargePoolSlides(*m);
    m->startCell = {0, 0};  // in the wall ring
    const std::vector<int> tiles = m->tileMap;
    HallFitting::AddPoolExits(*m);
    EXPECT_EQ(m->tileMap, tiles);
    EXPECT_TRUE(engine::Debug::Contains("no way out of the water where", engine::LogLevel::Warning));
    EXPECT_EQ(BreaksOf(*m, StageRule::kNoWayOutOfWater), 2);
}

// A tube hanging between the pool floor and a player's head shuts the way
// past it; higher up it does not.
TEST_F(PoolExitTest, ATubeHangingLowAcrossTheWaterShutsTheWayPastIt) {
    for (const float above : {1.0f, 4.0f}) {
        auto m = LargePoolHall(Rect(1, 1, 10, 20), 1);
        // Dry floor only at the water's south end, beside the start.
        const engine::RectInt area = LargePoolPieces::Area(*m->bspNodeList[0]);
        for (int x = 1; x < 10; ++x)
            for (int z = area.y; z < 20; ++z)
                if (Get(m->tileMap, *m, x, z) == static_cast<int>(TileType::Floor)) SetCell(*m, x, z, 2, 1);
        // A wading player stands at the north end; a tube spans the pool wall to wall.
        SlideData tube;
        tube.radius = 1.5f;
        const float floorTop = 1.0f * 4.0f - 3.0f, z = static_cast<float>(area.y + area.height / 2) * 4.0f;
        tube.points = {{0.0f, floorTop + above, z}, {44.0f, floorTop + above, z}};
        m->slides.push_back(tube);
        const PoolExits exits(*m);
        const glm::vec3 wading(20.0f, floorTop, static_cast<float>(area.yMax() - 2) * 4.0f);
        EXPECT_EQ(exits.BestExitCell(wading).has_value(), above > 3.0f) << "tube " << above << " above the floor";
    }
}

class CeilingStepTest : public GeneratorTest {};

struct StepCase {
    const char* name;
    int eastTile, eastLevel, eastRoom;  // the western cell: Floor, level 1, LargePool
    bool partDivider;                   // the panels between floor levels, as the grid pass makes them
    float bottom, top;                  // the open stretch, levels; equal when closed
};

// Two cells side by side, the western one of a large pool on level 1 (its
// ceiling 6 levels up); what stays open between the ceilings.
TEST_F(CeilingStepTest, OpenStretchesBetweenNeighbouringCeilings) {
    const StepCase cases[] = {
        {"doorway on the same level", 1, 1, 0, false, 4, 6},
        {"large pool both sides", 1, 1, 3, false, 0, 0},
        {"normal room a level lower, with its panel", 1, 0, 0, true, 4, 6},
        {"normal room a level higher, with its panel", 1, 2, 0, true, 5, 6},
        {"normal room two levels higher", 1, 3, 0, true, 0, 0},
        {"wall on the same level", 2, 1, 0, false, 0, 0},
        {"wall a level lower, with its panel", 2, 0, 0, true, 5, 6},
        {"wall two levels lower", 2, -1, 0, false, 4, 6},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = MakeMap(2, 1, 4);
        SetCell(*m, 0, 0, static_cast<int>(TileType::Floor), 1);
        m->roomTypeMap[0] = static_cast<int>(RoomType::LargePool);
        SetCell(*m, 1, 0, c.eastTile, c.eastLevel);
        m->roomTypeMap[1] = c.eastRoom;
        if (c.partDivider) CeilingDividers::CreateCeilingDividers(*m);
        const std::vector<CeilingSteps::Step> open = CeilingSteps::Open(HallGeometry(*m), m->ceilingDividers);
        if (c.top == c.bottom) {
            EXPECT_TRUE(open.empty());
            continue;
        }
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open[0].cell, glm::ivec2(0, 0));
        EXPECT_EQ(open[0].side, Direction::East);
        EXPECT_FLOAT_EQ(open[0].bottom, c.bottom * 4.0f);
        EXPECT_FLOAT_EQ(open[0].top, c.top * 4.0f);

        HallFitting::CloseCeilingSteps(*m);
        EXPECT_TRUE(CeilingSteps::Open(HallGeometry(*m), m->ceilingDividers).empty()) << "closed by the pass";
    }
}

TEST_F(CeilingStepTest, PanelsHangOneLevelHighOnTheSharedEdgeDownFromTheTop) {
    const std::vector<CeilingDividerData> east = CeilingSteps::Panels({{2, 5}, Direction::East, 16.0f, 24.0f}, 4.0f);
    ASSERT_EQ(east.size(), 2u);
    EXPECT_EQ(east[0].position, glm::vec3(12.0f, 22.0f, 22.0f));
    EXPECT_EQ(east[1].position, glm::vec3(12.0f, 18.0f, 22.0f));
    EXPECT_EQ(east[0].scale, glm::vec3(0.1f, 4.0f, 4.0f));
    EXPECT_EQ(east[0].direction, Direction::East);
    const std::vector<CeilingDividerData> north = CeilingSteps::Panels({{2, 5}, Direction::North, 21.0f, 24.0f}, 4.0f);
    ASSERT_EQ(north.size(), 1u) << "a three-unit stretch takes one panel";
    EXPECT_EQ(north[0].position, glm::vec3(10.0f, 22.0f, 24.0f));
    EXPECT_EQ(north[0].scale, glm::vec3(4.0f, 4.0f, 0.1f));
}
