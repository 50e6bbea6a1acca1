/*
 * Checks how partition leaves get a room type and how floor levels are then derived from their
 * neighbours. A type follows from the stage, the leaf size and one draw, with a separate step that
 * forces a large pool, and the result is painted into the map. Levels come from a graph of
 * touching partitions: hops from the pool leaves plus a distance term, squeezed into 0 to 3 when
 * the highest value goes beyond that. Most cases are tables of boundary values, so moving a
 * threshold breaks a named row.
 */
#include <gtest/gtest.h>

#include "Support/GeneratorTest.h"

namespace {

engine::RectInt Rect(int x, int y, int w, int h) { return engine::RectInt{x, y, w, h}; }

// A leaf whose carved room is centred on (cx, cz).
std::shared_ptr<BSPNode> LeafCentredAt(int x, int y, int cx, int cz, RoomType type = RoomType::Normal) {
    auto leaf = Leaf(x, y, 10, 10);
    // The room is set independently of the partition and may lie outside it, so tests can vary
    // adjacency and centre distance separately. With width 4 the centre is cx - 2 + 4 / 2 = cx.
    leaf->room = Rect(cx - 2, cz - 2, 4, 4);
    leaf->roomType = type;
    return leaf;
}

}  // namespace

class RoomTypesTest : public GeneratorTest {};

TEST_F(RoomTypesTest, StageRules) {
    struct Case {
        int stage;
        bool allow;
        float chance;
        bool force;
    };
    // Stages 6, 0 and -3 share one result, so a stage without its own rule, even a negative one,
    // allows large pools at 0.25 without forcing them.
    for (const Case& c : std::vector<Case>{{1, false, 0.0f, false},
                                           {2, true, 0.25f, true},
                                           {3, false, 0.0f, false},
                                           {4, true, 0.35f, true},
                                           {5, true, 0.5f, true},
                                           {6, true, 0.25f, false},
                                           {0, true, 0.25f, false},
                                           {-3, true, 0.25f, false}}) {
        EXPECT_EQ(RoomTypes::ShouldAllowLargePool(c.stage), c.allow) << c.stage;
        EXPECT_EQ(RoomTypes::GetLargePoolChance(c.stage), c.chance) << c.stage;
        EXPECT_EQ(RoomTypes::ShouldForceLargePool(c.stage), c.force) << c.stage;
    }
}

TEST_F(RoomTypesTest, DrawThresholdsPerLeafSize) {
    struct Case {
        int stage;
        engine::RectInt rect;
        float draw;
        RoomType type;
    };
    const auto big = Rect(0, 0, 18, 18);
    const auto mid = Rect(0, 0, 12, 12);
    // The large pool chance is tested first, and a draw that misses it is used unchanged against
    // the common bounds 0.15, 0.3, 0.5 and 0.75. At stage 2 a draw of 0.25 just misses the large
    // pool and lands between 0.15 and 0.3, a spiral. Large pools need both sides to be at least
    // 16, and a side of 9 leaves the leaf normal whatever the other side is.
    for (const Case& c : std::vector<Case>{
             {2, big, 0.2499f, RoomType::LargePool},
             {2, big, 0.25f, RoomType::Spiral},
             {1, big, 0.0f, RoomType::Tunnel},
             {3, big, 0.0f, RoomType::Tunnel},
             {5, big, 0.49f, RoomType::LargePool},
             {5, big, 0.5f, RoomType::Pool},
             {5, big, 0.8f, RoomType::Museum},
             {4, big, 0.35f, RoomType::SliderPool},
             {6, Rect(0, 0, 16, 16), 0.1f, RoomType::LargePool},
             {6, Rect(0, 0, 15, 40), 0.1f, RoomType::Tunnel},
             {6, Rect(0, 0, 9, 40), 0.1f, RoomType::Normal},
             {6, Rect(0, 0, 40, 9), 0.9f, RoomType::Normal},
             {1, mid, 0.1499f, RoomType::Tunnel},
             {1, mid, 0.15f, RoomType::Spiral},
             {1, mid, 0.3f, RoomType::SliderPool},
             {1, mid, 0.5f, RoomType::Pool},
             {1, mid, 0.75f, RoomType::Museum},
             {1, Rect(0, 0, 10, 10), 0.6f, RoomType::Pool},
         }) {
        EXPECT_EQ(RoomTypes::ChooseRoomType(c.rect, c.draw, c.stage), c.type)
            << "stage " << c.stage << " " << c.rect.width << "x" << c.rect.height << " draw " << c.draw;
    }
}

TEST_F(RoomTypesTest, LeavesAreNumberedLeftToRightAndEachTakesOneDraw) {
    auto a = Leaf(0, 0, 8, 8), b = Leaf(8, 0, 8, 8), c = Leaf(0, 8, 16, 8);
    auto root = Inner(Inner(a, b), c);
    // Starting from a number other than 0 shows that numbering continues from the counter, which
    // ends one past the last leaf.
    gen->currentNodeNo = 7;
    access->Reseed(3);
    RoomTypes::AssignRoomTypes(root, gen->stageNo, gen->currentNodeNo, access->Draws());
    EXPECT_EQ(a->nodeNo, 7);
    EXPECT_EQ(b->nodeNo, 8);
    EXPECT_EQ(c->nodeNo, 9);
    // Inner nodes use up neither a number nor a draw, so three leaves cost three draws.
    EXPECT_EQ(root->nodeNo, 0);
    EXPECT_EQ(root->left->nodeNo, 0);
    EXPECT_EQ(gen->currentNodeNo, 10);
    EXPECT_EQ(DrawsTakenSince(3), 3);

    auto m = Blank(20, 20);
    RoomTypes::AddAllNode(root, *m);
    // The second call must not add the leaves again; the list still holds three afterwards.
    RoomTypes::AddAllNode(root, *m);
    ASSERT_EQ(m->bspNodeList.size(), 3u);
    EXPECT_EQ(m->bspNodeList[0], a);
    EXPECT_EQ(m->bspNodeList[2], c);
}

TEST_F(RoomTypesTest, ForcedLargePoolGoesToTheFirstLargestLeaf) {
    // The areas are 200, 200 and 25. The tie between a and b goes to a because it comes first in
    // the list, even though b is already a large pool.
    auto a = Leaf(0, 0, 10, 20), b = Leaf(10, 0, 20, 10), c = Leaf(0, 20, 5, 5);
    auto inner = Inner(a, b);
    b->roomType = RoomType::LargePool;
    RoomTypes::EnsureAtLeastOneLargePool({inner, c, a, b});
    EXPECT_EQ(a->roomType, RoomType::LargePool);
    EXPECT_EQ(b->roomType, RoomType::LargePool) << "an existing large pool stays";
    EXPECT_EQ(c->roomType, RoomType::Normal);
    EXPECT_EQ(inner->roomType, RoomType::Normal) << "inner nodes are skipped";
    // An empty list has no largest leaf to pick, so the call only has to return.
    RoomTypes::EnsureAtLeastOneLargePool({});
}

TEST_F(RoomTypesTest, TypesArePaintedOverWholePartitionsInsideTheGrid) {
    auto a = Leaf(1, 1, 4, 8), b = Leaf(5, 1, 5, 8);
    a->roomType = RoomType::Museum;
    b->roomType = RoomType::Pool;
    // The grid is 8 wide while b reaches column 9, so painting has to stop at column 7 instead of
    // writing outside the map.
    auto m = Blank(8, 10);
    RoomTypes::ApplyRoomTypesToMap(*m, Inner(a, b));
    for (int x = 0; x < 8; ++x) {
        for (int z = 0; z < 10; ++z) {
            // Rows 1 to 8 are covered, with museum stored as 4 in columns 1 to 4 and pool as 1
            // from column 5 on. Cells outside both partitions keep 0.
            const int expected = (z < 1 || z > 8 || x < 1) ? 0 : x <= 4 ? 4 : 1;
            EXPECT_EQ(Get(m->roomTypeMap, *m, x, z), expected) << x << "," << z;
        }
    }
}

TEST_F(RoomTypesTest, AdjacencyNeedsASharedEdgeLongerThanZero) {
    struct Case {
        engine::RectInt a, b;
        bool adjacent;
    };
    // Touching at a corner or overlapping does not count. In the last row the edges meet at z = 0
    // and share only x from 10 to 11, which is enough.
    for (const Case& c : std::vector<Case>{{Rect(0, 0, 5, 5), Rect(5, 0, 5, 5), true},
                                           {Rect(0, 0, 5, 5), Rect(0, 5, 5, 5), true},
                                           {Rect(0, 0, 5, 5), Rect(5, 5, 5, 5), false},
                                           {Rect(0, 0, 5, 5), Rect(5, 4, 3, 3), true},
                                           {Rect(0, 0, 5, 5), Rect(6, 0, 5, 5), false},
                                           {Rect(0, 0, 5, 5), Rect(2, 2, 5, 5), false},
                                           {Rect(10, 0, 5, 5), Rect(0, -5, 11, 5), true}}) {
        BSPNode a, b;
        a.rect = c.a;
        b.rect = c.b;
        EXPECT_EQ(FloorLevels::IsAdjacent(a, b), c.adjacent);
        EXPECT_EQ(FloorLevels::IsAdjacent(b, a), c.adjacent);
    }
}

TEST_F(RoomTypesTest, GraphListsNeighboursInListOrder) {
    auto a = Leaf(0, 0, 5, 10), b = Leaf(5, 0, 5, 5), c = Leaf(5, 5, 5, 5), d = Leaf(20, 20, 2, 2);
    auto graph = FloorLevels::BuildGraph({a, b, c, d});
    // Neighbours follow the order of the input list, which keeps later walks over the graph
    // repeatable. The keys are raw pointers, so the leaves have to outlive the graph.
    EXPECT_EQ(graph[a.get()], (PartitionLayout::NodeList{b, c}));
    EXPECT_EQ(graph[b.get()], (PartitionLayout::NodeList{a, c}));
    EXPECT_EQ(graph[c.get()], (PartitionLayout::NodeList{a, b}));
    EXPECT_TRUE(graph[d.get()].empty());
}

TEST_F(RoomTypesTest, LevelsCountHopsFromPoolLeaves) {
    // A row of five partitions; the room centres sit at (22, 22) so the
    // distance term adds nothing.
    PartitionLayout::NodeList row;
    const RoomType types[] = {RoomType::SliderPool, RoomType::Pool, RoomType::Normal, RoomType::LargePool,
                              RoomType::Museum};
    for (int i = 0; i < 5; ++i) row.push_back(LeafCentredAt(i * 10, 0, 22, 22, types[i]));
    row.push_back(LeafCentredAt(100, 100, 22, 22, RoomType::Normal));  // touches nothing
    // A stale level on every leaf shows that old values are overwritten, also for the leaf that no
    // pool reaches.
    for (auto& n : row) n->level = 9;
    FloorLevels::AssignLevelsByGraph(row);
    std::vector<int> levels;
    for (auto& n : row) levels.push_back(n->level);
    // Only the plain pool in second place starts the count; the slider pool and the large pool get
    // hop counts like other rooms. The unreachable leaf ends at 0.
    EXPECT_EQ(levels, (std::vector<int>{1, 0, 1, 2, 3, 0}));
}

TEST_F(RoomTypesTest, DistanceTermUsesTheRoomCentreAgainstTwentyTwo) {
    struct Case {
        int cx, cz, term;
    };
    // A lone normal leaf has no pool to count from, so its level is the distance term alone. An
    // offset of 14 gives 0 and 15 gives 1, while an offset of 18 on both axes gives 2.
    for (const Case& c : std::vector<Case>{{22, 22, 0}, {8, 22, 0}, {7, 22, 1}, {6, 22, 1}, {22, 37, 1}, {40, 40, 2}}) {
        auto leaf = LeafCentredAt(0, 0, c.cx, c.cz);
        FloorLevels::AssignLevelsByGraph({leaf});
        EXPECT_EQ(leaf->level, c.term) << c.cx << "," << c.cz;
    }
    auto far = LeafCentredAt(0, 0, 52, 52);
    FloorLevels::AssignLevelsByGraph({far});
    EXPECT_EQ(far->level, 3) << "a term of 4 is rescaled to 3";
}

TEST_F(RoomTypesTest, LevelsFromFourUpAreRescaledHalfToEven) {
    struct Case {
        std::vector<int> raw;
        std::vector<int> scaled;
    };
    // A highest level of 3 or less is left alone; otherwise each level becomes level * 3 /
    // highest, rounded. With a highest of 6, raw 1 gives 0.5 and becomes 0, raw 3 gives 1.5 and
    // becomes 2, and raw 5 gives 2.5 and also becomes 2. The lowest value is not shifted to 0, as
    // 4 and 8 show.
    for (const Case& c : std::vector<Case>{{{0, 1, 2, 3}, {0, 1, 2, 3}},
                                           {{0, 1, 2, 3, 4}, {0, 1, 2, 2, 3}},
                                           {{0, 1, 2, 3, 4, 5, 6}, {0, 0, 1, 2, 2, 2, 3}},
                                           {{4, 8}, {2, 3}}}) {
        // Far-apart partitions with rooms whose distance term is exactly the raw level.
        PartitionLayout::NodeList nodes;
        for (std::size_t i = 0; i < c.raw.size(); ++i) {
            // Partitions 100 apart share no edge, so hops add nothing, and each 15 cells of offset
            // from column 22 adds one level.
            nodes.push_back(LeafCentredAt(static_cast<int>(i) * 100, 0, 22 + 15 * c.raw[i], 22));
        }
        FloorLevels::AssignLevelsByGraph(nodes);
        for (std::size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(nodes[i]->level, c.scaled[i]) << "raw " << c.raw[i];
    }
}

TEST_F(RoomTypesTest, UnusedLevelAndCentreHelpers) {
    auto a = Leaf(0, 0, 10, 20), b = Leaf(10, 0, 10, 10), c = Leaf(10, 10, 10, 10);
    a->room = Rect(1, 1, 4, 4);
    b->room = Rect(11, 1, 4, 4);
    c->room = Rect(8, 8, 4, 4);  // centre (10, 10)
    auto root = Inner(a, Inner(b, c));
    PartitionLayout::NodeList leaves;
    RoomTypes::CollectLeaves(root, leaves);
    EXPECT_EQ(leaves, (PartitionLayout::NodeList{a, b, c}));
    EXPECT_EQ(RoomTypes::FindCenterNode(leaves, gen->width, gen->height), c);
    EXPECT_EQ(RoomTypes::FindCenterNode({}, gen->width, gen->height), nullptr);
    RoomTypes::ForceLargePool(root, gen->width, gen->height);
    EXPECT_EQ(c->roomType, RoomType::LargePool);
    // Here a level is simply the depth in the tree, counted from the number given for the root.
    FloorLevels::AssignLevels(root, 1);
    EXPECT_EQ(root->level, 1);
    EXPECT_EQ(a->level, 2);
    EXPECT_EQ(c->level, 3);
}
