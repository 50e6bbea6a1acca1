#pragma once

#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/Generation/BfsResult.h"
#include "Scripts/MapModel/PoolMapData.h"
#include "Scripts/MapModel/ShapeType.h"

// The start and goal of a main map: the safe cell nearest the grid's centre
// as the start, and the safe cell a breadth-first search from it reaches
// farthest, with a bonus for another floor level, as the goal.
class StartGoalSearch {
public:
    using CellParents = std::unordered_map<glm::ivec2, glm::ivec2, BfsResult::CellHash>;

    // Sets start, goal and the two debug cell lists, and logs the result.
    static void SetStartAndGoal(PoolMapData& data);
    // The safe cells at least three cells in from the border, x outer.
    static std::vector<glm::ivec2> CollectSafeStartGoalCells(const PoolMapData& data);
    // Flat floor of a normal room whose eight neighbours are flat floor on
    // the same level: where a start or goal may lie.
    static bool IsSafeStartGoalCell(const PoolMapData& data, int x, int z);
    // Flat floor, no hole or slide mark, not in a pool room.
    static bool IsFlatNormalFloor(const PoolMapData& data, int x, int z);
    // Every cell walked to from start, East, West, North, South first.
    static BfsResult FindReachableCellsWithPath(const PoolMapData& data, glm::ivec2 start);
    // Floor or pool floor, flat or a stair, with no hole or slide mark.
    static bool IsWalkableForPath(const PoolMapData& data, int x, int z);
    static bool IsStairShape(ShapeType shape);
    static std::vector<glm::ivec2> RestorePath(glm::ivec2 start, glm::ivec2 goal, const CellParents& parent);
    static glm::ivec2 ClampCell(glm::ivec2 cell, const PoolMapData& data);
    // Floor cells on level 0, x outer.
    static std::vector<glm::ivec2> GetWalkableCells(const PoolMapData& data);
    // The first of the cells farthest from `from` by Manhattan distance.
    static glm::ivec2 FindFarthestCell(glm::ivec2 from, const std::vector<glm::ivec2>& cells);
    static int ManhattanDistance(glm::ivec2 a, glm::ivec2 b);
};
