#pragma once

#include <memory>
#include <vector>

#include "Scripts/MapModel/PoolMapData.h"

// A width x height map with every grid zeroed (all cells Empty, level 0).
inline std::shared_ptr<PoolMapData> MakeMap(int width, int height, int cellSize = 3) {
    auto map = std::make_shared<PoolMapData>();
    map->width = width;
    map->height = height;
    map->cellSize = cellSize;
    const size_t cells = static_cast<size_t>(width * height);
    FillGrids(*map, cells, 0);
    return map;
}

inline void SetCell(PoolMapData& map, int x, int z, int tile, int level = 0, int shape = 0) {
    const int i = x + z * map.width;
    map.tileMap[i] = tile;
    map.levelMap[i] = level;
    map.shapeMap[i] = shape;
}
