/*
 * Feeds hand-made nodes and blank maps to PartitionLayout and MapCells and compares the outcome
 * with values worked out beside it. Two random sources are in play: the seeded one behind
 * access->Draws(), which a second SeededRandom of the same seed can replay, and the shared
 * engine::Random. Several tests reseed, run one step and then compare DrawsTakenSince(seed) with
 * the draws expected, so an extra or missing draw shows even where rects and tiles look right.
 * That count has to be asked for with the seed last given to Reseed.
 */
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Support/GeneratorTest.h"
#include "engine/math/Random.h"

namespace {

engine::RectInt Rect(int x, int y, int w, int h) { return engine::RectInt{x, y, w, h}; }

int CountFloor(const PoolMapData& m) {
    return static_cast<int>(std::count(m.tileMap.begin(), m.tileMap.end(), static_cast<int>(TileType::Floor)));
}

}  // namespace

class LayoutTest : public GeneratorTest {};

// An 18 x 18 rect is used because its children have one side of 8 to 10 cells, below the 16 a cut
// needs. They take no draws, so the count belongs to the root alone.
TEST_F(LayoutTest, SquareRootTakesStopThenOrientationThenCutDraws) {
    for (int seed = 0; seed < 200; ++seed) {
        access->Reseed(seed);
        BSPNode root;
        root.rect = Rect(1, 1, 18, 18);
        PartitionLayout::Split(root, 0, access->Draws());

        // Replays the seed beside Split. These calls must keep the order Split draws in, or the
        // values no longer line up.
        SeededRandom reference(seed);
        const float stop = static_cast<float>(reference.NextDouble());
        int draws = 1;
        if (stop < 0.25f) {
            EXPECT_FALSE(root.left || root.right) << seed;
        } else {
            ASSERT_TRUE(root.left && root.right) << seed;
            const bool zCut = static_cast<float>(reference.NextDouble()) > 0.5f;
            ++draws;
            if (zCut) {
                // The bounds leave at least 8 cells on either side, as 18 - 8 = 10. A cut of c = 8
                // gives (1, 1, 18, 8) and (1, 9, 18, 10).
                const int c = reference.Next(8, 10);
                ++draws;
                EXPECT_EQ(root.left->rect, Rect(1, 1, 18, c));
                EXPECT_EQ(root.right->rect, Rect(1, 1 + c, 18, 18 - c));
            } else {
                // A cut across x takes its position from engine::Random, which is not seeded here,
                // so the two widths are checked by their sum and the seeded count stays at 2.
                EXPECT_EQ(root.left->rect.height, 18);
                EXPECT_EQ(root.left->rect.width + root.right->rect.width, 18);
                EXPECT_EQ(root.right->rect.x, 1 + root.left->rect.width);
            }
        }
        EXPECT_EQ(DrawsTakenSince(seed), draws) << seed;
    }
}

TEST_F(LayoutTest, StopTestDrawsOnlyForRectsThatCouldBeCut) {
    struct Case {
        engine::RectInt rect;
        int depth;
        int draws;
    };
    // The first three rects have a side under 16 and end without a draw. The last two are large
    // enough to cut, so the stop test takes its draw even at depth 6 and 7, and the node still
    // stays a leaf.
    for (const Case& c : std::vector<Case>{{Rect(1, 1, 15, 30), 0, 0},
                                           {Rect(1, 1, 40, 15), 0, 0},
                                           {Rect(0, 0, 8, 8), 0, 0},
                                           {Rect(0, 0, 20, 20), 6, 1},
                                           {Rect(0, 0, 64, 64), 7, 1}}) {
        access->Reseed(1);
        BSPNode node;
        node.rect = c.rect;
        PartitionLayout::Split(node, c.depth, access->Draws());
        EXPECT_FALSE(node.left || node.right);
        EXPECT_EQ(DrawsTakenSince(1), c.draws) << c.rect.width << "x" << c.rect.height << " depth " << c.depth;
    }
}

// Both rects leave one possible cut. A height of 17 gives the range 8 to 9 with the upper end left
// out, so the parts are 8 and 9; a side of 16 can be halved and nothing else.
TEST_F(LayoutTest, CutSizesFollowFromTheRanges) {
    int cuts17 = 0, cuts16 = 0;
    for (int seed = 0; seed < 100; ++seed) {
        access->Reseed(seed);
        BSPNode tall;
        tall.rect = Rect(0, 0, 16, 17);
        PartitionLayout::Split(tall, 0, access->Draws());
        if (tall.left) {
            ++cuts17;
            EXPECT_EQ(tall.left->rect, Rect(0, 0, 16, 8));
            EXPECT_EQ(tall.right->rect, Rect(0, 8, 16, 9));
        }
        BSPNode square;
        square.rect = Rect(0, 0, 16, 16);
        PartitionLayout::Split(square, 0, access->Draws());
        if (square.left) {
            ++cuts16;
            // The direction is read back from the result: a first child that kept the full width
            // of 16 was cut along z.
            const bool alongZ = square.left->rect.width == 16;
            EXPECT_EQ(square.left->rect, alongZ ? Rect(0, 0, 16, 8) : Rect(0, 0, 8, 16));
            EXPECT_EQ(square.right->rect, alongZ ? Rect(0, 8, 16, 8) : Rect(8, 0, 8, 16));
        }
    }
    // About three in four rects pass the stop test, so near 75 of 100 are expected; 50 leaves room
    // for chance and still shows that the checks inside the ifs ran.
    EXPECT_GT(cuts17, 50);
    EXPECT_GT(cuts16, 50);
}

// The node starts at depth 5, so its children are at depth 6 and are not cut further. They can
// still take a stop draw, which the count at the end allows for.
TEST_F(LayoutTest, CutAcrossXTakesItsPositionFromTheSharedGenerator) {
    for (int seed = 0; seed < 50; ++seed) {
        access->Reseed(seed);
        engine::Random::InitState(1000 + seed);
        BSPNode wide;
        wide.rect = Rect(2, 3, 40, 16);
        PartitionLayout::Split(wide, 5, access->Draws());
        if (!wide.left) continue;
        // Puts the shared generator back to where it stood before Split, so that the next call
        // gives the value Split used.
        engine::Random::InitState(1000 + seed);
        // 32 is 40 - 8, which keeps 8 cells for the second child. With 20 both children are 20 x
        // 16 and the seeded count is 3; with 10 just the 30 wide one takes a draw and it is 2.
        const int expected = engine::Random::Range(8, 32);
        EXPECT_EQ(wide.left->rect, Rect(2, 3, expected, 16));
        EXPECT_EQ(wide.right->rect, Rect(2 + expected, 3, 40 - expected, 16));
        // Seeded: the stop test, then the stop tests of children still 16 wide.
        const int childStops = (expected >= 16 ? 1 : 0) + (40 - expected >= 16 ? 1 : 0);
        EXPECT_EQ(DrawsTakenSince(seed), 1 + childStops);
    }
}

TEST_F(LayoutTest, PartitionTilesItsRectWithSidesOfAtLeastEightAndDepthAtMostSix) {
    for (int seed = 0; seed < 300; ++seed) {
        access->Reseed(seed);
        engine::Random::InitState(seed);
        // Both sides run from 18 to 64. The factor 7 makes the height step differently from the
        // width, which gives wide, tall and near-square rects.
        const int w = 18 + seed % 47, h = 18 + (seed * 7) % 47;
        BSPNode root;
        root.rect = Rect(1, 1, w, h);
        PartitionLayout::Split(root, 0, access->Draws());
        int leaves = 0;
        // Held in a std::function because the lambda has to call itself by name.
        std::function<void(const BSPNode&, int)> check = [&](const BSPNode& n, int depth) {
            // A failed ASSERT returns from this call of the lambda alone; the nodes above it are
            // still checked.
            ASSERT_EQ(static_cast<bool>(n.left), static_cast<bool>(n.right));
            if (!n.left) {
                ++leaves;
                return;
            }
            // With cuts at depth 0 to 5 a leaf is at most at depth 6, which gives the limit of 2^6
            // = 64 leaves below.
            EXPECT_LE(depth, 5);
            const auto& a = n.left->rect;
            const auto& b = n.right->rect;
            EXPECT_GE(std::min({a.width, a.height, b.width, b.height}), 8);
            // The children must share the parent's full height and meet at one x, with neither gap
            // nor overlap; the stacked case is the same with the axes swapped.
            const bool sideBySide = a.height == n.rect.height && b.height == n.rect.height && a.y == n.rect.y &&
                                    b.y == n.rect.y && a.x == n.rect.x && b.x == a.xMax() && b.xMax() == n.rect.xMax();
            const bool stacked = a.width == n.rect.width && b.width == n.rect.width && a.x == n.rect.x &&
                                 b.x == n.rect.x && a.y == n.rect.y && b.y == a.yMax() && b.yMax() == n.rect.yMax();
            EXPECT_TRUE(sideBySide || stacked);
            check(*n.left, depth + 1);
            check(*n.right, depth + 1);
        };
        check(root, 0);
        EXPECT_LE(leaves, 64);
    }
}

TEST_F(LayoutTest, EightCellLeafGetsItsRoomFromFourDraws) {
    for (int seed = 0; seed < 100; ++seed) {
        access->Reseed(seed);
        auto m = Blank(30, 30);
        BSPNode leaf;
        leaf.rect = Rect(10, 12, 8, 8);
        PartitionLayout::CreateRooms(leaf, *m, access->Draws());
        const auto& r = leaf.room;
        // The ranges keep the room inside its leaf: the largest x of 13 and the largest width of 5
        // end at 18, which is where the leaf ends (10 + 8).
        EXPECT_TRUE(r.x >= 11 && r.x <= 13) << r.x;
        EXPECT_TRUE(r.y >= 13 && r.y <= 15) << r.y;
        EXPECT_TRUE(r.width == 4 || r.width == 5) << r.width;
        EXPECT_TRUE(r.height == 4 || r.height == 5) << r.height;
        // The leaf lies well inside the 30 x 30 map, so no room cell is cut off and the floor
        // count equals the room's area.
        EXPECT_EQ(CountFloor(*m), r.width * r.height);
        EXPECT_EQ(Get(m->tileMap, *m, r.x, r.y), static_cast<int>(TileType::Floor));
        EXPECT_EQ(DrawsTakenSince(seed), 4);
    }
}

// The leaf runs from 4 to 33 on a grid whose last cell is 11. One map takes all fifty rooms, and
// its tile grid must keep its 12 x 12 = 144 entries.
TEST_F(LayoutTest, RoomsMayReachPastTheGridWithoutWritingOutsideIt) {
    auto m = Blank(12, 12);
    for (int seed = 0; seed < 50; ++seed) {
        access->Reseed(seed);
        BSPNode leaf;
        leaf.rect = Rect(4, 4, 30, 30);
        PartitionLayout::CreateRooms(leaf, *m, access->Draws());
    }
    EXPECT_EQ(m->tileMap.size(), 144u);
}

// The height of 18 would do, so the width of 5 is what makes the draw fail. Split gives its
// children at least 8 cells a side, so such a leaf has to come from a root that was already this
// narrow.
TEST_F(LayoutTest, LeafNarrowerThanSixCellsCannotDrawARoom) {
    access->Reseed(1);
    auto m = Blank(20, 20);
    BSPNode leaf;
    leaf.rect = Rect(1, 1, 5, 18);
    EXPECT_THROW(PartitionLayout::CreateRooms(leaf, *m, access->Draws()), std::invalid_argument);
}

TEST_F(LayoutTest, CorridorsAreThreeCellsWideStripsAlongEachLeg) {
    for (int seed = 0; seed < 10; ++seed) {
        access->Reseed(seed);
        // Each leg is a run with three cells across it, so a corridor between
        // equal centres is a plus of two one-cell legs, not a 3 x 3 block.
        auto plus = Blank(12, 12);
        PartitionLayout::CreateCorridor(*plus, {5, 5}, {5, 5}, access->Draws());
        EXPECT_EQ(CountFloor(*plus), 5);
        for (const glm::ivec2 c : {glm::ivec2(5, 5), glm::ivec2(4, 5), glm::ivec2(6, 5), glm::ivec2(5, 4), glm::ivec2(5, 6)}) {
            EXPECT_EQ(Get(plus->tileMap, *plus, c.x, c.y), 1);
        }

        // Along one row: the three-row strip plus the one-cell second leg
        // sticking out at one end.
        auto strip = Blank(12, 12);
        access->Reseed(seed);
        // Predicts the corridor's one draw from the same seed. The reseed above is needed because
        // the plus has already used a draw.
        const bool horizontalFirst = static_cast<float>(SeededRandom(seed).NextDouble()) > 0.5f;
        PartitionLayout::CreateCorridor(*strip, {9, 5}, {3, 5}, access->Draws());
        // Seven cells from 3 to 9 by three rows are 21, plus the one that sticks out.
        EXPECT_EQ(CountFloor(*strip), 22);
        for (int x = 3; x <= 9; ++x)
            for (int z = 4; z <= 6; ++z) EXPECT_EQ(Get(strip->tileMap, *strip, x, z), 1);
        // Going across first, the turn is at x = 3 and its cross leg covers 2 to 4; going the
        // other way first, it is at x = 9 and covers 8 to 10.
        EXPECT_EQ(Get(strip->tileMap, *strip, horizontalFirst ? 2 : 10, 5), 1);
    }
}

TEST_F(LayoutTest, CorridorTurnsWhereItsDrawSays) {
    for (int seed = 0; seed < 20; ++seed) {
        access->Reseed(seed);
        const bool horizontalFirst = static_cast<float>(SeededRandom(seed).NextDouble()) > 0.5f;
        auto m = Blank(14, 14);
        PartitionLayout::CreateCorridor(*m, {2, 2}, {10, 8}, access->Draws());
        // The corner is (10, 2) or (2, 8), and the one not taken must stay empty.
        EXPECT_EQ(Get(m->tileMap, *m, 10, 2), horizontalFirst ? 1 : 0) << seed;
        EXPECT_EQ(Get(m->tileMap, *m, 2, 8), horizontalFirst ? 0 : 1) << seed;
        // Legs of 9 x 3 and 3 x 7 cells overlapping in 2 x 2 at the turn.
        EXPECT_EQ(CountFloor(*m), 27 + 21 - 4);
    }
}

TEST_F(LayoutTest, InnerNodesJoinTheFirstLeavesOfTheirSubtrees) {
    auto a = Leaf(0, 0, 10, 10), b = Leaf(10, 0, 10, 10), c = Leaf(0, 10, 20, 10);
    a->room = Rect(2, 2, 4, 4);
    b->room = Rect(12, 3, 5, 5);
    c->room = Rect(4, 12, 7, 6);
    auto ab = Inner(a, b);
    auto root = Inner(ab, c);
    // An inner node answers with the room of its leftmost leaf, here a: 2 + 4 / 2 = 4 on both
    // axes. Odd sizes round down, so c gives 4 + 7 / 2 = 7.
    EXPECT_EQ(PartitionLayout::GetRoomCenter(*root), glm::ivec2(4, 4));
    EXPECT_EQ(PartitionLayout::GetRoomCenter(*c), glm::ivec2(7, 15));

    access->Reseed(4);
    auto m = Blank(24, 24);
    // No rooms are carved into this map, so floor at the three centres comes from the corridors
    // alone: a to b for the lower node, a to c for the root.
    PartitionLayout::ConnectRooms(*root, *m, access->Draws());
    EXPECT_EQ(DrawsTakenSince(4), 2) << "one corridor per inner node";
    EXPECT_EQ(Get(m->tileMap, *m, 4, 4), 1);
    EXPECT_EQ(Get(m->tileMap, *m, 7, 15), 1);
    EXPECT_EQ(Get(m->tileMap, *m, 14, 5), 1);
}

TEST_F(LayoutTest, SetTileWritesTileLevelAndShapeInsideTheGridOnly) {
    auto m = Blank(4, 3);
    At(m->edgeMap, *m, 1, 2) = 5;
    MapCells::SetTile(*m, 1, 2, TileType::Floor, 3, ShapeType::StairEast);
    EXPECT_EQ(Get(m->tileMap, *m, 1, 2), 1);
    EXPECT_EQ(Get(m->levelMap, *m, 1, 2), 3);
    EXPECT_EQ(Get(m->shapeMap, *m, 1, 2), 3);
    // SetTile leaves the edge grid as it was.
    EXPECT_EQ(Get(m->edgeMap, *m, 1, 2), 5);
    // One cell past each side of the grid. Cells are stored row by row, so without a range check
    // (4, 0) would land on index 4, which is cell (0, 1); the count over the whole grid would show
    // that.
    for (const glm::ivec2 c : {glm::ivec2(-1, 0), glm::ivec2(4, 0), glm::ivec2(0, 3), glm::ivec2(0, -1)}) {
        MapCells::SetTile(*m, c.x, c.y, TileType::Wall, 1, ShapeType::Flat);
    }
    EXPECT_EQ(std::count(m->tileMap.begin(), m->tileMap.end(), 2), 0);
}
