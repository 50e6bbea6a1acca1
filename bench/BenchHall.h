#pragma once

#include <algorithm>
#include <memory>

#include "Scripts/MapModel/PoolMapData.h"

// The cell size of the shipped stages.
constexpr int kHallCellSize = 4;

// A hall like a generated one: an outer wall ring, rooms of 10 x 10 cells on
// levels 1 and 2 with walls between them, a pool in every other room with a
// float, pillars, stairs and a museum stand.
inline std::shared_ptr<PoolMapData> MakeHall(int size, int cellSize) {
    auto map = std::make_shared<PoolMapData>();
    map->width = map->height = size;
    map->cellSize = cellSize;
    const size_t cells = static_cast<size_t>(size * size);
    FillGrids(*map, cells, 0);
    for (int x = 0; x < size; ++x) {
        for (int z = 0; z < size; ++z) {
            const int i = x + z * size;
            const int room = (x / 10) + (z / 10);
            const bool border = x == 0 || z == 0 || x == size - 1 || z == size - 1;
            const bool wall = (x % 10 == 0 || z % 10 == 0) && x % 10 != 5 && z % 10 != 5;
            const bool pool = room % 2 == 1 && x % 10 >= 2 && x % 10 <= 7 && z % 10 >= 2 && z % 10 <= 7;
            map->levelMap[i] = 1;
            map->tileMap[i] = border ? 6 : wall ? 2 : pool ? 4 : (x % 4 == 2 && z % 4 == 2) ? 3 : 1;
            map->roomTypeMap[i] = pool ? 1 : 0;
        }
    }
    for (int rx = 0; rx * 10 < size; ++rx) {
        for (int rz = 0; rz * 10 < size; ++rz) {
            const glm::ivec2 lo(rx * 10 + 2, rz * 10 + 2);
            const glm::ivec2 hi(std::min(rx * 10 + 7, size - 2), std::min(rz * 10 + 7, size - 2));
            if (lo.x > hi.x || lo.y > hi.y) continue;
            if ((rx + rz) % 2 == 1) {
                map->waterAreas.push_back({lo, hi, 1, 3.0f});
                map->floatRings.push_back({lo + 1, 1, (rx + rz) % 3});
            } else {
                map->museumObjects.push_back({lo, 1, 0, MuseumObjectType::Stand, {0, 0}});
                map->museumObjects.push_back({lo, 1, 1, MuseumObjectType::Item, {0, 0}});
                map->shapeMap[hi.x + hi.y * size] = 1;
                map->levelMap[hi.x + (hi.y + 1) * size] = 2;
            }
        }
    }
    map->startCell = {1, 1};
    map->goalCell = {size - 2, size - 2};
    return map;
}
