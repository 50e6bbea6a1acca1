/*
 * Paints partition nodes onto a grid of two-character cells and logs it as text, followed by a
 * message per node. The grid starts blank, PaintNode fills the cells of each node, Mark overwrites
 * the start and goal cells, and GridText joins the entries into rows. A later write replaces an
 * earlier one, so where nodes overlap the last in the list shows, and the marks have to come after
 * the rooms.
 */
#include "Scripts/Diagnostics/BSPDebug.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Scripts/Diagnostics/RoomLetter.h"
#include "Scripts/MapModel/RoomTypeName.h"
#include "engine/core/Log.h"
#include "engine/math/RectInt.h"

namespace {

// Two-character entries addressed [x, z] at index x + z * width.
using CellGrid = std::vector<std::string>;

size_t IndexOf(int x, int z, int width) {
    return static_cast<size_t>(x) + static_cast<size_t>(z) * width;
}

// The cell's final level, one digit wide, then the letter.
void Put(CellGrid& grid, const std::vector<int>& levelMap, int width, int x, int z, char letter) {
    const size_t i = IndexOf(x, z, width);
    // at() throws std::out_of_range when the level map is too short for this cell. Levels beyond
    // one digit show as the nearest end, 12 as 9 and -1 as 0, which keeps the columns aligned.
    const int level = std::clamp(levelMap.at(i), 0, 9);
    grid[i] = std::string{static_cast<char>('0' + level), letter};
}

void PaintNode(CellGrid& grid, const std::vector<int>& levelMap, int width, int height, const BSPNode& node) {
    const engine::RectInt& r = node.rect;
    // A negative size reaches towards the low side: x = 8 with width -3 covers cells 5, 6 and 7.
    const int x0 = std::min(r.x, r.x + r.width), x1 = std::max(r.x, r.x + r.width);
    const int z0 = std::min(r.y, r.y + r.height), z1 = std::max(r.y, r.y + r.height);
    for (int x = std::max(x0, 0); x < std::min(x1, width); ++x)
        for (int z = std::max(z0, 0); z < std::min(z1, height); ++z)
            Put(grid, levelMap, width, x, z, RoomLetter(node.roomType).value_or('D'));
}

// A start or goal outside the grid is marked on the grid's nearest edge.
void Mark(CellGrid& grid, const std::vector<int>& levelMap, int width, int height, glm::ivec2 cell, char mark) {
    // On an empty grid the clamps below would get a high bound of -1 under a low bound of 0, which
    // std::clamp does not allow.
    if (width == 0 || height == 0) return;
    Put(grid, levelMap, width, std::clamp(cell.x, 0, width - 1), std::clamp(cell.y, 0, height - 1), mark);
}

std::string GridText(const CellGrid& grid, int width, int height) {
    std::string text;
    // Rows are written from the highest z down, so z = 0 is the last line.
    for (int z = height - 1; z >= 0; --z) {
        for (int x = 0; x < width; ++x) {
            text += grid[IndexOf(x, z, width)];
            text += ' ';
        }
        text += '\n';
    }
    return text;
}

std::string NodeInfo(const BSPNode& node) {
    const engine::RectInt& r = node.rect;
    const engine::RectInt& room = node.room;
    return fmt::format("Node {0} | Level:{1} | RoomType:{2}\n", node.nodeNo, node.level,
                       RoomTypeName(node.roomType)) +
           fmt::format("Rect: x={0}, y={1}, w={2}, h={3} | ", r.x, r.y, r.width, r.height) +
           fmt::format("Room: x={0}, y={1}, w={2}, h={3}", room.x, room.y, room.width, room.height);
}

void RequireNoNullNodes(const std::vector<std::shared_ptr<BSPNode>>& nodes) {
    if (std::find(nodes.begin(), nodes.end(), nullptr) != nodes.end())
        throw std::invalid_argument("BSPDebug: the node list holds a null node");
}

}  // namespace

void BSPDebug::PrintNodeMapWithLevelAndType(const std::vector<std::shared_ptr<BSPNode>>& nodes,
                                            int width, int height, const std::vector<int>& levelMap,
                                            std::optional<glm::ivec2> startCell,
                                            std::optional<glm::ivec2> goalCell) {
    // This runs before anything is logged, because the loops below dereference every node; a null
    // entry throws and leaves no partial output.
    RequireNoNullNodes(nodes);
    width = std::max(0, width);
    height = std::max(0, height);
    CellGrid grid(static_cast<size_t>(width) * height, "  ");
    for (const auto& node : nodes) PaintNode(grid, levelMap, width, height, *node);
    // The goal goes last so that it wins when it shares the start's cell.
    if (startCell) Mark(grid, levelMap, width, height, *startCell, 'A');
    if (goalCell) Mark(grid, levelMap, width, height, *goalCell, 'B');

    engine::Debug::Log("=== BSP Map With Level & Type ===\n" + GridText(grid, width, height));
    engine::Debug::Log("=== BSP Nodes Info ===");
    for (const auto& node : nodes) engine::Debug::Log(NodeInfo(*node));
}
