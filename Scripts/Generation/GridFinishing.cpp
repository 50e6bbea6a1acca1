/*
 * Passes that complete the grid maps of a PoolMapData: room tiles and levels, fills, outer walls,
 * stairs, pillars and water. They share no state besides that data, and each works on what earlier
 * passes left there, so their order shapes the map. Node levels must be set before ApplyRoomTiles,
 * and cell levels must be settled before stairs are placed. The water passes look for pool floor
 * tiles, so they belong after the passes that add or replace such tiles.
 */
#include "Scripts/Generation/GridFinishing.h"

#include <cstdlib>
#include <vector>

#include <fmt/format.h>

#include "Scripts/Generation/LargePoolPieces.h"
#include "Scripts/Generation/MapCells.h"
#include "Scripts/Generation/PartitionLayout.h"
#include "engine/core/Log.h"

using namespace MapCells;

namespace {

// Every Empty cell, x outer: the tile, flat, on the first non-zero level
// around it (cells filled earlier in the scan count).
void FillEmpty(PoolMapData& data, int tile) {
    for (int x = 0; x < data.width; ++x) {
        for (int z = 0; z < data.height; ++z) {
            const int i = Index(data, x, z);
            if (data.tileMap[i] != kTileEmpty) continue;
            data.tileMap[i] = tile;
            data.shapeMap[i] = kShapeFlat;
            // The cell's former level is dropped even if it was not 0; without a raised neighbour
            // the cell ends up at 0.
            data.levelMap[i] = GridFinishing::GetNeighborLevel(x, z, data);
        }
    }
}

}  // namespace

// Walks down to the leaves and stamps each one into the grid. Inner nodes write nothing
// themselves.
void GridFinishing::ApplyRoomTiles(const std::shared_ptr<BSPNode>& node, PoolMapData& data) {
    if (!node) return;
    if (!PartitionLayout::IsLeaf(*node)) {
        ApplyRoomTiles(node->left, data);
        ApplyRoomTiles(node->right, data);
        return;
    }
    const engine::RectInt& rect = node->rect;
    // The level covers the whole partition, not just the room, so cells around the room share its
    // height while their tiles stay untouched.
    for (int x = rect.x; x < rect.x + rect.width; ++x) {
        for (int z = rect.y; z < rect.y + rect.height; ++z) {
            if (InGrid(data, x, z)) data.levelMap[Index(data, x, z)] = node->level;
        }
    }
    // A large pool takes its floor area from LargePoolPieces instead of the node's room.
    const engine::RectInt area = node->roomType == RoomType::LargePool ? LargePoolPieces::Area(*node) : node->room;
    const int tile = IsPoolRoom(static_cast<int>(node->roomType)) ? kTilePoolFloor : kTileFloor;
    for (int x = area.x; x < area.x + area.width; ++x) {
        for (int z = area.y; z < area.y + area.height; ++z) {
            if (!InGrid(data, x, z)) continue;
            const int i = Index(data, x, z);
            data.tileMap[i] = tile;
            data.shapeMap[i] = kShapeFlat;
        }
    }
}

// Returns the first non-zero level in the order of kNeighbourSteps, not the highest or the most
// common. A result of 0 means that no neighbour inside the grid is raised.
int GridFinishing::GetNeighborLevel(int x, int z, const PoolMapData& data) {
    for (const glm::ivec2& step : kNeighbourSteps) {
        const int nx = x + step.x;
        const int nz = z + step.y;
        if (!InGrid(data, nx, nz)) continue;
        const int level = data.levelMap[Index(data, nx, nz)];
        if (level != 0) return level;
    }
    return 0;
}

// A zero cell changes as soon as one neighbour is raised, however many zero cells surround it.
// Levels are written in place, so a cell filled early in the scan can pass its level on to later
// ones.
void GridFinishing::FillIsolatedZeroCells(PoolMapData& data) {
    for (int x = 0; x < data.width; ++x) {
        for (int z = 0; z < data.height; ++z) {
            const int i = Index(data, x, z);
            if (data.levelMap[i] != 0) continue;
            const int level = GetNeighborLevel(x, z, data);
            if (level != 0) data.levelMap[i] = level;
        }
    }
}

void GridFinishing::FixAdjacentPoolLevelMismatchWithStairs(PoolMapData& data) {
    std::vector<char> fixed(data.tileMap.size(), 0);
    int count = 0;
    // Looking only east and north meets each neighbouring pair once; the lower cell can be either
    // of the two.
    constexpr glm::ivec2 kForwardSteps[2] = {{1, 0}, {0, 1}};
    for (int z = 0; z < data.height; ++z) {
        for (int x = 0; x < data.width; ++x) {
            const int c = Index(data, x, z);
            if (data.tileMap[c] != kTilePoolFloor) continue;
            const int a = data.levelMap[c];
            for (const glm::ivec2& step : kForwardSteps) {
                const int nx = x + step.x;
                const int nz = z + step.y;
                if (!InGrid(data, nx, nz)) continue;
                const int n = Index(data, nx, nz);
                if (data.tileMap[n] != kTilePoolFloor) continue;
                const int b = data.levelMap[n];
                const int diff = std::abs(a - b);
                // Equal levels need no stair, and there are stair shapes for differences of 1 and
                // 2 only.
                if (b == a || diff > 2) continue;
                // The stair goes on the lower cell and rises toward the higher one.
                const bool currentIsLower = a < b;
                const int low = currentIsLower ? c : n;
                // Step points from the current cell to its neighbour, so it is negated when the
                // neighbour is lower. Levels 3 and then 1 to the east put the stair on the eastern
                // cell with rise (-1, 0), which gives StairWest2X.
                const glm::ivec2 rise = currentIsLower ? step : -step;
                // A cell holds one stair at most: the first pair to claim it wins, and cells that
                // already have another shape are left as they are.
                if (fixed[low] || data.tileMap[low] != kTilePoolFloor || data.shapeMap[low] != kShapeFlat) continue;
                const ShapeType shape = GetStairShapeByDirection(rise.x, rise.y, diff);
                if (shape == ShapeType::Flat) continue;
                // The stair cell stops being pool floor, so a water pass run afterwards leaves it
                // out, and later pairs in this scan no longer treat it as pool.
                data.tileMap[low] = kTileFloor;
                data.shapeMap[low] = static_cast<int>(shape);
                data.edgeMap[low] = 0;
                fixed[low] = 1;
                ++count;
            }
        }
    }
    engine::Debug::Log(fmt::format("FixAdjacentPoolLevelMismatchWithStairs: fixed {} stairs", count));
}

// A diff of 2 selects the double-height shape and any other value the single one, so the caller
// must limit the range first. A step that is not one cell along an axis gives Flat, which the
// caller takes as no stair.
ShapeType GridFinishing::GetStairShapeByDirection(int dx, int dz, int diff) {
    const bool twoLevels = diff == 2;
    if (dx == 1 && dz == 0) return twoLevels ? ShapeType::StairEast2X : ShapeType::StairEast;
    if (dx == -1 && dz == 0) return twoLevels ? ShapeType::StairWest2X : ShapeType::StairWest;
    if (dx == 0 && dz == 1) return twoLevels ? ShapeType::StairNorth2X : ShapeType::StairNorth;
    if (dx == 0 && dz == -1) return twoLevels ? ShapeType::StairSouth2X : ShapeType::StairSouth;
    return ShapeType::Flat;
}

// Covers the pool floor with rectangles of equal level, so that each pool cell belongs to exactly
// one water area. The rectangles come from a greedy scan and are not guaranteed to be the fewest
// possible.
void GridFinishing::BuildWaterFromMaze(PoolMapData& data) {
    data.waterAreas.clear();
    std::vector<char> visited(data.tileMap.size(), 0);
    // Does no bounds check itself; the loops below test the limits before calling it.
    const auto isOpenPool = [&](int x, int z, int level) {
        const int i = Index(data, x, z);
        return !visited[i] && data.tileMap[i] == kTilePoolFloor && data.levelMap[i] == level;
    };
    for (int z0 = 0; z0 < data.height; ++z0) {
        for (int x0 = 0; x0 < data.width; ++x0) {
            const int start = Index(data, x0, z0);
            if (visited[start] || data.tileMap[start] != kTilePoolFloor) continue;
            const int level = data.levelMap[start];

            // Width is fixed first, then rows are added while they match over the full width. If
            // row 0 is open at x 0 to 2 and row 1 only at x 0 to 1, the first area is row 0 alone
            // and row 1 becomes a second one.
            int x1 = x0;
            while (x1 + 1 < data.width && isOpenPool(x1 + 1, z0, level)) ++x1;
            int z1 = z0;
            while (z1 + 1 < data.height) {
                bool wholeRow = true;
                for (int x = x0; x <= x1 && wholeRow; ++x) wholeRow = isOpenPool(x, z1 + 1, level);
                if (!wholeRow) break;
                ++z1;
            }
            // Marking the cells as visited keeps later starts and later rectangles from using them
            // again.
            for (int z = z0; z <= z1; ++z) {
                for (int x = x0; x <= x1; ++x) visited[Index(data, x, z)] = 1;
            }

            WaterAreaData area;
            area.minCell = glm::ivec2(x0, z0);
            area.maxCell = glm::ivec2(x1, z1);
            area.waterLevel = level;
            area.waterHeight = 3.0f;
            data.waterAreas.push_back(area);
        }
    }
}

// Overwrites whatever tile lies on the border, including room floor, but leaves the shape and
// level there unchanged.
void GridFinishing::BuildOuterWalls(PoolMapData& data) {
    const auto wall = [&](int x, int z) {
        if (InGrid(data, x, z)) data.tileMap[Index(data, x, z)] = kTileWall;
    };
    for (int x = 0; x < data.width; ++x) {
        wall(x, 0);
        wall(x, data.height - 1);
    }
    for (int z = 0; z < data.height; ++z) {
        wall(0, z);
        wall(data.width - 1, z);
    }
}

// Tries north, south, east and west in that order. Once a cell has a stair shape of its own, the
// remaining directions are refused for it.
void GridFinishing::PlaceStairsFromNodes(PoolMapData& data) {
    for (int x = 0; x < data.width; ++x) {
        for (int z = 0; z < data.height; ++z) {
            if (data.tileMap[Index(data, x, z)] != kTileFloor) continue;
            TryMakeStair(data, x, z, 0, +1, ShapeType::StairNorth, ShapeType::StairNorth2X);
            TryMakeStair(data, x, z, 0, -1, ShapeType::StairSouth, ShapeType::StairSouth2X);
            TryMakeStair(data, x, z, +1, 0, ShapeType::StairEast, ShapeType::StairEast2X);
            TryMakeStair(data, x, z, -1, 0, ShapeType::StairWest, ShapeType::StairWest2X);
        }
    }
}

// Joins a floor cell to one neighbour at a different level. The stair goes on the lower of the
// two, whichever that is, and differences beyond 2 change nothing.
void GridFinishing::TryMakeStair(PoolMapData& data, int x, int z, int dx, int dz, ShapeType shape1X, ShapeType shape2X) {
    const int nx = x + dx;
    const int nz = z + dz;
    if (!InGrid(data, nx, nz)) return;
    const int c = Index(data, x, z);
    if (data.shapeMap[c] != kShapeFlat) return;
    const int n = Index(data, nx, nz);
    const int d = data.levelMap[n] - data.levelMap[c];
    if (d == 0 || data.tileMap[n] != kTileFloor) return;

    const int fx = x + 2 * dx;
    const int fz = z + 2 * dz;
    // Double-height stairs also need floor on the cell past the neighbour in the same direction.
    const bool farIsFloor = InGrid(data, fx, fz) && data.tileMap[Index(data, fx, fz)] == kTileFloor;
    // A negative d means that the neighbour is lower, so it gets the stair, turned to rise back
    // toward this cell. With level 2 here and 1 to the north, the northern cell becomes
    // StairSouth.
    if (d == 1) data.shapeMap[c] = static_cast<int>(shape1X);
    else if (d == 2 && farIsFloor) data.shapeMap[c] = static_cast<int>(shape2X);
    else if (d == -1) data.shapeMap[n] = static_cast<int>(GetReversedShape(shape1X));
    else if (d == -2 && farIsFloor) data.shapeMap[n] = static_cast<int>(GetReversedShape(shape2X));
}

// Swaps opposite directions and keeps the height; shapes that are not listed come back unchanged.
ShapeType GridFinishing::GetReversedShape(ShapeType shape) {
    switch (shape) {
        case ShapeType::StairNorth: return ShapeType::StairSouth;
        case ShapeType::StairSouth: return ShapeType::StairNorth;
        case ShapeType::StairEast: return ShapeType::StairWest;
        case ShapeType::StairWest: return ShapeType::StairEast;
        case ShapeType::StairNorth2X: return ShapeType::StairSouth2X;
        case ShapeType::StairSouth2X: return ShapeType::StairNorth2X;
        case ShapeType::StairEast2X: return ShapeType::StairWest2X;
        case ShapeType::StairWest2X: return ShapeType::StairEast2X;
        default: return shape;
    }
}

void GridFinishing::PlacePillars(PoolMapData& data) {
    PlaceGridPillars(data, 3);
}

// Multiples are counted from the grid's origin rather than from each room, so pillars line up
// across rooms.
void GridFinishing::PlaceGridPillars(PoolMapData& data, int spacing) {
    // Besides being meaningless as a distance, 0 would make the remainder below a division by
    // zero.
    if (spacing <= 0) {
        engine::Debug::LogError(fmt::format("PlaceGridPillars: spacing must be positive, got {}", spacing));
        return;
    }
    // Two cells are kept free along each side. A height of 10 allows rows 2 to 7, of which spacing
    // 3 uses 3 and 6; a side shorter than 5 gets no pillars.
    for (int z = 2; z <= data.height - 3; ++z) {
        if (z % spacing != 0) continue;
        for (int x = 2; x <= data.width - 3; ++x) {
            if (x % spacing != 0) continue;
            const int i = Index(data, x, z);
            if (data.roomTypeMap[i] != static_cast<int>(RoomType::Normal) || data.tileMap[i] != kTileFloor) continue;
            // Holes and slides can lie on cells whose tile is still floor, so the tile test alone
            // would not keep pillars off them.
            if (IsMarked(data.holeMap, i) || IsMarked(data.slideMap, i)) continue;
            PlacePillarAt(data, x, z);
        }
    }
}

void GridFinishing::PlacePillarAt(PoolMapData& data, int x, int z) {
    if (InGrid(data, x, z)) data.tileMap[Index(data, x, z)] = kTilePillar;
}

// Uses up the Empty cells, so when both fills run, the first one decides what those cells become.
void GridFinishing::FillEmptyWithWalls(PoolMapData& data) {
    FillEmpty(data, kTileWall);
}

void GridFinishing::FillEmptyWithFloor(PoolMapData& data) {
    FillEmpty(data, kTileFloor);
}

// Makes one area per pool cell instead of merged rectangles, with a height of 2 rather than 3.
// Both water passes clear the list first, so the later call replaces the earlier result.
void GridFinishing::BuildWaterAreas(PoolMapData& data) {
    data.waterAreas.clear();
    for (int x = 0; x < data.width; ++x) {
        for (int z = 0; z < data.height; ++z) {
            const int i = Index(data, x, z);
            if (data.tileMap[i] != kTilePoolFloor) continue;
            WaterAreaData area;
            area.minCell = glm::ivec2(x, z);
            area.maxCell = glm::ivec2(x, z);
            area.waterLevel = data.levelMap[i];
            area.waterHeight = 2.0f;
            data.waterAreas.push_back(area);
        }
    }
}
