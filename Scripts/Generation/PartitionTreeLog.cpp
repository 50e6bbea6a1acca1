/*
 * Formats each node of a partition tree into a log line and recurses through both children, one
 * method reading the carved room and the other the partition rectangle.
 */
#include "Scripts/Generation/PartitionTreeLog.h"

#include <string>

#include <fmt/format.h>

#include "Scripts/Generation/PartitionLayout.h"
#include "Scripts/MapModel/RoomTypeName.h"
#include "engine/core/Log.h"

void PartitionTreeLog::PrintBSPNodeInfo(const std::shared_ptr<BSPNode>& node) {
    // A null pointer ends the recursion, so children are passed on unchecked and an empty tree
    // logs nothing.
    if (!node) return;
    const engine::RectInt& room = node->room;
    std::string line = fmt::format("RoomType: {}, Rect: x={}, y={}, xMax={}, yMax={}, IsLeaf: {}",
                                   RoomTypeName(node->roomType), room.x, room.y, room.xMax(), room.yMax(),
                                   PartitionLayout::IsLeaf(*node) ? "True" : "False");
    if (node->roomType == RoomType::SliderPool) line += ", Slider: yes";
    // A SliderPool line gets both marks, a Pool line only the floor mark, and a LargePool line
    // neither.
    if (node->roomType == RoomType::Pool || node->roomType == RoomType::SliderPool) line += ", Floor: yes";
    engine::Debug::Log(line);
    PrintBSPNodeInfo(node->left);
    PrintBSPNodeInfo(node->right);
}

void PartitionTreeLog::PrintRoomTypes(const std::shared_ptr<BSPNode>& node) {
    if (!node) return;
    const engine::RectInt& rect = node->rect;
    engine::Debug::Log(fmt::format("RoomType: {}, Rect: (x:{}, y:{}, width:{}, height:{})",
                                   RoomTypeName(node->roomType), rect.x, rect.y, rect.width, rect.height));
    PrintRoomTypes(node->left);
    PrintRoomTypes(node->right);
}
