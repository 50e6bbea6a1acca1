/*
 * Compares the logged text picture of a partitioned map, and the node list after it, with exact
 * strings. Most tests go through a shared 4 x 3 map and two leaves, and read the result back from
 * the captured log, where the picture is the first message. Rows are printed from the highest z
 * down, and each cell takes three characters: level digit, letter and a space. One test ties the
 * letters to those drawn by BSPDebugView, so the two pictures have to change together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Scripts/Diagnostics/BSPDebug.h"
#include "Scripts/Diagnostics/BSPDebugView.h"
#include "Support/LogCapture.h"
#include "engine/core/Log.h"

namespace {

using engine::Debug;

std::shared_ptr<BSPNode> Leaf(int nodeNo, int level, RoomType type, engine::RectInt rect, engine::RectInt room) {
    auto node = std::make_shared<BSPNode>();
    node->nodeNo = nodeNo;
    node->level = level;
    node->roomType = type;
    node->rect = rect;
    node->room = room;
    return node;
}

// Checks the level of each entry while collecting. EXPECT is needed here, since ASSERT can only be
// used in functions that return void.
std::vector<std::string> Messages() {
    std::vector<std::string> messages;
    for (const engine::LogEntry& e : Debug::Entries()) {
        EXPECT_EQ(e.level, engine::LogLevel::Info) << e.message;
        messages.push_back(e.message);
    }
    return messages;
}

// A 4 x 3 map: a Pool leaf over the two western columns, a LargePool leaf over
// the south-east 2 x 2, and the north-east corner covered by no leaf.
class BSPDebugPicture : public ::testing::Test {
protected:
    const int width = 4;
    const int height = 3;
    // Indexed as z * width + x. The 12 at (3, 0) and the -1 at (1, 1) do not fit one digit and are
    // shown as 9 and 0 in the pictures below.
    const std::vector<int> levelMap = {
        0, 1, 2, 12,   // z = 0
        1, -1, 2, 2,   // z = 1
        3, 1, 5, 5,    // z = 2
    };
    const std::vector<std::shared_ptr<BSPNode>> nodes = {
        Leaf(0, 1, RoomType::Pool, {0, 0, 2, 3}, {0, 1, 2, 2}),
        Leaf(1, 2, RoomType::LargePool, {2, 0, 2, 2}, {2, 0, 1, 2}),
    };

    // Clears the log first so that the front entry is this call's picture. The node messages stay
    // in the log behind it, and a test may read them afterwards.
    std::string MapPicture(std::optional<glm::ivec2> start, std::optional<glm::ivec2> goal,
                           const std::vector<std::shared_ptr<BSPNode>>& list) {
        Debug::Clear();
        BSPDebug::PrintNodeMapWithLevelAndType(list, width, height, levelMap, start, goal);
        return Debug::Entries().empty() ? "" : Debug::Entries().front().message;
    }
    LogCapture capturedLog;
};

TEST_F(BSPDebugPicture, LogsTheMapThenOneMessagePerNode) {
    // A mark replaces only the letter and keeps the level digit: the start turns 1P at (1, 0) into
    // 1A, the goal turns 2L at (3, 1) into 2B.
    BSPDebug::PrintNodeMapWithLevelAndType(nodes, width, height, levelMap, glm::ivec2(1, 0), glm::ivec2(3, 1));
    const std::vector<std::string> expected = {
        "=== BSP Map With Level & Type ===\n"
        "3P 1P       \n"
        "1P 0P 2L 2B \n"
        "0P 1A 2L 9L \n",
        "=== BSP Nodes Info ===",
        "Node 0 | Level:1 | RoomType:Pool\nRect: x=0, y=0, w=2, h=3 | Room: x=0, y=1, w=2, h=2",
        "Node 1 | Level:2 | RoomType:LargePool\nRect: x=2, y=0, w=2, h=2 | Room: x=2, y=0, w=1, h=2",
    };
    EXPECT_EQ(Messages(), expected);
}

TEST_F(BSPDebugPicture, StartAndGoalAreClampedAndTheGoalWinsASharedCell) {
    const std::string header = "=== BSP Map With Level & Type ===\n";
    // The start at (-3, 50) is clamped to (0, 2), the first cell of the top row, where 3P becomes
    // 3A.
    EXPECT_EQ(MapPicture(glm::ivec2(-3, 50), std::nullopt, nodes), header +
                                                                   "3A 1P       \n"
                                                                   "1P 0P 2L 2L \n"
                                                                   "0P 1P 2L 9L \n");
    // No leaf covers (3, 2), yet a marked cell still shows its level, hence 5B among blanks.
    EXPECT_EQ(MapPicture(glm::ivec2(3, 2), glm::ivec2(3, 2), nodes), header +
                                                                     "3P 1P    5B \n"
                                                                     "1P 0P 2L 2L \n"
                                                                     "0P 1P 2L 9L \n");
    EXPECT_EQ(MapPicture(std::nullopt, std::nullopt, {}), header +
                                                          "            \n"
                                                          "            \n"
                                                          "            \n");
}

TEST_F(BSPDebugPicture, EmptyNodeListGivesMarksAndTheHeadingAlone) {
    BSPDebug::PrintNodeMapWithLevelAndType({}, width, height, levelMap, glm::ivec2(0, 0), glm::ivec2(1, 2));
    const std::vector<std::string> expected = {
        "=== BSP Map With Level & Type ===\n"
        "   1B       \n"
        "            \n"
        "0A          \n",
        "=== BSP Nodes Info ===",
    };
    EXPECT_EQ(Messages(), expected);
}

TEST_F(BSPDebugPicture, LaterNodesOverwriteAndUnknownTypesShowD) {
    // The rect covers x from -1 to 1 and z from 1 to 5. Only x 0 to 1 and z 1 to 2 lie on the map,
    // so four cells change to D.
    const auto overlapping = Leaf(9, 4, static_cast<RoomType>(7), {-1, 1, 3, 5}, {});
    const std::string picture = MapPicture(std::nullopt, std::nullopt, {nodes[0], nodes[1], overlapping});
    EXPECT_EQ(picture, "=== BSP Map With Level & Type ===\n"
                       "3D 1D       \n"
                       "1D 0D 2L 2L \n"
                       "0P 1P 2L 9L \n");
    // The node message gives the stored rect uncut and the unknown type as its number.
    EXPECT_EQ(Debug::Entries().back().message,
              "Node 9 | Level:4 | RoomType:7\nRect: x=-1, y=1, w=3, h=5 | Room: x=0, y=0, w=0, h=0");
}

TEST_F(BSPDebugPicture, EveryRoomTypeHasTheLetterOfThePartitionPicture) {
    const std::string header = "=== BSP Map With Level & Type ===\n";
    for (int code = 0; code <= 6; ++code) {
        const auto type = static_cast<RoomType>(code);
        const auto leaf = Leaf(0, 0, type, {0, 0, 5, 5}, {});
        // Cell (0, 0) opens the last row of the level picture: its level, then its letter.
        const std::string levels = MapPicture(std::nullopt, std::nullopt, {leaf});
        // Each of the 3 rows has 4 cells of 3 characters and a line break, 13 in all. The last row
        // therefore starts 2 * 13 after the header, with the letter one further on.
        ASSERT_EQ(levels.size(), header.size() + 3 * 13) << code;
        // The partition picture's letter stands in the middle of the box.
        const std::string boxes = BSPDebugView(5, 5).BuildDebugText(leaf);
        // The box picture has 5 columns and a line break per row, so 2 * 6 + 2 is the third
        // character of the third row.
        EXPECT_EQ(levels[header.size() + 2 * 13 + 1], boxes[2 * 6 + 2]) << code;
        // D stands for an unknown type, so this fails for a type that has no letter of its own.
        EXPECT_NE(levels[header.size() + 2 * 13 + 1], 'D') << code;
    }
}

TEST_F(BSPDebugPicture, NegativeRectSizesPaintTheCoveredCells) {
    // Starting at (4, 3) and going back by 2 and 1 covers x 2 to 3 at z = 2, the last two cells of
    // the top row.
    const auto flipped = Leaf(2, 0, RoomType::Museum, {4, 3, -2, -1}, {});
    EXPECT_EQ(MapPicture(std::nullopt, std::nullopt, {flipped}), "=== BSP Map With Level & Type ===\n"
                                                                 "      5M 5M \n"
                                                                 "            \n"
                                                                 "            \n");
}

TEST_F(BSPDebugPicture, ShortLevelMapOrNullNodeThrowsForTheCallerToReport) {
    // Five entries do not cover the 12 cells. The exceptions pass through to the caller, and their
    // types tell a short map from a null node.
    const std::vector<int> shortLevels(5, 0);
    EXPECT_THROW(BSPDebug::PrintNodeMapWithLevelAndType(nodes, width, height, shortLevels), std::out_of_range);
    EXPECT_THROW(BSPDebug::PrintNodeMapWithLevelAndType({nullptr}, width, height, levelMap), std::invalid_argument);
}

}  // namespace
