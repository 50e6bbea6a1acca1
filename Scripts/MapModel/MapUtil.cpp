/*
 * Converts between grid cells, flat indices, levels and world positions, and turns side flags and
 * compass directions into one another. The code keeps no state, so calls may come in any order.
 * World-to-grid calls share one rounding helper, so heights and horizontal positions snap by the
 * same rule.
 */
#include "Scripts/MapModel/MapUtil.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace {

// Dividing in float before rounding keeps the cell and level boundaries where
// the rest of the game's float arithmetic puts them.
int NearestMultiple(float coordinate, int cellSize) {
    // With cellSize 3, coordinate 4.5 gives 1.5 and rounds to 2, while 1.5 gives 0.5 and rounds to
    // 0.
    const float quotient = coordinate / static_cast<float>(cellSize);
    return engine::Mathf::RoundToInt(static_cast<double>(quotient));
}

}  // namespace

int MapUtil::ToIndex(int x, int z, int width) {
    return x + z * width;
}

glm::ivec2 MapUtil::ToCell(int index, int width) {
    if (width <= 0) {
        engine::Debug::LogError("MapUtil.ToCell: grid width must be positive, got " + std::to_string(width));
        return glm::ivec2(0, 0);
    }
    // Undoes ToIndex for x within 0..width-1: index 17 at width 5 gives (2, 3), and 2 + 3 * 5 is
    // 17 again. The test above keeps a zero width out of the division.
    return glm::ivec2(index % width, index / width);
}

bool MapUtil::InRange(int x, int z, int width, int height) {
    return x >= 0 && x < width && z >= 0 && z < height;
}

glm::vec3 MapUtil::CellToWorld(int x, int z, int level, int cellSize) {
    return glm::vec3(static_cast<float>(x * cellSize), static_cast<float>(level * cellSize),
                     static_cast<float>(z * cellSize));
}

glm::vec3 MapUtil::CellToWorld(const glm::ivec2& cell, int level, int cellSize) {
    return CellToWorld(cell.x, cell.y, level, cellSize);
}

int MapUtil::WorldToLevel(float y, int cellSize) {
    return NearestMultiple(y, cellSize);
}

glm::ivec2 MapUtil::WorldToCell(const glm::vec3& worldPos, int cellSize) {
    return glm::ivec2(NearestMultiple(worldPos.x, cellSize), NearestMultiple(worldPos.z, cellSize));
}

glm::vec3 MapUtil::GetGridDir(const glm::vec3& from, const glm::vec3& to) {
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    // The strict comparison is what sends ties to z. Equal points leave dz at 0, so they give +z
    // and not a zero vector.
    if (std::fabs(dx) > std::fabs(dz)) {
        return glm::vec3(dx >= 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f);
    }
    return glm::vec3(0.0f, 0.0f, dz >= 0.0f ? 1.0f : -1.0f);
}

glm::ivec2 MapUtil::DirectionToOffset(Direction dir) {
    switch (dir) {
        case Direction::North: return glm::ivec2(0, 1);
        case Direction::South: return glm::ivec2(0, -1);
        case Direction::East: return glm::ivec2(1, 0);
        case Direction::West: return glm::ivec2(-1, 0);
    }
    // Reached when dir holds an integer cast to Direction that matches no case.
    return glm::ivec2(0, 0);
}

Direction MapUtil::EdgeToDirection(EdgeFlags edge) {
    switch (edge) {
        case EdgeFlags::South: return Direction::South;
        case EdgeFlags::East: return Direction::East;
        case EdgeFlags::West: return Direction::West;
        default: return Direction::North;
    }
}

Direction MapUtil::OppositeDirection(Direction dir) {
    switch (dir) {
        case Direction::North: return Direction::South;
        case Direction::South: return Direction::North;
        case Direction::East: return Direction::West;
        case Direction::West: return Direction::East;
    }
    return Direction::North;
}
