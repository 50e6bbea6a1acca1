// The generator's five test-map commands: small fixed or briefly drawn maps
// handed straight to the builder, on top of what it has already built.

#include <memory>
#include <string>

#include <fmt/format.h>
#include <glm/vec2.hpp>

#include "Scripts/Generation/GridFinishing.h"
#include "Scripts/Generation/MapCells.h"
#include "Scripts/Generation/PoolMapGenerator.h"
#include "Scripts/Generation/TestMapPieces.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"

// The recipes' fixed positions (pillars two cells in, the pool four cells in)
// only fit a grid of at least 8 x 8 cells.
bool PoolMapGenerator::RecipeSizeSupported(const std::string& recipe) const {
    // The cell size is tested first, so a map that fails both checks logs no size error from here.
    if (!CellSizeSupported(recipe)) return false;
    if (width >= 8 && height >= 8) return true;
    engine::Debug::LogError(
        fmt::format("{}: the map must be at least 8 x 8 cells, got {} x {}", recipe, width, height));
    return false;
}

// Does nothing for a null map or an unset builder. The recipes that return null for an unsupported
// size can therefore be passed in unchecked, and no second error follows the one they logged.
void PoolMapGenerator::BuildIfBuilderSet(const std::shared_ptr<PoolMapData>& data) {
    if (data && builder) builder->BuildMapFromData(data);
}

void PoolMapGenerator::GenerateSimplePoolRoom() {
    if (!RecipeSizeSupported("GenerateSimplePoolRoom")) return;
    std::shared_ptr<PoolMapData> data = CreateEmptyMap("SimplePoolRoom", width, height, cellSize, seed);
    TestMapPieces::FillFloor(*data);
    GridFinishing::BuildOuterWalls(*data);
    // On a 20 x 20 grid the two corner cells are (4, 4) and (15, 15). Nothing is drawn in this
    // recipe; the seed is just handed to the new map.
    TestMapPieces::CreateCentralPool(*data, 4, 4, width - 5, height - 5, 0);
    TestMapPieces::PlaceCornerPillars(*data);
    TestMapPieces::PlaceSimpleStairs(*data);
    BuildIfBuilderSet(data);
}

void PoolMapGenerator::GenerateStairRoom() {
    if (!RecipeSizeSupported("GenerateStairRoom")) return;
    std::shared_ptr<PoolMapData> data = CreateEmptyMap("StairRoom", width, height, cellSize, seed);
    TestMapPieces::FillFloor(*data);
    GridFinishing::BuildOuterWalls(*data);
    const int zc = height / 2;
    // At height 20 the stair stands at (3, 10) on level 0 and climbs east to a platform of three
    // cells on level 1.
    MapCells::SetTile(*data, 3, zc, TileType::Floor, 0, ShapeType::StairEast);
    for (int x = 4; x <= 6; ++x) MapCells::SetTile(*data, x, zc, TileType::Floor, 1, ShapeType::Flat);
    // Made after the platform, so the order matters where the two meet: at width 16 the pool
    // begins at column 6, the platform's last column. At width 20 it begins at column 8 and they
    // stay apart.
    TestMapPieces::CreateCentralPool(*data, width / 2 - 2, height / 2 - 2, width / 2 + 2, height / 2 + 2, 0);
    BuildIfBuilderSet(data);
}

void PoolMapGenerator::GeneratePoolComplex() {
    BuildIfBuilderSet(GeneratePoolComplexData());
}

std::shared_ptr<PoolMapData> PoolMapGenerator::GeneratePoolComplexData() {
    if (!RecipeSizeSupported("GeneratePoolComplexData")) return nullptr;
    // This reseeds the engine's shared generator, so whatever draws from it next continues from
    // this seed.
    engine::Random::InitState(seed);
    std::shared_ptr<PoolMapData> data = CreateEmptyMap("PoolComplex", width, height, cellSize, seed);
    PoolMapData& m = *data;
    TestMapPieces::FillFloor(m);
    GridFinishing::BuildOuterWalls(m);
    const int cx = width / 2;
    const int cz = height / 2;
    TestMapPieces::CreateCentralPool(m, cx - 3, cz - 3, cx + 3, cz + 3, 0);
    MapCells::SetTile(m, 3, cz, TileType::Floor, 0, ShapeType::StairEast);
    // The walkway ends one column short of the pool: at width 20 it covers columns 4 to 6 and the
    // pool begins at 7. Width 16 is the first to leave it a column, since cx - 4 is then 4.
    if (width >= 16) {
        for (int x = 4; x <= cx - 4; ++x) {
            MapCells::SetTile(m, x, cz, TileType::Floor, 1, ShapeType::Flat);
            if (height >= 4) MapCells::SetTile(m, x, cz - 1, TileType::Floor, 1, ShapeType::Flat);
            if (cz + 1 < height - 1) MapCells::SetTile(m, x, cz + 1, TileType::Floor, 1, ShapeType::Flat);
        }
    }
    // At height 14 the strip lies in row 2; a lower grid would push it towards the outer wall in
    // row 0. At height 20 it is row 5, with one free row before the pool's first row, 7.
    if (height >= 14) {
        for (int x = cx - 4; x <= cx + 4; ++x) MapCells::SetTile(m, x, cz - 5, TileType::Floor, 1, ShapeType::Flat);
    }
    TestMapPieces::PlaceComplexPillars(m, cx - 3, cz - 3, cx + 3, cz + 3);
    return data;
}

void PoolMapGenerator::GenerateRandomStairsAndPoolsWithRails() {
    // The command acts through the first generator on its own object.
    PoolMapGenerator* target = gameObject() ? gameObject()->GetComponent<PoolMapGenerator>() : nullptr;
    // Settings and builder are both taken from target, so the map is built with the values it was
    // generated from, even when this is a second generator on the object.
    if (!target) target = this;
    target->BuildIfBuilderSet(target->GenerateRandomStairsAndPoolsWithRailsData());
}

std::shared_ptr<PoolMapData> PoolMapGenerator::GenerateRandomStairsAndPoolsWithRailsData() {
    engine::Debug::Log("GenerateRandomStairsAndPoolsWithRailsData");
    if (!RecipeSizeSupported("GenerateRandomStairsAndPoolsWithRailsData")) return nullptr;
    engine::Random::InitState(seed);
    std::shared_ptr<PoolMapData> data = CreateEmptyMap("RandomStairsAndPools", width, height, cellSize, seed);
    PoolMapData& m = *data;
    TestMapPieces::FillFloor(m);
    GridFinishing::BuildOuterWalls(m);

    // Range leaves out its upper bound, so this gives 2 to 4 pools. The draws below must keep
    // their order, or the same seed gives another map.
    const int pools = engine::Random::Range(2, 5);
    for (int p = 0; p < pools; ++p) {
        const int sx = engine::Random::Range(2, 5);
        const int sz = engine::Random::Range(2, 5);
        // A pool keeps off the border: with width 20 and sx 4, x0 is 1 to 13 and the last column
        // at most 16. At the minimum width of 8 the same sx leaves 1 as the sole start. Pools
        // aren't tested against each other and may overlap.
        const int x0 = engine::Random::Range(1, width - sx - 2);
        const int z0 = engine::Random::Range(1, height - sz - 2);
        TestMapPieces::CreateCentralPool(m, x0, z0, x0 + sx - 1, z0 + sz - 1, 0);
    }

    const int runs = engine::Random::Range(3, 6);
    for (int r = 0; r < runs; ++r) {
        const int steps = engine::Random::Range(2, 4);
        int x = engine::Random::Range(1, width - 3);
        int z = engine::Random::Range(1, height - 3);
        // The cast turns 1 to 4 into a stair shape, so renumbering ShapeType changes which way a
        // drawn run climbs.
        const auto shape = static_cast<ShapeType>(engine::Random::Range(1, 5));
        const int base = engine::Random::Range(0, 2);
        glm::ivec2 rise(0, 0);
        switch (shape) {
            case ShapeType::StairNorth: rise = {0, 1}; break;
            case ShapeType::StairSouth: rise = {0, -1}; break;
            case ShapeType::StairEast: rise = {1, 0}; break;
            default: rise = {-1, 0}; break;
        }
        // Each step also lays a flat landing one level up in the next cell, which the following
        // step replaces with its stair at that same level; the last landing stays. With base 1 and
        // three steps east from (5, 6), stairs stand at x 5, 6 and 7 on levels 1, 2 and 3, and the
        // landing at x 8 on level 4. Cells outside the grid are skipped, but the position and
        // level still advance.
        for (int j = 0; j < steps; ++j) {
            if (MapCells::InGrid(m, x, z)) {
                MapCells::SetTile(m, x, z, TileType::Floor, base + j, shape);
                if (MapCells::InGrid(m, x + rise.x, z + rise.y)) {
                    MapCells::SetTile(m, x + rise.x, z + rise.y, TileType::Floor, base + j + 1, ShapeType::Flat);
                }
            }
            x += rise.x;
            z += rise.y;
        }
    }

    TestMapPieces::PlaceCornerPillars(m);
    return data;
}

void PoolMapGenerator::GenerateMazePool() {
    BuildIfBuilderSet(GenerateMazePoolData());
}

std::shared_ptr<PoolMapData> PoolMapGenerator::GenerateMazePoolData() {
    if (!RecipeSizeSupported("GenerateMazePoolData")) return nullptr;
    engine::Random::InitState(seed);
    // An even side loses one cell, so settings of 20 x 20 give a 19 x 19 map. Read sizes from the
    // map afterwards, not from the settings.
    const int mazeWidth = width % 2 != 0 ? width : width - 1;
    const int mazeHeight = height % 2 != 0 ? height : height - 1;
    std::shared_ptr<PoolMapData> data = CreateEmptyMap("MazePool", mazeWidth, mazeHeight, cellSize, seed);
    TestMapPieces::FillWalls(*data);
    // Carving starts from a grid filled with walls and draws from Rng(), a separate source from
    // the generator seeded above. The water step takes the carved grid, so it comes last.
    TestMapPieces::CarveMaze(*data, 1, 1, Rng());
    GridFinishing::BuildWaterFromMaze(*data);
    return data;
}
