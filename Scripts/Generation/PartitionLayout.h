#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/Generation/SeededDraws.h"
#include "Scripts/MapModel/BSPNode.h"
#include "Scripts/MapModel/PoolMapData.h"

// The first stage of a main map: a binary partition of the grid, one room
// of floor carved into every leaf and three-cell corridors joining sibling
// subtrees. Everything carved is Floor on level 0, Flat.
class PartitionLayout {
public:
    using NodeList = std::vector<std::shared_ptr<BSPNode>>;

    // Every tile Empty, then the tree over the grid less its border ring,
    // its rooms and corridors; returns the root.
    static std::shared_ptr<BSPNode> GenerateRoomsAndCorridors(PoolMapData& data, SeededDraws& draws);
    // Every tile Empty; the other grids stay.
    static void ClearToEmpty(PoolMapData& data);
    // Divides node while both sides are 16 or more and the stop draw allows.
    static void Split(BSPNode& node, int depth, SeededDraws& draws);
    // Gives every leaf under node a room and carves it.
    static void CreateRooms(BSPNode& node, PoolMapData& data, SeededDraws& draws);
    // One corridor between the two subtrees of every inner node.
    static void ConnectRooms(BSPNode& node, PoolMapData& data, SeededDraws& draws);
    // An L from a to b, three cells wide; the draw picks which leg comes first.
    static void CreateCorridor(PoolMapData& data, glm::ivec2 a, glm::ivec2 b, SeededDraws& draws);
    static void CarveHorizontal(PoolMapData& data, int x1, int x2, int z, int stripWidth);
    static void CarveVertical(PoolMapData& data, int z1, int z2, int x, int stripWidth);
    static glm::ivec2 GetRoomCenter(const BSPNode& node);
    // Neither a left nor a right child.
    static bool IsLeaf(const BSPNode& node);
};
