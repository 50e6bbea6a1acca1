/*
 * Tests the slides that cross a tunnel room from the neighbour on one side to the neighbour on the
 * other. Neighbours are picked from the BSP list, the edges they share with the tunnel give the
 * wall points, and each pair of points becomes a slide with an opening at either end. Slides are
 * added to the map passed in, while openings appear as root objects of the active scene. Openings
 * need a hole template, so a test that expects them sets it before creating slides.
 */
#include <fmt/format.h>

#include "Support/PeripheryTest.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Quaternion.h"

class TunnelSlidesTest : public PeripheryTest {
protected:
    // a | tunnel | b side by side along x, b one level up, cell size 4.
    void SetUp() override {
        // The base set-up has to run first, because the lines below already use gen.
        PeripheryTest::SetUp();
        gen->map = Blank(40, 20);
        // The outer rectangles touch: west ends at x = 11 where the tunnel begins, and the tunnel
        // ends at x = 21 where east begins. Each shared edge runs along z from 1 to 13.
        west = Room({1, 1, 10, 12}, {3, 3, 6, 8}, 0, RoomType::Normal, 1);
        tunnel = Room({11, 1, 10, 12}, {13, 3, 6, 8}, 0, RoomType::Tunnel, 2);
        east = Room({21, 1, 10, 12}, {23, 3, 6, 8}, 1, RoomType::Normal, 3);
        gen->map->bspNodeList = {west, tunnel, east};
        hole = engine::GameObject::CreateTemplate("Hole");
    }

    // Collects the openings by name prefix. The template made in SetUp is not among the scene's
    // roots, so an empty result means that no opening was created.
    std::vector<engine::GameObject*> Holes() const {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (root->name().starts_with("Hole")) found.push_back(root);
        return found;
    }

    std::shared_ptr<BSPNode> west, tunnel, east;
    engine::GameObject* hole = nullptr;
};

TEST_F(TunnelSlidesTest, FourSlidesCrossTheTunnelThroughOpeningsFacingEast) {
    access->SetHolePrefab(hole);
    access->Tunnels().CreateTunnelSlidesAdvanced(*gen->map);
    const std::vector<SlideData>& slides = gen->map->slides;
    ASSERT_EQ(slides.size(), 4u);
    // The values agree with cutting the edge from 1 to 13 into five parts and rounding the inner
    // cuts: 3.4, 5.8, 8.2 and 10.6.
    const int rows[] = {3, 6, 8, 11};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(slides[k].startCell, glm::ivec2(11, rows[k]));
        EXPECT_EQ(slides[k].endCell, glm::ivec2(21, rows[k]));
        EXPECT_EQ(slides[k].startLevel, 0);
        EXPECT_EQ(slides[k].endLevel, 1);
        EXPECT_EQ(slides[k].knots, slides[k].points);
        EXPECT_EQ(slides[k].type, SlideType::Straight);
    }
    const SlideData& first = slides[0];
    // Four pieces with points 0.5 apart, each holding both its ends: 9 for the 4 units into the
    // tunnel, 65 for the 32 units across, 9 for the climb of 4 and 9 for the last 4 units. Joints
    // therefore appear twice.
    ASSERT_EQ(first.points.size(), 92u);
    EXPECT_EQ(first.points[0], glm::vec3(44, 0, 12));
    EXPECT_EQ(first.points[8], glm::vec3(48, 0, 12));
    EXPECT_EQ(first.points[9 + 64], glm::vec3(80, 0, 12));
    EXPECT_EQ(first.points[9 + 65 + 8], glm::vec3(80, 4, 12));
    EXPECT_EQ(first.points.back(), glm::vec3(84, 4, 12));
    // Four slides but two messages, so this logging does not go slide by slide.
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Info), 2);
    EXPECT_TRUE(engine::Debug::Contains("✅ Edge length: 12", engine::LogLevel::Info));

    const std::vector<engine::GameObject*> holes = Holes();
    ASSERT_EQ(holes.size(), 8u);
    // Both openings of a slide face along the ride, not away from each other. They are created in
    // pairs, start before end.
    for (engine::GameObject* h : holes) EXPECT_NEAR(h->transform()->forward().x, 1.0f, 1e-5f);
    EXPECT_EQ(holes[0]->transform()->position(), glm::vec3(44, 0, 12));
    EXPECT_EQ(holes[1]->transform()->position(), glm::vec3(84, 4, 12));
}

TEST_F(TunnelSlidesTest, NamesAndMaterialsComeFromTheSharedGenerator) {
    engine::Random::InitState(17);
    std::vector<std::pair<int, int>> draws;
    for (int k = 0; k < 4; ++k) {
        // The name is drawn in a statement of its own, because the order in which call arguments
        // are evaluated is not fixed and the material draw has to come second.
        const int name = engine::Random::Range(0, 999999);
        draws.emplace_back(name, engine::Random::Range(0, 5));
    }
    // Going back to the same seed makes the generator repeat the draws above. A further draw
    // anywhere between them would shift every later name and material.
    engine::Random::InitState(17);
    access->SetHolePrefab(hole);
    access->Tunnels().CreateTunnelSlidesAdvanced(*gen->map);
    ASSERT_EQ(gen->map->slides.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(gen->map->slides[k].slideName, fmt::format("Slide_{}", draws[k].first));
        EXPECT_EQ(gen->map->slides[k].materialIndex, draws[k].second);
    }
}

TEST_F(TunnelSlidesTest, WithoutAHoleTemplateSlidesStayAndEachOpeningIsReported) {
    access->Tunnels().CreateTunnelSlidesAdvanced(*gen->map);
    EXPECT_EQ(gen->map->slides.size(), 4u);
    // One error for each opening, two for each of the four slides; the slides themselves do not
    // depend on the template.
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 8);
    EXPECT_TRUE(engine::Debug::Contains("holePrefab is not assigned!", engine::LogLevel::Error));
    EXPECT_TRUE(Holes().empty());
}

TEST_F(TunnelSlidesTest, ATunnelNeedsOppositeNeighboursAndTheLastOnASideWins) {
    // Only west: no slide.
    gen->map->bspNodeList = {west, tunnel};
    access->Tunnels().CreateTunnelSlidesAdvanced(*gen->map);
    EXPECT_TRUE(gen->map->slides.empty());

    // A second western neighbour later in the list replaces the first.
    auto otherWest = Room({5, 1, 6, 5}, {6, 2, 4, 3}, 2, RoomType::Normal, 4);
    // The newcomer also ends at x = 11 and touches the tunnel along z from 1 to 6. Its level 2,
    // against 0 for west, shows which of the two was used.
    gen->map->bspNodeList = {west, tunnel, east, otherWest};
    access->Tunnels().CreateTunnelSlidesAdvanced(*gen->map);
    ASSERT_FALSE(gen->map->slides.empty());
    EXPECT_EQ(gen->map->slides[0].startLevel, 2);
}

TEST_F(TunnelSlidesTest, DirectionsSharedEdgesAndCounts) {
    auto at = [](float x, float y) {
        auto n = std::make_shared<BSPNode>();
        n->room = engine::RectInt{static_cast<int>(x), static_cast<int>(y), 2, 2};
        return n;
    };
    // The x axis is chosen only when its offset is strictly larger, so a tie such as (3, -3) goes
    // to y. There, anything not above zero gives -1, even for two rooms in the same place.
    EXPECT_EQ(TunnelSlides::GetDirection(*at(0, 0), *at(3, -3)), glm::vec2(0, -1));
    EXPECT_EQ(TunnelSlides::GetDirection(*at(0, 0), *at(0, 0)), glm::vec2(0, -1));
    EXPECT_EQ(TunnelSlides::GetDirection(*at(0, 0), *at(4, 3)), glm::vec2(1, 0));
    EXPECT_EQ(TunnelSlides::GetDirection(*at(0, 0), *at(-1, 5)), glm::vec2(0, 1));

    auto a = Room({1, 1, 10, 12}, {}, 0);
    auto gap = Room({12, 5, 10, 4}, {}, 0);
    // A gap of one cell, from x = 11 to 12, still counts as shared. The edge lies on the first
    // room's side and covers the common range, 5 to 9.
    const std::optional<EdgeSpan> span = TunnelSlides::GetSharedEdge(*a, *gap);
    ASSERT_TRUE(span);
    EXPECT_EQ(span->start, glm::vec2(11, 5));
    EXPECT_EQ(span->end, glm::vec2(11, 9));
    // These rectangles meet only in the point (11, 11), and an overlap without length is no edge.
    auto corner = Room({1, 1, 10, 10}, {}, 0);
    auto diagonal = Room({11, 11, 5, 5}, {}, 0);
    EXPECT_FALSE(TunnelSlides::GetSharedEdge(*corner, *diagonal));
    EXPECT_EQ(TunnelSlides::GetSharedLength(*corner, *diagonal), 0.0f);

    // The counts agree with width / 2.5 cut to a whole number and held between 1 and 4: 4.99 gives
    // 1.996 and so 1, 7.5 gives 3, and 100 gives 40 and so 4.
    const std::pair<float, int> counts[] = {{0, 1}, {4.99f, 1}, {5, 2}, {7.5f, 3}, {10, 4}, {100, 4}, {-3, 1}};
    for (const auto& [width, count] : counts) EXPECT_EQ(TunnelSlides::GetSlideCount(width), count) << width;
}

TEST_F(TunnelSlidesTest, WallPointsAndPathPieces) {
    // Asking for no points is not an error, so nothing may be logged.
    EXPECT_TRUE(TunnelSlides::GetSlideEntryPoints(EdgeSpan::Create({11, 1}, {11, 13}), 0, 0, 4).empty());
    EXPECT_TRUE(engine::Debug::Entries().empty());
    // A span shorter than 0.01 puts every point on its start cell.
    const auto tiny = TunnelSlides::GetSlideEntryPoints(EdgeSpan::Create({3, 5}, {3, 5}), 2, 8, 4);
    // Cell coordinates are multiplied by the cell size, 3 * 4 and 5 * 4, while the height 8 is
    // taken as it is.
    EXPECT_EQ(tiny, (std::vector<glm::vec3>{{12, 8, 20}, {12, 8, 20}}));
    EXPECT_TRUE(engine::Debug::Contains("Too small span: (3.00, 5.00) - (3.00, 5.00)", engine::LogLevel::Warning));

    // The number of steps is rounded up: 1.2 / 0.5 = 2.4 becomes 3, so the line ends at 1.5, past
    // the requested length.
    const auto line = TunnelSlides::GenerateStraightLine({0, 0, 0}, {1, 0, 0}, 1.2f, 0.5f);
    EXPECT_EQ(line, (std::vector<glm::vec3>{{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}, {1.5f, 0, 0}}));
    EXPECT_EQ(TunnelSlides::GenerateStraightLine({1, 2, 3}, {1, 0, 0}, 0, 0.5f), (std::vector<glm::vec3>{{1, 2, 3}}));

    const auto spiral = TunnelSlides::GenerateSpiral({0, 0, 0}, 4, 2, 1, 90);
    ASSERT_EQ(spiral.size(), 4u);
    // Each step turns 90 degrees from x towards z at radius 2 and drops by 1; the first point is
    // neither turned nor lowered.
    const glm::vec3 expected[] = {{2, 0, 0}, {0, -1, 2}, {-2, -2, 0}, {0, -3, -2}};
    for (int i = 0; i < 4; ++i) EXPECT_VEC3_NEAR(spiral[i], expected[i], 1e-5f);
    EXPECT_TRUE(TunnelSlides::GenerateSpiral({0, 0, 0}, 0, 2, 1, 90).empty());
}

TEST_F(TunnelSlidesTest, MissingSharedEdgeIsLoggedAndThatPairSkipped) {
    // North and south neighbours whose partitions are too far away to share an edge.
    auto north = Room({11, 15, 10, 5}, {13, 16, 6, 3}, 0, RoomType::Normal, 7);
    auto south = Room({11, -6, 10, 5}, {13, -5, 6, 3}, 0, RoomType::Normal, 8);
    access->SetHolePrefab(hole);
    // Called directly with rooms two cells away from the tunnel on either side, one more than the
    // gap that still counts as shared. Both pairs are tried, so both messages appear.
    access->Tunnels().CreateSlideBetweenRooms(*north, *tunnel, *south, *gen->map);
    EXPECT_EQ(gen->map->slides.size(), 0u);
    EXPECT_TRUE(engine::Debug::Contains("❌ No shared edge: 7 - 2", engine::LogLevel::Info));
    EXPECT_TRUE(engine::Debug::Contains("❌ No shared edge: 8 - 2", engine::LogLevel::Info));
    EXPECT_TRUE(Holes().empty());
}

// The wall points are placed with the cell size of the generator's last main
// map, whatever map the slides join; without a main map there are none.
TEST_F(TunnelSlidesTest, WallPointsTakeTheLastMainMapsCellSize) {
    PoolMapData other = *gen->map;
    other.cellSize = 8;
    access->SetHolePrefab(hole);
    access->Tunnels().CreateTunnelSlidesAdvanced(other);
    ASSERT_EQ(other.slides.size(), 4u);
    // Cell (11, 3) at the main map's size 4 gives (44, 0, 12); the size 8 of the map passed in
    // would give (88, 0, 24).
    EXPECT_EQ(other.slides[0].points.front(), glm::vec3(44, 0, 12));

    gen->map = nullptr;
    PoolMapData lone = other;
    // The copy brings along the four slides made above, which would hide whether new ones were
    // added.
    lone.slides.clear();
    engine::Debug::Clear();
    access->Tunnels().CreateTunnelSlidesAdvanced(lone);
    EXPECT_TRUE(lone.slides.empty());
    EXPECT_TRUE(engine::Debug::Contains("GetWallPoints: the generator has no map to take the cell size from",
                                        engine::LogLevel::Error));
}

TEST_F(TunnelSlidesTest, TheGeneratorsWallHoleComesFromItsTemplate) {
    gen->CreateWallHole({4, 0, 8}, {0, 0, 1});
    EXPECT_TRUE(engine::Debug::Contains("holePrefab is not assigned!", engine::LogLevel::Error));
    EXPECT_TRUE(Holes().empty());

    access->SetHolePrefab(hole);
    gen->CreateWallHole({4, 0, 8}, {0, 0, 1});
    const std::vector<engine::GameObject*> holes = Holes();
    // Exactly one opening: the failed call before the template was set left nothing behind.
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(holes[0]->transform()->position(), glm::vec3(4, 0, 8));
    EXPECT_NEAR(holes[0]->transform()->forward().z, 1.0f, 1e-5f);
}
