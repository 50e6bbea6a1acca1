#pragma once

#include <memory>

#include "Scripts/MapModel/BSPNode.h"

// Text dumps of a partition tree for the log: one information line per
// node, pre-order (the node, its left subtree, its right subtree).
class PartitionTreeLog {
public:
    // The node's type, its carved room, whether it is a leaf, and for pool
    // types the slider and floor marks.
    static void PrintBSPNodeInfo(const std::shared_ptr<BSPNode>& node);
    // The node's type and its partition rectangle.
    static void PrintRoomTypes(const std::shared_ptr<BSPNode>& node);
};
