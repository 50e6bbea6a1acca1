/*
 * Draws the leaves of a partition tree as framed boxes in a character grid and compares the whole
 * text. Small trees are put together by hand, rendered at a given grid size and matched row by
 * row, with the highest z at the top. Leaves are drawn from left to right in the tree, so a later
 * one covers what an earlier one left in the same cells. Number, letter and level stand on three
 * rows around the middle of a leaf.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Diagnostics/BSPDebugView.h"

namespace {

std::shared_ptr<BSPNode> Leaf(engine::RectInt rect, int nodeNo, RoomType type, int level) {
    auto node = std::make_shared<BSPNode>();
    node->rect = rect;
    node->nodeNo = nodeNo;
    node->roomType = type;
    node->level = level;
    return node;
}

// Sets only the rect and the children; number, type and level keep their defaults, as the tests
// expect labels from leaves alone.
std::shared_ptr<BSPNode> Inner(engine::RectInt rect, std::shared_ptr<BSPNode> left, std::shared_ptr<BSPNode> right) {
    auto node = std::make_shared<BSPNode>();
    node->rect = rect;
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
}

// Ends each row with a line break, the last one included, just as the rendered text does.
std::string Lines(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

TEST(BSPDebugView, SingleLeafShowsFrameNumberLetterAndLevel) {
    // The middle of a 5 x 5 leaf is (2, 2): the letter stands there, the number one row above and
    // the level one row below, beginning a column further left.
    const auto leaf = Leaf({0, 0, 5, 5}, 3, RoomType::Pool, 1);
    EXPECT_EQ(BSPDebugView(5, 5).BuildDebugText(leaf), Lines({
                                                           "+---+",
                                                           "| 3 |",
                                                           "| P |",
                                                           "|L1 |",
                                                           "+---+",
                                                       }));
}

TEST(BSPDebugView, TouchingLeavesDrawTheirFramesSideBySide) {
    // The left leaf covers columns 1 to 6 and the right one 7 to 12. They share no cell, so both
    // frames are drawn in full and the border looks double.
    const auto root = Inner({1, 1, 12, 7}, Leaf({1, 1, 6, 7}, 1, RoomType::Pool, 0),
                            Leaf({7, 1, 6, 7}, 2, RoomType::Normal, 2));
    EXPECT_EQ(BSPDebugView(14, 9).BuildDebugText(root), Lines({
                                                            "              ",
                                                            " +----++----+ ",
                                                            " |    ||    | ",
                                                            " |  1 ||  2 | ",
                                                            " |  P ||  N | ",
                                                            " | L0 || L2 | ",
                                                            " |    ||    | ",
                                                            " +----++----+ ",
                                                            "              ",
                                                        }));
}

// Three leaves: a narrow one without a label, and two that overlap, the
// later (right-hand) leaf's frame drawn over the earlier one's label.
TEST(BSPDebugView, LaterLeavesOverwriteAndNarrowLeavesGetNoLabel) {
    // The first leaf here has its middle at column 7, so its level label L12 takes columns 6 to 8.
    // The next leaf's frame begins at column 8 and covers the 2, which leaves L1. That leaf is
    // only 4 wide, too narrow for a label.
    const auto right = Inner({4, 0, 8, 6}, Leaf({4, 0, 6, 6}, 12, RoomType::LargePool, 12),
                             Leaf({8, 0, 4, 6}, 13, RoomType::Museum, 3));
    const auto root = Inner({0, 0, 12, 6}, Leaf({0, 0, 4, 6}, 11, RoomType::Spiral, 0), right);
    EXPECT_EQ(BSPDebugView(12, 6).BuildDebugText(root), Lines({
                                                            "+--++---+--+",
                                                            "|  || 12|| |",
                                                            "|  ||  L|| |",
                                                            "|  || L1|| |",
                                                            "|  ||   || |",
                                                            "+--++---+--+",
                                                        }));
}

TEST(BSPDebugView, LabelsAndFramesAreCutAtTheGridEdge) {
    // A leaf hanging off the bottom-left corner with a type outside the table.
    const auto leaf = Leaf({-2, -2, 5, 5}, 7, static_cast<RoomType>(7), -4);
    EXPECT_EQ(BSPDebugView(4, 3).BuildDebugText(leaf), Lines({
                                                           "--+ ",
                                                           "7 | ",
                                                           "? | ",
                                                       }));
}

// Frames use the covered cells; the label needs stored sizes of at least 5.
TEST(BSPDebugView, NegativeSizesDrawTheSameFrameWithoutALabel) {
    // Going back 5 from (5, 5) covers cells 0 to 4 on both axes, the same as a leaf at (0, 0) of
    // size 5. The label is left out because the stored size of -5 is below the minimum.
    const auto flipped = Leaf({5, 5, -5, -5}, 3, RoomType::Pool, 1);
    EXPECT_EQ(BSPDebugView(5, 5).BuildDebugText(flipped), Lines({
                                                              "+---+",
                                                              "|   |",
                                                              "|   |",
                                                              "|   |",
                                                              "+---+",
                                                          }));
}

TEST(BSPDebugView, EmptyTreeOrGrid) {
    // Without a tree the grid is still written, as two blank rows of three; without rows there is
    // no text at all, even though a leaf is given.
    EXPECT_EQ(BSPDebugView(3, 2).BuildDebugText(nullptr), "   \n   \n");
    EXPECT_EQ(BSPDebugView(3, 0).BuildDebugText(Leaf({0, 0, 5, 5}, 0, RoomType::Normal, 0)), "");
}

TEST(BSPDebugView, RoomLettersFollowTheRoomTypes) {
    // The last entry is a value below the first type, which must give the fallback sign just as
    // one past the end does.
    const std::vector<std::pair<RoomType, char>> letters = {
        {RoomType::Normal, 'N'}, {RoomType::Pool, 'P'},   {RoomType::SliderPool, 'S'},
        {RoomType::LargePool, 'L'}, {RoomType::Museum, 'M'}, {RoomType::Tunnel, 'T'},
        {RoomType::Spiral, 'V'},  {static_cast<RoomType>(-1), '?'}};
    for (const auto& [type, letter] : letters) {
        // A 5 x 5 leaf is the smallest that gets a label, and it fills the grid, so the letter is
        // at the same index for each type.
        const std::string text = BSPDebugView(5, 5).BuildDebugText(Leaf({0, 0, 5, 5}, 0, type, 0));
        // Row z = 2 is the third line; the letter stands in column 2.
        EXPECT_EQ(text[2 * 6 + 2], letter) << static_cast<int>(type);
    }
}

}  // namespace
