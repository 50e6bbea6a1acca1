#pragma once

#include <glm/glm.hpp>

#include "Scripts/MapModel/Direction.h"
#include "Scripts/MapModel/EdgeFlags.h"

// Conversions between cells, grid indices, floor levels and world positions.
// A cell is (x, z) with z in the second component; grids are stored row by
// row, x fastest. Cell (x, z) on level l is anchored at world
// (x, l, z) * cellSize.
class MapUtil {
public:
    // x + z * width; no range test.
    static int ToIndex(int x, int z, int width);
    // (index mod width, index div width), truncating toward zero. A width of 0
    // or less is logged as an error and gives (0, 0).
    static glm::ivec2 ToCell(int index, int width);
    static bool InRange(int x, int z, int width, int height);
    static glm::vec3 CellToWorld(int x, int z, int level, int cellSize);
    static glm::vec3 CellToWorld(const glm::ivec2& cell, int level, int cellSize);
    // The level whose floor is nearest to height y; halves go to the even level.
    static int WorldToLevel(float y, int cellSize);
    // The cell whose anchor is nearest horizontally; halves go to the even index.
    static glm::ivec2 WorldToCell(const glm::vec3& worldPos, int cellSize);
    // A unit step along the dominant horizontal axis from -> to; ties, and
    // equal points, go to z.
    static glm::vec3 GetGridDir(const glm::vec3& from, const glm::vec3& to);
    // One step in that direction; (0, 0) for a value outside the four.
    static glm::ivec2 DirectionToOffset(Direction dir);
    // The direction of a single side flag; North for anything else.
    static Direction EdgeToDirection(EdgeFlags edge);
    // North for a value outside the four.
    static Direction OppositeDirection(Direction dir);
};
