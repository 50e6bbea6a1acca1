#pragma once

#include <memory>
#include <tuple>

#include "Scripts/MapModel/FieldTable.h"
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

template <>
struct FieldsOf<BSPNode> {
    static constexpr auto fields = std::tuple{
        Field{"nodeNo", &BSPNode::nodeNo},
        Field{"level", &BSPNode::level},
        Field{"rect", &BSPNode::rect},
        Field{"left", &BSPNode::left},
        Field{"right", &BSPNode::right},
        Field{"room", &BSPNode::room},
        Field{"roomType", &BSPNode::roomType},
    };
};
