#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Scripts/MapModel/PoolMapData.h"
#include "Scripts/MapModel/TileType.h"

// Where the built hall has its solid parts, read from a map the way the
// builder places them: a cell covers [x * cs, (x + 1) * cs] on both axes
// from its anchor, its floor's walking surface lies at its level (lower by a
// fixed amount inside a water area), its ceiling a fixed number of levels
// above, and a wall rises from one level below its level to the ceiling of
// the tallest rooms. The generator checks what it places against it.
class HallGeometry {
public:
    // Everything of a cell inside a water area sits this much lower, whatever the cell size.
    static constexpr float kWaterOffset = -3.0f;
    static constexpr int kCeilingLevels = 3;
    static constexpr int kLargePoolCeilingLevels = 5;
    // A wall's top above its own level: the ceiling of the tallest rooms.
    static constexpr int kWallLevels = 5;
    static constexpr int kPillarLevels = 3;

    // Reads the map's grids and water areas as they stand now; the map must
    // outlive the geometry.
    explicit HallGeometry(const PoolMapData& map);

    const PoolMapData& map() const { return map_; }
    float cellSize() const { return cs_; }
    bool InGrid(glm::ivec2 cell) const;
    // The cell whose square holds the point (not the nearest anchor).
    glm::ivec2 CellOf(const glm::vec3& point) const;
    TileType Tile(glm::ivec2 cell) const;
    int Level(glm::ivec2 cell) const;
    bool InWater(glm::ivec2 cell) const;
    // Wall and OuterWall: solid from below the floor to the tallest ceiling.
    bool IsWall(glm::ivec2 cell) const;
    // The height of the walking surface: the top of the floor, pool floor or
    // stair foot of the cell.
    float FloorTop(glm::ivec2 cell) const;
    // The underside of the cell's ceiling tile.
    float CeilingHeight(glm::ivec2 cell) const;
    // The height below which the cell is solid: its floor, the top of its
    // pillar, or the top of its wall.
    float SolidTop(glm::ivec2 cell) const;
    float WallTop(glm::ivec2 cell) const;

private:
    int Index(glm::ivec2 cell) const { return cell.x + cell.y * map_.width; }

    const PoolMapData& map_;
    float cs_;
    std::vector<char> water_;
};
