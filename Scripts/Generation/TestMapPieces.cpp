/*
 * Writes the building blocks of test maps straight into the grids of a PoolMapData: plain fills, a
 * pool with its rails, stairs, pillars, a maze and holes in the edges. The grids must already have
 * their size, as nothing here resizes them. The fills overwrite four whole grids and so belong
 * before the other pieces. CarveMaze digs only into wall, so it needs FillWalls or the like first,
 * and the widening works on the pool floor it finds, so it follows the carving.
 */
#include "Scripts/Generation/TestMapPieces.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "Scripts/Generation/GridFinishing.h"
#include "Scripts/Generation/MapCells.h"
#include "engine/core/Log.h"

using namespace MapCells;

void TestMapPieces::FillFloor(PoolMapData& data) {
    std::fill(data.tileMap.begin(), data.tileMap.end(), kTileFloor);
    std::fill(data.levelMap.begin(), data.levelMap.end(), 0);
    std::fill(data.shapeMap.begin(), data.shapeMap.end(), kShapeFlat);
    // Hole marks, slide marks and water areas are not reset here.
    std::fill(data.edgeMap.begin(), data.edgeMap.end(), 0);
}

void TestMapPieces::FillWalls(PoolMapData& data) {
    std::fill(data.tileMap.begin(), data.tileMap.end(), kTileWall);
    std::fill(data.levelMap.begin(), data.levelMap.end(), 0);
    std::fill(data.shapeMap.begin(), data.shapeMap.end(), kShapeFlat);
    std::fill(data.edgeMap.begin(), data.edgeMap.end(), 0);
}

// Pool cells outside the grid are skipped like the ring's, so a pool given
// partly off the map cannot write past the grids.
void TestMapPieces::CreateCentralPool(PoolMapData& data, int minX, int minZ, int maxX, int maxZ, int waterLevel) {
    for (int x = minX; x <= maxX; ++x) {
        for (int z = minZ; z <= maxZ; ++z) {
            // Both bounds are inclusive, so minX 5 and maxX 8 make four columns. Only the tile
            // changes, while the cell's level, shape and edges stay as they were.
            if (InGrid(data, x, z)) data.tileMap[Index(data, x, z)] = kTilePoolFloor;
        }
    }
    WaterAreaData area;
    // The area keeps the corners as given, even where cells off the grid were skipped above.
    area.minCell = glm::ivec2(minX, minZ);
    area.maxCell = glm::ivec2(maxX, maxZ);
    area.waterLevel = waterLevel;
    area.waterHeight = 3.0f;
    data.waterAreas.push_back(area);

    const auto addRail = [&](int x, int z, EdgeFlags side) {
        // Adds the flag to those already there, so a cell can carry rails on several sides.
        if (InGrid(data, x, z)) data.edgeMap[Index(data, x, z)] |= static_cast<int>(side);
    };
    // Both loops run one cell past the pool at each end, so the ring's corners get a flag from
    // each. For a pool from (5, 5), cell (4, 4) ends with South and East.
    for (int x = minX - 1; x <= maxX + 1; ++x) {
        addRail(x, minZ - 1, EdgeFlags::South);
        addRail(x, maxZ + 1, EdgeFlags::North);
    }
    for (int z = minZ - 1; z <= maxZ + 1; ++z) {
        addRail(minX - 1, z, EdgeFlags::East);
        addRail(maxX + 1, z, EdgeFlags::West);
    }
}

void TestMapPieces::PlaceCornerPillars(PoolMapData& data) {
    GridFinishing::PlacePillarAt(data, 2, 2);
    // width - 3 mirrors column 2: on a map 20 wide it is column 17, with two columns left outside
    // it.
    GridFinishing::PlacePillarAt(data, data.width - 3, 2);
    GridFinishing::PlacePillarAt(data, 2, data.height - 3);
    GridFinishing::PlacePillarAt(data, data.width - 3, data.height - 3);
}

void TestMapPieces::PlaceSimpleStairs(PoolMapData& data) {
    const int zc = data.height / 2;
    // Three stairs side by side about the middle row: a height of 20 gives rows 9, 10 and 11.
    for (int z = zc - 1; z <= zc + 1; ++z) SetTile(data, 2, z, TileType::Floor, 0, ShapeType::StairEast);
}

void TestMapPieces::PlaceComplexPillars(PoolMapData& data, int poolMinX, int poolMinZ, int poolMaxX,
                                        int poolMaxZ) {
    const int w = data.width;
    const int h = data.height;
    const auto pillar = [&](int x, int z) { SetTile(data, x, z, TileType::Pillar, 0, ShapeType::Flat); };
    pillar(2, 2);
    pillar(w - 3, 2);
    pillar(2, h - 3);
    pillar(w - 3, h - 3);
    // Two cells out from the pool's corners, which leaves the ring next to the pool free for the
    // rails.
    const int x0 = poolMinX - 2;
    const int z0 = poolMinZ - 2;
    const int x1 = poolMaxX + 2;
    const int z1 = poolMaxZ + 2;
    // Each pillar is tested alone and left out if it would touch the map's outermost cells. With
    // poolMinX at 2, x0 is 0 and both pillars on that side are dropped.
    if (x0 > 0 && z0 > 0) pillar(x0, z0);
    if (x1 < w - 1 && z0 > 0) pillar(x1, z0);
    if (x0 > 0 && z1 < h - 1) pillar(x0, z1);
    if (x1 < w - 1 && z1 < h - 1) pillar(x1, z1);
}

// A depth-first carver with its own stack in place of recursion, so a long corridor cannot exhaust
// the call stack. It ends because every push turns a wall cell into pool floor, which is never
// entered again.
void TestMapPieces::CarveMaze(PoolMapData& data, int startX, int startZ, SeededDraws& draws) {
    SetPoolFloor(data, startX, startZ);
    std::vector<glm::ivec2> stack{glm::ivec2(startX, startZ)};
    while (!stack.empty()) {
        const glm::ivec2 current = stack.back();
        glm::ivec2 steps[4] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};
        // Shuffled on every turn, also when stepping back, so adding or leaving out a draw changes
        // the maze that follows from the same generator state.
        draws.Shuffle(steps);
        bool carved = false;
        for (const glm::ivec2& step : steps) {
            const glm::ivec2 next = current + step;
            // Keeps the outermost cells as wall around the maze.
            if (next.x < 1 || next.x >= data.width - 1 || next.y < 1 || next.y >= data.height - 1) continue;
            // Entering only wall joins each new cell to the maze once, so on a grid of solid wall
            // the corridors form no loops.
            if (data.tileMap[Index(data, next.x, next.y)] != kTileWall) continue;
            // Steps are two cells long, so the cell between must be opened too: from (3, 1) to (5,
            // 1) that is (4, 1).
            SetPoolFloor(data, (current.x + next.x) / 2, (current.y + next.y) / 2);
            SetPoolFloor(data, next.x, next.y);
            stack.push_back(next);
            carved = true;
            break;
        }
        // A dead end goes back one cell, which may still have other directions to try.
        if (!carved) stack.pop_back();
    }
}

void TestMapPieces::SetPoolFloor(PoolMapData& data, int x, int z) {
    if (!InGrid(data, x, z)) return;
    const int i = Index(data, x, z);
    data.tileMap[i] = kTilePoolFloor;
    data.levelMap[i] = 0;
    data.shapeMap[i] = kShapeFlat;
    data.edgeMap[i] = 0;
}

void TestMapPieces::WidenMazePaths(PoolMapData& data, int radius) {
    const int w = data.width;
    const int h = data.height;
    // Marks are gathered apart from the tiles. Writing pool floor during the scan would let newly
    // opened cells widen in turn and spread across the map.
    std::vector<char> marked(data.tileMap.size(), 0);
    for (int x = 0; x < w; ++x) {
        for (int z = 0; z < h; ++z) {
            if (data.tileMap[Index(data, x, z)] != kTilePoolFloor) continue;
            marked[Index(data, x, z)] = 1;
            for (int j = 1; j <= radius; ++j) {
                // The arms run straight and stop short of the outermost cells. With radius 1, cell
                // (3, 3) marks its four side neighbours but no diagonal one.
                if (x - j >= 1) marked[Index(data, x - j, z)] = 1;
                if (x + j <= w - 2) marked[Index(data, x + j, z)] = 1;
                if (z - j >= 1) marked[Index(data, x, z - j)] = 1;
                if (z + j <= h - 2) marked[Index(data, x, z + j)] = 1;
            }
        }
    }
    for (int x = 0; x < w; ++x) {
        for (int z = 0; z < h; ++z) {
            // Cells that were pool floor already are marked as well, so their level, shape and
            // edges are reset too.
            if (marked[Index(data, x, z)]) SetPoolFloor(data, x, z);
        }
    }
}

void TestMapPieces::WidenMazePathsCross(PoolMapData& data) {
    WidenMazePaths(data, 1);
}

// Without a map, or for a cell off its grid, it reports the fault instead of
// writing past the grid.
void TestMapPieces::AddHole(PoolMapData* map, int x, int y, EdgeFlags dir) {
    if (!map || !InGrid(*map, x, y) || map->holeMap.size() != map->tileMap.size()) {
        engine::Debug::LogError(fmt::format("AddHole: no main map holds the cell {}", CellText(glm::ivec2(x, y))));
        return;
    }
    // A hole is stored on both cells that share the edge: East at (4, 4) also sets West at (5, 4).
    // At the map's border only the inner cell is marked.
    map->holeMap[Index(*map, x, y)] |= static_cast<int>(dir);
    const glm::ivec2 next = glm::ivec2(x, y) + DirectionToOffset(dir);
    if (InGrid(*map, next.x, next.y)) map->holeMap[Index(*map, next.x, next.y)] |= static_cast<int>(Opposite(dir));
}

// The second component is the grid's z, so North means z + 1. A value that is not exactly one of
// the four sides gives no offset.
glm::ivec2 TestMapPieces::DirectionToOffset(EdgeFlags dir) {
    switch (dir) {
        case EdgeFlags::North: return {0, 1};
        case EdgeFlags::South: return {0, -1};
        case EdgeFlags::East: return {1, 0};
        case EdgeFlags::West: return {-1, 0};
        default: return {0, 0};
    }
}

// Must agree with DirectionToOffset, since AddHole uses one to find the neighbour and the other to
// mark it.
EdgeFlags TestMapPieces::Opposite(EdgeFlags dir) {
    switch (dir) {
        case EdgeFlags::North: return EdgeFlags::South;
        case EdgeFlags::South: return EdgeFlags::North;
        case EdgeFlags::East: return EdgeFlags::West;
        case EdgeFlags::West: return EdgeFlags::East;
        default: return EdgeFlags::None;
    }
}
