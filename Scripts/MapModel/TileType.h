#pragma once

// Kind of a cell, stored in tileMap.
enum class TileType : int {
    Empty = 0,
    Floor = 1,
    Wall = 2,
    Pillar = 3,
    PoolFloor = 4,
    Exhibit = 5,
    OuterWall = 6,
    HalfWall = 7
};
