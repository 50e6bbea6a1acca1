/*
 * Runs the main-map recipe and holds the state around it: the settings, the random draws, the last
 * map and the builder that receives finished maps. GenerateMainMap makes an empty map, then passes
 * that one record through the layout, slide, finishing, prop and start-and-goal stages, where
 * later stages build on what earlier ones wrote, so their order matters. GenerateMainMap_Debug and
 * BuildFromMapData clear the old scene objects before handing a map to the builder. An unsupported
 * cell size or a standard exception ends in a log line and a null map.
 */
#include "Scripts/Generation/PoolMapGenerator.h"

#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Scripts/Diagnostics/BSPDebug.h"
#include "Scripts/Diagnostics/BSPDebugView.h"
#include "Scripts/Generation/CeilingDividers.h"
#include "Scripts/Generation/FloorLevels.h"
#include "Scripts/Generation/GridFinishing.h"
#include "Scripts/Generation/HallFitting.h"
#include "Scripts/Generation/LargePoolSlides.h"
#include "Scripts/Generation/MapCells.h"
#include "Scripts/Generation/PartitionLayout.h"
#include "Scripts/Generation/PartitionTreeLog.h"
#include "Scripts/Generation/RoomTypes.h"
#include "Scripts/Generation/StartGoalSearch.h"
#include "Scripts/Generation/TunnelSlides.h"
#include "Scripts/MapModel/PoolMapLimits.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace {

void LogCellLevel(const char* label, glm::ivec2 cell, const PoolMapData& data) {
    // Clamping keeps the lookup inside the grid for a cell that lies off it; the log shows the
    // clamped position, so (-1, 4) appears as x=0, y=4.
    const int x = MapCells::ClampInt(cell.x, 0, data.width - 1);
    const int z = MapCells::ClampInt(cell.y, 0, data.height - 1);
    engine::Debug::Log(
        fmt::format("{} levelMap = {} (x={}, y={})", label, data.levelMap[MapCells::Index(data, x, z)], x, z));
}

}  // namespace

// ---------------------------------------------------------------------------
// Commands and the operations the game uses
// ---------------------------------------------------------------------------

const engine::CommandTable<PoolMapGenerator>& PoolMapGenerator::Commands() {
    // Built on the first call and shared by every generator, since the entries are member pointers
    // and hold no object.
    static const engine::CommandTable<PoolMapGenerator> table = {
        {"Generate Main Map (Clear + Build)", &PoolMapGenerator::GenerateMainMap_Debug},
        {"Clear Map Data", &PoolMapGenerator::ClearCurrentMap},
        {"Generate Simple Pool Room", &PoolMapGenerator::GenerateSimplePoolRoom},
        {"Generate Maze Pool", &PoolMapGenerator::GenerateMazePool},
        {"Generate Stair Room", &PoolMapGenerator::GenerateStairRoom},
        {"Generate Pool Complex", &PoolMapGenerator::GeneratePoolComplex},
        {"Generate StairsAndPoolsWithRails", &PoolMapGenerator::GenerateRandomStairsAndPoolsWithRails},
    };
    return table;
}

void PoolMapGenerator::ClearCurrentMap() {
    if (!builder) return;
    // The builder drops its map even when it has no root to empty; the generator's own map is
    // kept.
    builder->mapData = nullptr;
    if (!builder->buildRoot) return;
    engine::Transform* root = builder->buildRoot.get();
    // Counting down keeps the indices still to come valid as children disappear from the list.
    for (int i = root->childCount() - 1; i >= 0; --i) {
        engine::DestroyImmediate(root->GetChild(i)->gameObject());
    }
}

void PoolMapGenerator::BuildFromMapData(std::shared_ptr<PoolMapData> data) {
    ClearCurrentMap();
    if (builder) builder->BuildMapFromData(std::move(data));
}

std::shared_ptr<PoolMapData> PoolMapGenerator::CreateEmptyMap(const std::string& mapName, int mapWidth,
                                                              int mapHeight, int mapCellSize, int mapSeed) const {
    // Tested before the casts below, which would turn a negative size into a huge count. Zero
    // passes and gives a map of no cells.
    if (mapWidth < 0 || mapHeight < 0) {
        throw std::invalid_argument(fmt::format("CreateEmptyMap: the map size {} x {} is negative", mapWidth, mapHeight));
    }
    auto data = std::make_shared<PoolMapData>();
    data->stageNo = stageNo;
    data->mapName = mapName;
    data->width = mapWidth;
    data->height = mapHeight;
    data->cellSize = mapCellSize;
    data->seed = mapSeed;
    // Widening each factor before multiplying avoids int overflow: 50000 x 50000 is 2500000000,
    // past the range of a 32-bit int.
    const std::size_t cells = static_cast<std::size_t>(mapWidth) * static_cast<std::size_t>(mapHeight);
    FillGrids(*data, cells, 0);
    return data;
}

// Only a main map makes the generator; a test recipe run before any main map
// (the maze carver) starts one from `seed`, so that it is repeatable too.
SeededDraws& PoolMapGenerator::Rng() {
    // After a main map this continues its sequence, so the result of such a recipe depends on what
    // ran before it.
    if (!rng) rng.emplace(seed);
    return *rng;
}

PropPlacement::Settings PoolMapGenerator::PropSettings() const {
    PropPlacement::Settings settings;
    settings.museumStandTemplates = static_cast<int>(museumStandPrefabs.size());
    settings.museumItemTemplates = static_cast<int>(museumItemPrefabs.size());
    settings.maxMuseumStands = maxMuseumStands;
    settings.sculptureTemplates = static_cast<int>(sculpturePrefabs.size());
    settings.maxSculptures = maxSculptures;
    settings.sculptureScale = sculptureScale;
    settings.floatRingTemplates = static_cast<int>(floatRingPrefabs.size());
    settings.maxFloatRings = maxFloatRings;
    settings.ballTemplates = static_cast<int>(ballPrefabs.size());
    settings.maxBalls = maxBalls;
    return settings;
}

void PoolMapGenerator::CreateWallHole(glm::vec3 pos, glm::vec3 dir) {
    TunnelSlides(map.get(), holePrefab).CreateWallHole(pos, dir);
}

// A cell size of 0 or less stacks every cell on one point; no reader takes
// a map with such a cell size, or with one past the limit.
bool PoolMapGenerator::CellSizeSupported(const std::string& operation) const {
    if (cellSize >= 1 && cellSize <= PoolMapLimits::kMaxCellSize) return true;
    engine::Debug::LogError(fmt::format("{}: cellSize is {}, must be within 1..{}; no map generated", operation,
                                        cellSize, PoolMapLimits::kMaxCellSize));
    return false;
}

// ---------------------------------------------------------------------------
// Main-map pipeline
// ---------------------------------------------------------------------------

void PoolMapGenerator::GenerateMainMap_Debug() {
    // The old objects go first, so they are gone even if the generation then fails.
    ClearCurrentMap();
    std::shared_ptr<PoolMapData> result = GenerateMainMap();
    if (builder) builder->BuildMapFromData(result);
}

std::shared_ptr<PoolMapData> PoolMapGenerator::GenerateMainMap() {
    // Tested before any state changes: a refused cell size leaves the earlier map and draws as
    // they were.
    if (!CellSizeSupported("GenerateMainMap")) return nullptr;
    try {
        // Reseeding on each run restarts the draws from the same point, whatever ran before.
        SeededDraws& draws = rng.emplace(seed);
        map = CreateEmptyMap("Main", width, height, cellSize, seed);
        PoolMapData& data = *map;

        std::shared_ptr<BSPNode> root = PartitionLayout::GenerateRoomsAndCorridors(data, draws);
        debugRootNode = root;
        RoomTypes::AssignRoomTypes(root, stageNo, currentNodeNo, draws);
        RoomTypes::AddAllNode(root, data);
        // A forced large pool must be in place before the types are written to the map and before
        // the slides look for LargePool leaves.
        if (RoomTypes::ShouldForceLargePool(stageNo)) RoomTypes::EnsureAtLeastOneLargePool(data.bspNodeList);
        RoomTypes::ApplyRoomTypesToMap(data, root);
        FloorLevels::AssignLevelsByGraph(data.bspNodeList);

        // Needs the levels just assigned, as each slide's frame is built from its pool's level.
        LargePoolSlides::CreateLargePoolSlides(data);
        LargePoolSlides::CreateIslandsFromSlides(data);
        LargePoolSlides::CreateSpiralStairsFromIslands(data);

        std::string picture = "\n";
        picture += BSPDebugView(width, height).BuildDebugText(root);
        engine::Debug::Log(picture);
        PartitionTreeLog::PrintBSPNodeInfo(root);

        // Given the same draws the layout and room types used, so a change in how many they take
        // shifts the props as well.
        PropPlacement props(PropSettings(), draws);
        GridFinishing::ApplyRoomTiles(root, data);
        GridFinishing::FillIsolatedZeroCells(data);
        GridFinishing::FixAdjacentPoolLevelMismatchWithStairs(data);
        GridFinishing::BuildWaterFromMaze(data);
        props.PlaceMuseumObjects(root, data);
        GridFinishing::BuildOuterWalls(data);
        GridFinishing::PlaceStairsFromNodes(data);
        props.PlaceSculptures(data);
        GridFinishing::PlaceGridPillars(data, 3);
        props.PlaceFloatRings(data);
        GridFinishing::FillEmptyWithWalls(data);
        CeilingDividers::CreateCeilingDividers(data);
        HallFitting::CloseCeilingSteps(data);
        HallFitting::FitLargePoolSlides(data);
        StartGoalSearch::SetStartAndGoal(data);
        // PoolExits floods the dry floor from startCell and reads the tubes, so exits wait until
        // the start is chosen and the slides are fitted.
        HallFitting::AddPoolExits(data);

        LogCellLevel("Start", data.startCell, data);
        LogCellLevel("Goal", data.goalCell, data);
        BSPDebug::PrintNodeMapWithLevelAndType(data.bspNodeList, data.width, data.height, data.levelMap,
                                               data.startCell, data.goalCell);
        engine::Debug::Log("GenerateMainMap::End");
        // The caller shares this map with the member, so a change through either is seen by both.
        return map;
    } catch (const std::exception& error) {
        // The member map is not rolled back and may hold a half-finished map, while the caller
        // gets null.
        engine::Debug::Log(std::string("Exception:") + error.what());
        return nullptr;
    }
}
