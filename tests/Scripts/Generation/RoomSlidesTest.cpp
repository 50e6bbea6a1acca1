/*
 * Pins how a slide is built from a slider pool room to a room one level lower, covering the cells
 * and world points it joins and the random source behind each choice. The shared engine generator
 * picks the target and then the pattern, while the seeded generator supplies the number in the
 * name. The fixture sets a level-2 pool beside a level-1 room, and tests vary the rooms, seeds or
 * cell size from there.
 */
#include <set>

#include <fmt/format.h>

#include "Support/PeripheryTest.h"
#include "Scripts/Generation/SeededRandom.h"
#include "engine/math/Random.h"

namespace {

constexpr int kSeed = 321;

}  // namespace

class RoomSlidesTest : public PeripheryTest {
protected:
    // The source (10, 10, 6, 6) on level 2 and one level-1 room (30, 10, 6, 6), cell size 4.
    void SetUp() override {
        PeripheryTest::SetUp();
        map = Blank(40, 30);
        source = Room({8, 8, 10, 10}, {10, 10, 6, 6}, 2, RoomType::SliderPool);
        target = Room({28, 8, 10, 10}, {30, 10, 6, 6}, 1);
        map->bspNodeList = {source, target};
    }

    std::shared_ptr<PoolMapData> map;
    std::shared_ptr<BSPNode> source;
    std::shared_ptr<BSPNode> target;
};

TEST_F(RoomSlidesTest, SlideRunsFromEdgeToEdgeOfTheRoomsOneLevelApart) {
    access->Reseed(kSeed);
    RoomSlides::CreateSliderInRoom(*source, *map, access->Draws());
    ASSERT_EQ(map->slides.size(), 1u);
    const SlideData& slide = map->slides[0];
    // Both rooms are centred on row 13, so the slide leaves the last source column, 10 + 6 - 1 =
    // 15, and lands on the first target column, 30.
    EXPECT_EQ(slide.startCell, glm::ivec2(15, 13));
    EXPECT_EQ(slide.endCell, glm::ivec2(30, 13));
    EXPECT_EQ(slide.startLevel, 2);
    EXPECT_EQ(slide.endLevel, 1);
    EXPECT_FLOAT_EQ(slide.radius, 1.5f);
    EXPECT_EQ(slide.sides, 30);
    EXPECT_EQ(slide.materialIndex, 0);
    EXPECT_TRUE(slide.knots.empty());
    // The spiral pattern starts beside its start point.
    const glm::vec3 beside = slide.type == SlideType::Spiral ? glm::vec3(5, 0, 0) : glm::vec3(0.0f);
    // Cell (15, 13) at cell size 4 is world (60, 52), and level 2 gives the height 2 * 4 = 8.
    EXPECT_VEC3_NEAR(slide.points.front(), glm::vec3(60, 8, 52) + beside, 1e-4f);
}

TEST_F(RoomSlidesTest, DrawsTargetThenSeededNameThenPattern) {
    // Add more targets so that the shared generator's first draw matters.
    auto second = Room({28, 20, 10, 10}, {30, 22, 6, 6}, 1);
    map->bspNodeList.push_back(second);
    for (int sharedSeed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(sharedSeed);
        engine::Random::InitState(sharedSeed);
        // These two draws must keep the order used inside the call, or target and pattern would be
        // compared with the wrong values.
        const int targetIndex = engine::Random::Range(0, 2);
        const int pattern = engine::Random::Range(0, 4);
        SeededRandom reference(kSeed);
        const int nameNumber = reference.Next(0, 100000);

        map->slides.clear();
        access->Reseed(kSeed);
        engine::Random::InitState(sharedSeed);
        RoomSlides::CreateSliderInRoom(*source, *map, access->Draws());
        ASSERT_EQ(map->slides.size(), 1u);
        const SlideData& slide = map->slides[0];
        EXPECT_EQ(slide.slideName, fmt::format("Slide_{}", nameNumber));
        EXPECT_EQ(static_cast<int>(slide.type), pattern);
        const std::size_t counts[] = {11, 21, 61, 16};
        EXPECT_EQ(slide.points.size(), counts[pattern]);
        EXPECT_EQ(slide.endLevel, 1);
        // The first target covers rows 10 to 15 and the second rows 22 to 27, so an end row above
        // 16 means the second.
        EXPECT_EQ(slide.endCell.y > 16, targetIndex == 1);
        EXPECT_EQ(DrawsTakenSince(kSeed), 1);
    }
}

TEST_F(RoomSlidesTest, WalkFindsSliderPoolsAndSkipsThoseWithoutALowerLevel) {
    auto orphan = Room({0, 0, 8, 8}, {1, 1, 6, 6}, 0, RoomType::SliderPool);
    map->bspNodeList.push_back(orphan);
    RoomSlides::CreateSliders(Inner(Inner(source, target), orphan), *map, access->Draws());
    // Both slider pools are reported, but nothing lies below the level-0 one, so a single slide
    // results.
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Info), 2);
    EXPECT_TRUE(engine::Debug::Contains("Found SliderPool node", engine::LogLevel::Info));
    EXPECT_EQ(map->slides.size(), 1u);
}

TEST_F(RoomSlidesTest, EdgeCellsTakeTheNorthOrSouthSideOnTies) {
    const engine::RectInt room{10, 10, 6, 6};
    // The cell lies one in from the border: columns 10 to 15 give 14 going east and 11 going west.
    EXPECT_EQ(RoomSlides::GetEdgeCell(room, {1, 0}), glm::ivec2(14, 13));
    EXPECT_EQ(RoomSlides::GetEdgeCell(room, {-1, 0}), glm::ivec2(11, 13));
    // (0.8, 0.6) rounds to (1, 1): a tie, taken on the north side.
    EXPECT_EQ(RoomSlides::GetEdgeCell(room, {0.8f, 0.6f}), glm::ivec2(13, 14));
    EXPECT_EQ(RoomSlides::GetEdgeCell(room, {0, 0}), glm::ivec2(13, 11));
    // 0.5 rounds to 0 (half to even): still the south side.
    EXPECT_EQ(RoomSlides::GetEdgeCell(room, {0.5f, -0.5f}), glm::ivec2(13, 11));
}

TEST_F(RoomSlidesTest, CellSizeOneEndsEveryPatternThreeBelowTheStart) {
    // The start is now at height 2 * 1 = 2, so an end at -1 is three lower.
    map->cellSize = 1;
    std::set<SlideType> seen;
    // The set collected over these seeds shows that no pattern was left untested.
    for (int sharedSeed = 0; sharedSeed < 40; ++sharedSeed) {
        engine::Random::InitState(sharedSeed);
        map->slides.clear();
        RoomSlides::CreateSliderInRoom(*source, *map, access->Draws());
        const SlideData& slide = map->slides.at(0);
        // The end one unit above its level's floor is as high as the start.
        EXPECT_NEAR(slide.points.back().y, -1.0f, 1e-4f) << static_cast<int>(slide.type);
        seen.insert(slide.type);
    }
    EXPECT_EQ(seen.size(), 4u);
}
