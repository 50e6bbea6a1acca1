#pragma once

// Type of a partition leaf, stored in BSPNode::roomType and roomTypeMap.
enum class RoomType : int {
    Normal = 0,
    Pool = 1,
    SliderPool = 2,
    LargePool = 3,
    Museum = 4,
    Tunnel = 5,
    Spiral = 6
};
