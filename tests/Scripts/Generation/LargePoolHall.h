#pragma once

#include <memory>

#include "Scripts/Generation/LargePoolPieces.h"
#include "Scripts/MapModel/PoolMapData.h"
#include "Scripts/MapModel/RoomType.h"
#include "Scripts/MapModel/TileType.h"
#include "Support/MapFixtures.h"

// A finished hall of one large-pool partition inside a wall ring: the
// partition's water area sunk at `level`, dry floor on the same level around
// it, walls beyond, and the start on the dry floor next to the water. The
// partition's leaf is the map's only one.
inline std::shared_ptr<PoolMapData> LargePoolHall(engine::RectInt partition, int level, int cellSize = 4) {
    auto map = MakeMap(partition.xMax() + 1, partition.yMax() + 1, cellSize);
    for (int x = 0; x < map->width; ++x)
        for (int z = 0; z < map->height; ++z) SetCell(*map, x, z, static_cast<int>(TileType::Wall), level);
    auto leaf = std::make_shared<BSPNode>();
    leaf->rect = partition;
    leaf->room = partition;
    leaf->roomType = RoomType::LargePool;
    leaf->level = level;
    map->bspNodeList.push_back(leaf);

    const engine::RectInt area = LargePoolPieces::Area(*leaf);
    for (int x = partition.x; x < partition.xMax(); ++x) {
        for (int z = partition.y; z < partition.yMax(); ++z) {
            map->roomTypeMap[x + z * map->width] = static_cast<int>(RoomType::LargePool);
            const bool inner = x > partition.x && z > partition.y && x < partition.xMax() - 1 && z < partition.yMax() - 1;
            const bool water = x >= area.x && z >= area.y && x < area.xMax() && z < area.yMax();
            if (inner || water)
                SetCell(*map, x, z, static_cast<int>(water ? TileType::PoolFloor : TileType::Floor), level);
        }
    }
    WaterAreaData water;
    water.minCell = {area.x, area.y};
    water.maxCell = {area.xMax() - 1, area.yMax() - 1};
    water.waterLevel = level;
    water.waterHeight = 3.0f;
    map->waterAreas.push_back(water);
    // On the dry floor beyond the water's end, which the long side leaves.
    map->startCell = area.width > area.height ? glm::ivec2(area.x - 1, area.y) : glm::ivec2(area.x, area.y - 1);
    return map;
}
