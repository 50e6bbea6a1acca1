#pragma once

#include <memory>

#include "Scripts/Generation/PartitionLayout.h"
#include "Scripts/Generation/SeededDraws.h"
#include "Scripts/MapModel/BSPNode.h"
#include "Scripts/MapModel/PoolMapData.h"
#include "Scripts/MapModel/RoomType.h"
#include "engine/math/RectInt.h"

// A room type for every partition leaf, drawn by the leaf's size and the
// stage's large-pool rules, and the types written over the leaves' cells.
class RoomTypes {
public:
    using NodeList = PartitionLayout::NodeList;

    // Numbers the leaves under node from nextNodeNo on (left before right)
    // and gives each a type for its one draw.
    static void AssignRoomTypes(const std::shared_ptr<BSPNode>& node, int stageNo, int& nextNodeNo,
                                SeededDraws& draws);
    // The type a leaf with this partition gets for its one draw: a large
    // leaf that missed the large-pool chance carries a draw at or above it
    // into the thresholds of the other types.
    static RoomType ChooseRoomType(const engine::RectInt& rect, float draw, int stageNo);
    static bool ShouldAllowLargePool(int stageNo);
    static float GetLargePoolChance(int stageNo);
    static bool ShouldForceLargePool(int stageNo);

    // Appends every leaf under node to the map's list, each once.
    static void AddAllNode(const std::shared_ptr<BSPNode>& node, PoolMapData& data);
    // The largest leaf (the first of equals) becomes LargePool.
    static void EnsureAtLeastOneLargePool(const NodeList& nodes);
    // roomTypeMap over every leaf's partition.
    static void ApplyRoomTypesToMap(PoolMapData& data, const std::shared_ptr<BSPNode>& node);
    static void ApplyRoomTypeToCells(PoolMapData& data, const BSPNode& room, RoomType type);

    // The leaf whose room centre is nearest the centre of a width x height
    // grid becomes LargePool.
    static void ForceLargePool(const std::shared_ptr<BSPNode>& root, int width, int height);
    static void CollectLeaves(const std::shared_ptr<BSPNode>& node, NodeList& leaves);
    static std::shared_ptr<BSPNode> FindCenterNode(const NodeList& nodes, int width, int height);
};
