/*
 * Decides the type of each leaf of the partition tree, gathers the leaves into the map's list and
 * writes the types into its grid of cells. Types come from one draw per leaf, the leaf's size and
 * the stage number; the two forcing methods then overwrite a single leaf. ApplyRoomTypesToMap
 * copies the types as they stand, so it has to follow any forcing, or the grid and the tree
 * disagree.
 */
#include "Scripts/Generation/RoomTypes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Scripts/Generation/MapCells.h"

using namespace MapCells;

bool RoomTypes::ShouldAllowLargePool(int stageNo) {
    return stageNo != 1 && stageNo != 3;
}

float RoomTypes::GetLargePoolChance(int stageNo) {
    switch (stageNo) {
        case 1: return 0.0f;
        case 2: return 0.25f;
        case 3: return 0.0f;
        case 4: return 0.35f;
        case 5: return 0.5f;
        default: return 0.25f;
    }
}

bool RoomTypes::ShouldForceLargePool(int stageNo) {
    return stageNo == 2 || stageNo == 4 || stageNo == 5;
}

void RoomTypes::AssignRoomTypes(const std::shared_ptr<BSPNode>& node, int stageNo, int& nextNodeNo,
                                SeededDraws& draws) {
    if (!node) return;
    // Children come first, so leaves are numbered from left to right. nextNodeNo belongs to the
    // caller and carries the count on into the next call.
    AssignRoomTypes(node->left, stageNo, nextNodeNo, draws);
    AssignRoomTypes(node->right, stageNo, nextNodeNo, draws);
    if (!PartitionLayout::IsLeaf(*node)) return;

    node->nodeNo = nextNodeNo++;
    // The draw is taken for small leaves as well, whose type ignores it, so the number of draws
    // depends just on the number of leaves.
    node->roomType = ChooseRoomType(node->rect, draws.Rand01(), stageNo);
}

RoomType RoomTypes::ChooseRoomType(const engine::RectInt& rect, float draw, int stageNo) {
    // The same draw decides here and in the thresholds below. For a 20 x 20 leaf at stage 5, a
    // draw of 0.4 gives LargePool, and what remains from 0.5 up can be just Pool or Museum. At
    // stage 1 the same 0.4 gives SliderPool.
    if (rect.width > 15 && rect.height > 15 && ShouldAllowLargePool(stageNo) && draw < GetLargePoolChance(stageNo)) {
        return RoomType::LargePool;
    }
    if (rect.width < 10 || rect.height < 10) return RoomType::Normal;
    if (draw < 0.15f) return RoomType::Tunnel;
    if (draw < 0.3f) return RoomType::Spiral;
    if (draw < 0.5f) return RoomType::SliderPool;
    if (draw < 0.75f) return RoomType::Pool;
    return RoomType::Museum;
}

void RoomTypes::AddAllNode(const std::shared_ptr<BSPNode>& node, PoolMapData& data) {
    if (!node) return;
    AddAllNode(node->left, data);
    AddAllNode(node->right, data);
    if (!PartitionLayout::IsLeaf(*node)) return;
    // Nodes are compared by pointer, so repeating the walk on the same tree adds no duplicates.
    // Leaves of an earlier tree are not removed.
    if (std::find(data.bspNodeList.begin(), data.bspNodeList.end(), node) == data.bspNodeList.end()) {
        data.bspNodeList.push_back(node);
    }
}

void RoomTypes::EnsureAtLeastOneLargePool(const NodeList& nodes) {
    BSPNode* largest = nullptr;
    long long largestArea = 0;
    for (const auto& node : nodes) {
        if (!node || !PartitionLayout::IsLeaf(*node)) continue;
        // Widened before multiplying, so a very large rect can't overflow int.
        const long long area = static_cast<long long>(node->rect.width) * node->rect.height;
        // On equal areas the earlier leaf stays. The winner is retyped even if another leaf is
        // already a LargePool.
        if (!largest || area > largestArea) {
            largest = node.get();
            largestArea = area;
        }
    }
    if (largest) largest->roomType = RoomType::LargePool;
}

void RoomTypes::ApplyRoomTypesToMap(PoolMapData& data, const std::shared_ptr<BSPNode>& node) {
    if (!node) return;
    if (PartitionLayout::IsLeaf(*node)) ApplyRoomTypeToCells(data, *node, node->roomType);
    ApplyRoomTypesToMap(data, node->left);
    ApplyRoomTypesToMap(data, node->right);
}

void RoomTypes::ApplyRoomTypeToCells(PoolMapData& data, const BSPNode& room, RoomType type) {
    const engine::RectInt& rect = room.rect;
    // Covers the leaf's whole rect, not just the room inside it, and skips the parts outside the
    // grid.
    for (int z = rect.yMin(); z < rect.yMax(); ++z) {
        for (int x = rect.xMin(); x < rect.xMax(); ++x) {
            if (InGrid(data, x, z)) data.roomTypeMap[Index(data, x, z)] = static_cast<int>(type);
        }
    }
}

void RoomTypes::ForceLargePool(const std::shared_ptr<BSPNode>& root, int width, int height) {
    NodeList leaves;
    CollectLeaves(root, leaves);
    // The choice is measured on the rooms, so they must be set by now. An empty tree gives no
    // centre and changes nothing.
    if (std::shared_ptr<BSPNode> centre = FindCenterNode(leaves, width, height)) centre->roomType = RoomType::LargePool;
}

void RoomTypes::CollectLeaves(const std::shared_ptr<BSPNode>& node, NodeList& leaves) {
    if (!node) return;
    if (PartitionLayout::IsLeaf(*node)) {
        leaves.push_back(node);
        return;
    }
    CollectLeaves(node->left, leaves);
    CollectLeaves(node->right, leaves);
}

std::shared_ptr<BSPNode> RoomTypes::FindCenterNode(const NodeList& nodes, int width, int height) {
    const float gridX = static_cast<float>(width) * 0.5f;
    const float gridZ = static_cast<float>(height) * 0.5f;
    std::shared_ptr<BSPNode> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& node : nodes) {
        const float dx = static_cast<float>(node->room.x) + static_cast<float>(node->room.width) * 0.5f - gridX;
        const float dz = static_cast<float>(node->room.y) + static_cast<float>(node->room.height) * 0.5f - gridZ;
        const float distance = std::sqrt(dx * dx + dz * dz);
        // On a 20 x 20 grid a room centred at (14, 11) is about 4.12 from the middle and beats one
        // at (6, 6), about 5.66 away. A tie keeps the earlier node, and an empty list returns
        // null.
        if (distance < bestDistance) {
            best = node;
            bestDistance = distance;
        }
    }
    return best;
}
