#pragma once

#include <memory>
#include <unordered_map>

#include "Scripts/Generation/PartitionLayout.h"
#include "Scripts/MapModel/BSPNode.h"

// A floor level for every partition leaf from the leaves' adjacency graph.
class FloorLevels {
public:
    using NodeList = PartitionLayout::NodeList;
    // Leaf -> the leaves whose partitions share an edge with it, in list order.
    using NodeGraph = std::unordered_map<const BSPNode*, NodeList>;

    // Floor levels 0..3 per leaf: hops to the nearest Pool leaf plus a
    // distance term, rescaled when the highest level reaches 4.
    static void AssignLevelsByGraph(const NodeList& nodes);
    static NodeGraph BuildGraph(const NodeList& nodes);
    // The partitions share an edge of positive length; a corner is not enough.
    static bool IsAdjacent(const BSPNode& a, const BSPNode& b);
    // Every node's depth in the tree, counted from level.
    static void AssignLevels(const std::shared_ptr<BSPNode>& node, int level);
};
