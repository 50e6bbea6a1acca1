/*
 * Answers height and solidity questions about single cells by combining the map's grids with a
 * water mask filled once in the constructor. The grids are read through the held reference on each
 * call, while the mask keeps the water areas as they were at construction. The cell queries index
 * without a check, so a cell has to pass InGrid first.
 */
#include "Scripts/Building/HallGeometry.h"

#include <algorithm>
#include <cmath>

#include "Scripts/MapModel/RoomType.h"

HallGeometry::HallGeometry(const PoolMapData& map)
    : map_(map), cs_(static_cast<float>(map.cellSize)), water_(map.tileMap.size(), 0) {
    for (const WaterAreaData& area : map.waterAreas) {
        // Clamping keeps the mask writes on the grid: an area from -2 to 3 marks cells 0 to 3.
        const int x0 = std::max(area.minCell.x, 0), x1 = std::min(area.maxCell.x, map.width - 1);
        const int z0 = std::max(area.minCell.y, 0), z1 = std::min(area.maxCell.y, map.height - 1);
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z) water_[static_cast<size_t>(x + z * map.width)] = 1;
    }
}

bool HallGeometry::InGrid(glm::ivec2 cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < map_.width && cell.y < map_.height &&
           static_cast<size_t>(Index(cell)) < map_.tileMap.size();
}

glm::ivec2 HallGeometry::CellOf(const glm::vec3& point) const {
    // A bare cast would round towards zero: with cell size 4, x = -1 belongs to cell -1, not 0.
    return {static_cast<int>(std::floor(point.x / cs_)), static_cast<int>(std::floor(point.z / cs_))};
}

TileType HallGeometry::Tile(glm::ivec2 cell) const {
    return static_cast<TileType>(map_.tileMap[static_cast<size_t>(Index(cell))]);
}

int HallGeometry::Level(glm::ivec2 cell) const {
    return map_.levelMap[static_cast<size_t>(Index(cell))];
}

bool HallGeometry::InWater(glm::ivec2 cell) const {
    return water_[static_cast<size_t>(Index(cell))] != 0;
}

bool HallGeometry::IsWall(glm::ivec2 cell) const {
    const TileType tile = Tile(cell);
    return tile == TileType::Wall || tile == TileType::OuterWall;
}

float HallGeometry::FloorTop(glm::ivec2 cell) const {
    return static_cast<float>(Level(cell)) * cs_ + (InWater(cell) ? kWaterOffset : 0.0f);
}

float HallGeometry::CeilingHeight(glm::ivec2 cell) const {
    const bool largePool = map_.roomTypeMap[static_cast<size_t>(Index(cell))] == static_cast<int>(RoomType::LargePool);
    return static_cast<float>(Level(cell) + (largePool ? kLargePoolCeilingLevels : kCeilingLevels)) * cs_;
}

float HallGeometry::WallTop(glm::ivec2 cell) const {
    // With cell size 4 and level 1, a dry wall ends at 24 and one in water at 21.
    return static_cast<float>(Level(cell) + kWallLevels) * cs_ + (InWater(cell) ? kWaterOffset : 0.0f);
}

float HallGeometry::SolidTop(glm::ivec2 cell) const {
    switch (Tile(cell)) {
        case TileType::Wall:
        case TileType::OuterWall: return WallTop(cell);
        case TileType::Pillar:
            return FloorTop(cell) + static_cast<float>(kPillarLevels) * cs_;
        default: return FloorTop(cell);
    }
}
