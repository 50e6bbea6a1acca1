#pragma once

#include <glm/vec2.hpp>

#include "Scripts/Generation/SeededDraws.h"
#include "Scripts/MapModel/EdgeFlags.h"
#include "Scripts/MapModel/PoolMapData.h"

// The grid operations the five test maps are made of: fills, a pool with
// its water area and rail ring, pillars, a maze of pool floor, and the path
// widening and wall holes that no recipe calls yet.
class TestMapPieces {
public:
    // Every cell Floor, level 0, Flat, no rails.
    static void FillFloor(PoolMapData& data);
    // Every cell Wall, level 0, Flat, no rails.
    static void FillWalls(PoolMapData& data);
    // Pool floor over the inclusive rectangle, its water area, and a rail
    // ring one cell outside it facing in.
    static void CreateCentralPool(PoolMapData& data, int minX, int minZ, int maxX, int maxZ, int waterLevel);
    // Four pillars two cells in from the corners.
    static void PlaceCornerPillars(PoolMapData& data);
    // Three east-rising stair cells at x = 2 around the middle row.
    static void PlaceSimpleStairs(PoolMapData& data);
    // The corner pillars and four pillars diagonally off the pool's corners.
    static void PlaceComplexPillars(PoolMapData& data, int poolMinX, int poolMinZ, int poolMaxX, int poolMaxZ);
    // A depth-first maze of pool floor through the walls, two cells a step,
    // the step order shuffled at every cell.
    static void CarveMaze(PoolMapData& data, int startX, int startZ, SeededDraws& draws);
    // Bounds-checked: PoolFloor, level 0, Flat, no rails.
    static void SetPoolFloor(PoolMapData& data, int x, int z);
    // Pool floor widened by radius cells along both axes, the border kept.
    static void WidenMazePaths(PoolMapData& data, int radius);
    static void WidenMazePathsCross(PoolMapData& data);
    // A wall hole on side dir of the cell and the facing side of its
    // neighbour, in map's holeMap (the generator's last main map).
    static void AddHole(PoolMapData* map, int x, int y, EdgeFlags dir);
    static glm::ivec2 DirectionToOffset(EdgeFlags dir);
    static EdgeFlags Opposite(EdgeFlags dir);
};
