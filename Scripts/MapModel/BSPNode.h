#pragma once

#include <memory>

#include "Scripts/MapModel/RoomType.h"
#include "engine/math/RectInt.h"

// A node of the binary partition of the grid; a map keeps only the leaves.
struct BSPNode {
    int nodeNo = 0;
    int level = 0;
    engine::RectInt rect;
    std::shared_ptr<BSPNode> left;
    std::shared_ptr<BSPNode> right;
    engine::RectInt room;
    RoomType roomType = RoomType::Normal;
};
