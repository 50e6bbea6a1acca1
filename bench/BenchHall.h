#pragma once

#include <algorithm>
#include <memory>

#include "Scripts/MapModel/PoolMapData.h"

// The cell size of the shipped stages.
constexpr int kHallCellSize = 4;

// A size x size map with every grid zero, the start inside the outer ring's
// first corner and the goal inside the opposite one.
inline std::shared_ptr<PoolMapData> EmptyHall(int size) {
    auto map = std::make_shared<PoolMapData>();
    map->width = map->height = size;
    FillGrids(*map, static_cast<size_t>(size * size), 0);
    map->startCell = {1, 1};
    map->goalCell = {size - 2, size - 2};
    return map;
}

// A cell of a bench hall: rooms of 10 x 10 cells inside an outer ring, and a
// pool over the cells 2 to 7 of every other room.
struct HallCell {
    int x, z, index, room;
    bool border, pool;
};

template <typename Visit>
void ForEachHallCell(int size, Visit visit) {
    for (int x = 0; x < size; ++x) {
        for (int z = 0; z < size; ++z) {
            const int room = (x / 10) + (z / 10);
            const bool border = x == 0 || z == 0 || x == size - 1 || z == size - 1;
            const bool pool = room % 2 == 1 && x % 10 >= 2 && x % 10 <= 7 && z % 10 >= 2 && z % 10 <= 7;
            visit(HallCell{x, z, x + z * size, room, border, pool});
        }
    }
}

// Each room's inner square, its cells 2 to 7 kept inside the outer ring, by
// the room's column and row.
template <typename Visit>
void ForEachRoomSquare(int size, Visit visit) {
    for (int rx = 0; rx * 10 < size; ++rx) {
        for (int rz = 0; rz * 10 < size; ++rz) {
            const glm::ivec2 lo(rx * 10 + 2, rz * 10 + 2);
            const glm::ivec2 hi(std::min(rx * 10 + 7, size - 2), std::min(rz * 10 + 7, size - 2));
            visit(rx, rz, lo, hi);
        }
    }
}

// A hall like a generated one: an outer wall ring, rooms of 10 x 10 cells on
// levels 1 and 2 with walls between them, a pool in every other room with a
// float, pillars, stairs and a museum stand.
inline std::shared_ptr<PoolMapData> MakeHall(int size, int cellSize) {
    auto map = EmptyHall(size);
    map->cellSize = cellSize;
    ForEachHallCell(size, [&](const HallCell& c) {
        const bool wall = (c.x % 10 == 0 || c.z % 10 == 0) && c.x % 10 != 5 && c.z % 10 != 5;
        map->levelMap[c.index] = 1;
        map->tileMap[c.index] = c.border ? 6 : wall ? 2 : c.pool ? 4 : (c.x % 4 == 2 && c.z % 4 == 2) ? 3 : 1;
        map->roomTypeMap[c.index] = c.pool ? 1 : 0;
    });
    ForEachRoomSquare(size, [&](int rx, int rz, glm::ivec2 lo, glm::ivec2 hi) {
        if (lo.x > hi.x || lo.y > hi.y) return;
        if ((rx + rz) % 2 == 1) {
            map->waterAreas.push_back({lo, hi, 1, 3.0f});
            map->floatRings.push_back({lo + 1, 1, (rx + rz) % 3});
        } else {
            map->museumObjects.push_back({lo, 1, 0, MuseumObjectType::Stand, {0, 0}});
            map->museumObjects.push_back({lo, 1, 1, MuseumObjectType::Item, {0, 0}});
            map->shapeMap[hi.x + hi.y * size] = 1;
            map->levelMap[hi.x + (hi.y + 1) * size] = 2;
        }
    });
    return map;
}
