/*
 * Picks where a main map begins and ends, and offers the grid searches this needs. SetStartAndGoal
 * gathers the safe cells, takes the one nearest the centre as start, runs a breadth-first search
 * from it and scores the safe cells that were reached. The search's parent links then give the
 * debug path. Two nested tests decide what is safe, while a looser one, which also admits stairs
 * and pool floor, decides where the search may walk.
 */
#include "Scripts/Generation/StartGoalSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <limits>

#include <fmt/format.h>

#include "Scripts/Generation/MapCells.h"
#include "engine/core/Log.h"

using namespace MapCells;

void StartGoalSearch::SetStartAndGoal(PoolMapData& data) {
    const std::vector<glm::ivec2> candidates = CollectSafeStartGoalCells(data);
    const glm::ivec2 centre(data.width / 2, data.height / 2);
    if (candidates.empty()) {
        // With no candidate, start and goal share the centre cell whatever lies there, and the two
        // debug lists keep their earlier contents.
        engine::Debug::LogWarning("No safe start candidates found.");
        data.startCell = centre;
        data.goalCell = centre;
        return;
    }

    glm::ivec2 best = candidates[0];
    float bestDistance = std::numeric_limits<float>::max();
    for (const glm::ivec2& candidate : candidates) {
        const float dx = static_cast<float>(centre.x - candidate.x);
        const float dz = static_cast<float>(centre.y - candidate.y);
        const float distance = std::sqrt(dx * dx + dz * dz);
        // The strict comparison keeps the first of equally near cells. Candidates come with x
        // outer, so around a centre of (10, 10) the cell (9, 10) wins over (11, 10).
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }

    const glm::ivec2 start = ClampCell(best, data);
    BfsResult result = FindReachableCellsWithPath(data, start);
    // The search lists the start itself, so a count of 1 means that nothing else was reached.
    if (result.reachableCells.size() <= 1) {
        engine::Debug::LogWarning("No reachable cells from start: " + CellText(start));
        data.startCell = start;
        data.goalCell = start;
        return;
    }

    // Farthest safe cell, with a bonus for reaching another floor level.
    const int startLevel = data.levelMap[Index(data, start.x, start.y)];
    glm::ivec2 goal = start;
    // Starting below 0 lets the start itself, with a score of 0, be taken first, so the goal is a
    // cell the search reached and has an entry in its maps.
    int score = -1;
    for (const glm::ivec2& cell : result.reachableCells) {
        // The search also walks over stairs, pool floor and cells beside walls, which may lie on
        // the way but cannot be the goal.
        if (!IsSafeStartGoalCell(data, cell.x, cell.y)) continue;
        // A cell 30 steps away on another level scores 80 and beats one 79 steps away on the
        // start's level. At equal scores the cell reached earlier stays.
        const int levelBonus = data.levelMap[Index(data, cell.x, cell.y)] != startLevel ? 50 : 0;
        const int cellScore = result.distance.at(cell) + levelBonus;
        if (cellScore > score) {
            goal = cell;
            score = cellScore;
        }
    }

    data.startCell = start;
    data.goalCell = ClampCell(goal, data);
    data.debugReachableCells = result.reachableCells;
    // The path holds both ends, so the logged PathCount is BfsDistance + 1.
    data.debugPathCells = RestorePath(start, goal, result.parent);
    engine::Debug::Log(fmt::format("Start={}, Goal={}, ", CellText(data.startCell), CellText(data.goalCell)) +
                       fmt::format("BfsDistance={}, PathCount={}", result.distance.at(goal), data.debugPathCells.size()));
}

std::vector<glm::ivec2> StartGoalSearch::CollectSafeStartGoalCells(const PoolMapData& data) {
    std::vector<glm::ivec2> cells;
    // A side shorter than 7 cells leaves this range empty: a width of 7 allows only x = 3, a width
    // of 6 none.
    for (int x = 3; x <= data.width - 4; ++x) {
        for (int z = 3; z <= data.height - 4; ++z) {
            if (IsSafeStartGoalCell(data, x, z)) cells.emplace_back(x, z);
        }
    }
    return cells;
}

bool StartGoalSearch::IsSafeStartGoalCell(const PoolMapData& data, int x, int z) {
    // Must come before the level is read, since it also refuses cells off the grid.
    if (!IsFlatNormalFloor(data, x, z)) return false;
    const int level = data.levelMap[Index(data, x, z)];
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            if (!IsFlatNormalFloor(data, x + i, z + j)) return false;
            if (data.levelMap[Index(data, x + i, z + j)] != level) return false;
        }
    }
    return true;
}

bool StartGoalSearch::IsFlatNormalFloor(const PoolMapData& data, int x, int z) {
    // The grids below are indexed directly, so the bounds test has to come first.
    if (!InGrid(data, x, z)) return false;
    const int i = Index(data, x, z);
    return data.tileMap[i] == kTileFloor && data.shapeMap[i] == kShapeFlat && !IsMarked(data.holeMap, i) &&
           !IsMarked(data.slideMap, i) && !IsPoolRoom(data.roomTypeMap[i]);
}

// The queue is first in, first out, so cells are reached in order of distance and each distance is
// the fewest steps from start. The start is taken as given, without a test that it is walkable.
BfsResult StartGoalSearch::FindReachableCellsWithPath(const PoolMapData& data, glm::ivec2 start) {
    BfsResult result;
    result.distance.reserve(data.tileMap.size());
    result.parent.reserve(data.tileMap.size());
    result.reachableCells.reserve(data.tileMap.size());

    // The visited set as a grid; a start outside the grid is never met again.
    std::vector<char> visited(data.tileMap.size(), 0);
    if (InGrid(data, start.x, start.y)) visited[Index(data, start.x, start.y)] = 1;
    std::deque<glm::ivec2> queue{start};
    result.distance[start] = 0;
    result.parent[start] = start;

    while (!queue.empty()) {
        const glm::ivec2 cell = queue.front();
        queue.pop_front();
        result.reachableCells.push_back(cell);
        const int nextDistance = result.distance[cell] + 1;
        for (const glm::ivec2& step : kNeighbourSteps) {
            const glm::ivec2 next = cell + step;
            if (!InGrid(data, next.x, next.y)) continue;
            const int i = Index(data, next.x, next.y);
            if (visited[i] || !IsWalkableForPath(data, next.x, next.y)) continue;
            // Marked when queued, not when taken out. Otherwise two neighbours could queue the
            // same cell, which would then be listed twice and have its parent replaced.
            visited[i] = 1;
            queue.push_back(next);
            result.distance[next] = nextDistance;
            result.parent[next] = cell;
        }
    }
    return result;
}

bool StartGoalSearch::IsWalkableForPath(const PoolMapData& data, int x, int z) {
    if (!InGrid(data, x, z)) return false;
    const int i = Index(data, x, z);
    const int tile = data.tileMap[i];
    if (tile != kTileFloor && tile != kTilePoolFloor) return false;
    if (IsMarked(data.holeMap, i) || IsMarked(data.slideMap, i)) return false;
    const int shape = data.shapeMap[i];
    return shape == kShapeFlat || IsStairShape(static_cast<ShapeType>(shape));
}

// Goes by the numeric codes of ShapeType, so renumbering that enum changes what counts as a stair.
// Codes 0 and 5 to 10 do not.
bool StartGoalSearch::IsStairShape(ShapeType shape) {
    const int code = static_cast<int>(shape);
    return (code >= 1 && code <= 4) || (code >= 11 && code <= 14);
}

// A parent chain that breaks off or loops (a map not made by the search)
// gives an empty path instead of running forever.
std::vector<glm::ivec2> StartGoalSearch::RestorePath(glm::ivec2 start, glm::ivec2 goal, const CellParents& parent) {
    // A goal the search never reached has no entry and gives an empty path. A goal equal to start
    // gives a path of that one cell.
    if (parent.find(goal) == parent.end()) return {};
    std::vector<glm::ivec2> path;
    glm::ivec2 cell = goal;
    while (cell != start) {
        // A sound chain visits no more cells than parent has entries, so a longer path must be
        // going round. With two cells that name each other, the walk stops after three pushes.
        if (path.size() > parent.size()) return {};
        path.push_back(cell);
        const auto link = parent.find(cell);
        if (link == parent.end()) return {};
        cell = link->second;
    }
    path.push_back(start);
    // The links lead from goal back to start, so the cells were gathered in reverse.
    std::reverse(path.begin(), path.end());
    return path;
}

// On a grid 20 wide an x of 25 becomes 19 and an x of -3 becomes 0. It moves the cell into the
// grid only and does not look for a walkable one.
glm::ivec2 StartGoalSearch::ClampCell(glm::ivec2 cell, const PoolMapData& data) {
    return glm::ivec2(ClampInt(cell.x, 0, data.width - 1), ClampInt(cell.y, 0, data.height - 1));
}

std::vector<glm::ivec2> StartGoalSearch::GetWalkableCells(const PoolMapData& data) {
    std::vector<glm::ivec2> cells;
    for (int x = 0; x < data.width; ++x) {
        for (int z = 0; z < data.height; ++z) {
            const int i = Index(data, x, z);
            // Shape, hole and slide marks are not looked at, so this admits cells that
            // IsWalkableForPath refuses.
            if (data.tileMap[i] == kTileFloor && data.levelMap[i] == 0) cells.emplace_back(x, z);
        }
    }
    return cells;
}

glm::ivec2 StartGoalSearch::FindFarthestCell(glm::ivec2 from, const std::vector<glm::ivec2>& cells) {
    glm::ivec2 best = from;
    // Below any real distance, so the first cell is taken even when it equals from. An empty list
    // gives back from itself.
    int bestDistance = -1;
    for (const glm::ivec2& cell : cells) {
        const int distance = ManhattanDistance(from, cell);
        if (distance > bestDistance) {
            best = cell;
            bestDistance = distance;
        }
    }
    return best;
}

int StartGoalSearch::ManhattanDistance(glm::ivec2 a, glm::ivec2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}
