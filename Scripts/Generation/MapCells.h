#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/vec2.hpp>

#include "Scripts/MapModel/PoolMapData.h"
#include "Scripts/MapModel/RoomType.h"
#include "Scripts/MapModel/ShapeType.h"
#include "Scripts/MapModel/TileType.h"

// The cell helpers every pass of the generator shares: grid codes as the
// grids store them, bounds, indices and the bounds-checked cell writer.
namespace MapCells {

inline constexpr int kTileEmpty = static_cast<int>(TileType::Empty);
inline constexpr int kTileFloor = static_cast<int>(TileType::Floor);
inline constexpr int kTileWall = static_cast<int>(TileType::Wall);
inline constexpr int kTilePillar = static_cast<int>(TileType::Pillar);
inline constexpr int kTilePoolFloor = static_cast<int>(TileType::PoolFloor);
inline constexpr int kShapeFlat = static_cast<int>(ShapeType::Flat);

// Neighbour order of every pass that looks around a cell: East, West, North, South.
inline constexpr glm::ivec2 kNeighbourSteps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

inline bool InGrid(const PoolMapData& data, int x, int z) {
    return x >= 0 && z >= 0 && x < data.width && z < data.height;
}

inline int Index(const PoolMapData& data, int x, int z) {
    return x + z * data.width;
}

// A hole or slide mark; an absent grid marks nothing.
inline bool IsMarked(const std::vector<int>& grid, int index) {
    return static_cast<std::size_t>(index) < grid.size() && grid[index] != 0;
}

inline bool IsPoolRoom(int roomType) {
    return roomType == static_cast<int>(RoomType::Pool) || roomType == static_cast<int>(RoomType::SliderPool) ||
           roomType == static_cast<int>(RoomType::LargePool);
}

inline int ClampInt(int value, int min, int max) {
    return std::max(min, std::min(value, max));
}

// A cell as the log writes it: "(3, 7)".
inline std::string CellText(glm::ivec2 cell) {
    return fmt::format("({}, {})", cell.x, cell.y);
}

// Writes tile, level and shape of a cell; a cell off the grid is skipped.
inline void SetTile(PoolMapData& data, int x, int z, TileType tileType, int level, ShapeType shape) {
    if (!InGrid(data, x, z)) return;
    const int i = Index(data, x, z);
    data.tileMap[i] = static_cast<int>(tileType);
    data.levelMap[i] = level;
    data.shapeMap[i] = static_cast<int>(shape);
}

}  // namespace MapCells
