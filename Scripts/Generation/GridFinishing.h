#pragma once

#include <memory>

#include "Scripts/MapModel/BSPNode.h"
#include "Scripts/MapModel/PoolMapData.h"
#include "Scripts/MapModel/ShapeType.h"

// The grid passes that turn the carved partition into a hall: levels and
// floors over the leaves, stairs between levels, water rectangles, the
// outer walls, pillars and the walls that fill what is left. Each pass
// works in place in a fixed scan order, so later cells see earlier writes.
class GridFinishing {
public:
    // Every leaf's level over its partition, then its floor (pool floor for
    // a pool room) over its room or, for a large pool, the pool's area.
    static void ApplyRoomTiles(const std::shared_ptr<BSPNode>& node, PoolMapData& data);
    // Level-0 cells take the first non-zero level around them.
    static void FillIsolatedZeroCells(PoolMapData& data);
    // The first non-zero level of the four neighbours, East, West, North, South.
    static int GetNeighborLevel(int x, int z, const PoolMapData& data);
    // A stair on the lower of two neighbouring pool cells one or two levels apart.
    static void FixAdjacentPoolLevelMismatchWithStairs(PoolMapData& data);
    static ShapeType GetStairShapeByDirection(int dx, int dz, int diff);
    // Greedy water rectangles over the pool floor, one level each.
    static void BuildWaterFromMaze(PoolMapData& data);
    // Every border cell's tile becomes Wall; level, shape and edges stay.
    static void BuildOuterWalls(PoolMapData& data);
    // Stairs on flat floor where a floor neighbour lies one or two levels apart.
    static void PlaceStairsFromNodes(PoolMapData& data);
    static void TryMakeStair(PoolMapData& data, int x, int z, int dx, int dz, ShapeType shape1X, ShapeType shape2X);
    static ShapeType GetReversedShape(ShapeType shape);
    static void PlacePillars(PoolMapData& data);
    // Pillars on plain Normal floor whose x and z are multiples of spacing.
    static void PlaceGridPillars(PoolMapData& data, int spacing);
    // Bounds-checked, so that a pillar asked for off the grid is dropped
    // rather than written past it.
    static void PlacePillarAt(PoolMapData& data, int x, int z);
    static void FillEmptyWithWalls(PoolMapData& data);
    static void FillEmptyWithFloor(PoolMapData& data);
    // One water area per pool-floor cell.
    static void BuildWaterAreas(PoolMapData& data);
};
