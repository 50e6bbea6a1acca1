/*
 * Builds a pool hall by running a fixed series of passes over one map, turning its cells and
 * records into template copies under buildRoot. BuildMapFromData checks the grids before it stores
 * the map, which lets the grid passes index them directly. The tile pass first fills waterCells,
 * which WaterOffset then reads to lower tiles. Copies go through Place, which yields null for an
 * unset template, while slides are handed to SliderBuilder. The ring and ball passes draw random
 * numbers in sequence, so an added or dropped draw shifts those after it.
 */
#include "Scripts/Building/PoolMapBuilder.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "Scripts/Building/HallGeometry.h"
#include "Scripts/Building/SliderBuilder.h"
#include "Scripts/MapModel/Direction.h"
#include "Scripts/MapModel/EdgeFlags.h"
#include "Scripts/MapModel/MuseumObjectType.h"
#include "Scripts/MapModel/RoomType.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

namespace {

// Shared with HallGeometry, like the ceiling levels below, so that the heights built here match
// the ones that class reports.
constexpr float kWaterOffset = HallGeometry::kWaterOffset;
constexpr float kWaterSurfaceGap = 0.01f;
constexpr float kFloatRingDepth = 0.5f;
constexpr float kBallLift = 0.2f;
constexpr float kBallMinSize = 0.6f;
constexpr float kBallMaxSize = 1.4f;
constexpr float kMuseumItemLift = 0.7f;
constexpr float kPlayerLift = 1.0f;
constexpr float kGoalLift = 0.5f;
constexpr int kCeilingLevels = HallGeometry::kCeilingLevels;
constexpr int kLargePoolCeilingLevels = HallGeometry::kLargePoolCeilingLevels;
constexpr int kCeilingLightSpacing = 4;

std::string CellText(glm::ivec2 cell) {
    return fmt::format("({}, {})", cell.x, cell.y);
}

float SpiralStairYaw(Direction direction) {
    switch (direction) {
        case Direction::North: return 0.0f;
        case Direction::South: return 180.0f;
        case Direction::East: return 90.0f;
        case Direction::West: return 270.0f;
    }
    return 0.0f;
}

// One edge value can hold several flags at once, so a flag is tested by its bits and not by
// equality.
bool HasFlag(int edges, EdgeFlags flag) {
    return (edges & static_cast<int>(flag)) != 0;
}

// Every grid that a pass indexes holds an entry for every cell.
bool HasFullGrids(const PoolMapData& map) {
    // A map without width or height needs no cells and passes even with empty grids. Longer grids
    // pass as well, since only a shortage would make a pass read past the end.
    const size_t cells = map.width > 0 && map.height > 0 ? static_cast<size_t>(map.width) * map.height : 0;
    for (const std::vector<int>* grid : {&map.tileMap, &map.levelMap, &map.shapeMap, &map.edgeMap, &map.roomTypeMap})
        if (grid->size() < cells) return false;
    return true;
}

bool InRange(int index, const PoolMapBuilder::TemplateList& list) {
    return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

// --- Commands and entry points ---

const engine::CommandTable<PoolMapBuilder>& PoolMapBuilder::Commands() {
    static const engine::CommandTable<PoolMapBuilder> commands = {
        {"Clear Map", &PoolMapBuilder::ClearMap},
    };
    return commands;
}

void PoolMapBuilder::BuildMapFromData(std::shared_ptr<PoolMapData> data) {
    if (!data) {
        engine::Debug::LogError("mapData is null");
        return;
    }
    // Runs before the map is stored, so a map with short grids leaves the earlier map and its
    // objects in place.
    if (!HasFullGrids(*data)) {
        engine::Debug::LogError(fmt::format("PoolMapBuilder: the grids of map \"{}\" do not cover its {} x {} cells",
                                            data->mapName, data->width, data->height));
        return;
    }
    // The parameter is empty after the move, so from here on the map is reached through mapData.
    mapData = std::move(data);
    BuildInternal();
}

glm::vec3 PoolMapBuilder::GetStartWorldPosition() const {
    if (!mapData) {
        engine::Debug::LogWarning("mapData is null in GetStartWorldPosition.");
        return glm::vec3(0.0f);
    }
    const glm::ivec2 start = mapData->startCell;
    // LevelAt indexes the level grid without a check, so the cell must be tested before the return
    // below.
    if (!IsInsideGrid(start)) {
        engine::Debug::LogWarning("Invalid startCell: " + CellText(start));
        return glm::vec3(0.0f);
    }
    // Carries no water offset: a start cell inside a water area is reported at its plain level
    // height.
    return Anchor(start.x, LevelAt(start), start.y);
}

void PoolMapBuilder::ClearMap() {
    mapData = nullptr;
    ClearBuildRoot();
}

void PoolMapBuilder::RemapReferences(const engine::CloneMap& map) {
    buildRoot = map.Remap(buildRoot);
    playerObject = map.Remap(playerObject);
}

void PoolMapBuilder::BuildInternal() {
    // ClearMap does not empty this set, so each build has to. Indices left from an earlier build
    // would make BuildTileCell skip those ground floors.
    placedGround.clear();
    BuildTiles();
    BuildWaterAreas();
    BuildIslands();
    BuildSpiralStairs();
    BuildRails();
    BuildSliders();
    BuildCeiling();
    BuildCeilingLights();
    BuildCeilingDividers();
    BuildFloatRings();
    BuildBalls();
    BuildSculptures();
    BuildMuseumObjects();
    InitStartGoal();
}

void PoolMapBuilder::ClearBuildRoot() {
    if (!buildRoot) return;
    // Runs from the last child to the first because each one is destroyed at once; counting up
    // would skip children as the later ones move down. It takes whatever lies under buildRoot, not
    // just what a build placed there.
    for (int i = buildRoot->childCount() - 1; i >= 0; --i)
        engine::DestroyImmediate(buildRoot->GetChild(i)->gameObject());
}

PoolMapBuilder::Template PoolMapBuilder::GetTilePrefab(TileType tileType) const {
    switch (tileType) {
        case TileType::Floor: return floorPrefab;
        case TileType::Wall: return wallPrefab;
        case TileType::Pillar: return pillarPrefab;
        case TileType::PoolFloor: return poolFloorPrefab;
        case TileType::OuterWall: return outerWallPrefab;
        default: return nullptr;
    }
}

// A shape without a case gives an empty reference, which BuildTileCell takes as a sign to place
// the ordinary tile.
PoolMapBuilder::Template PoolMapBuilder::GetStairPrefab(ShapeType shapeType) const {
    switch (shapeType) {
        case ShapeType::StairNorth: return stairNorthPrefab;
        case ShapeType::StairSouth: return stairSouthPrefab;
        case ShapeType::StairEast: return stairEastPrefab;
        case ShapeType::StairWest: return stairWestPrefab;
        case ShapeType::StairNorth2X: return stairNorth2xPrefab;
        case ShapeType::StairSouth2X: return stairSouth2xPrefab;
        case ShapeType::StairEast2X: return stairEast2xPrefab;
        case ShapeType::StairWest2X: return stairWest2xPrefab;
        default: return nullptr;
    }
}

// --- Grid passes ---

void PoolMapBuilder::BuildTiles() {
    // Has to come first: BuildTileCell looks up each non-empty cell in this mask, which must
    // already have the size of the current map.
    MarkWaterCells();
    for (int x = 0; x < mapData->width; ++x)
        for (int z = 0; z < mapData->height; ++z) BuildTileCell(x, z);
}

void PoolMapBuilder::BuildTileCell(int x, int z) {
    const PoolMapData& map = *mapData;
    const int i = x + z * map.width;
    const auto tile = static_cast<TileType>(map.tileMap[i]);
    if (tile == TileType::Empty) return;
    const int level = map.levelMap[i];
    const auto shape = static_cast<ShapeType>(map.shapeMap[i]);
    const float w = WaterOffset(x, z);
    const float px = static_cast<float>(x * map.cellSize);
    const float pz = static_cast<float>(z * map.cellSize);
    // With cell size 4, cell (2, 3) on level 1 lands at (8, 4, 12), or at (8, 1, 12) inside a
    // water area.
    const glm::vec3 levelPosition(px, w + static_cast<float>(level * map.cellSize), pz);

    const bool getsFloor = tile == TileType::Floor || tile == TileType::Pillar || tile == TileType::HalfWall;
    if (getsFloor && floorPrefab) {
        // The ground floor ignores the level, so a raised cell gets a floor at the base and
        // another at its own level. A dry cell on level 2 with cell size 4 has them at heights 0
        // and 8.
        if (placedGround.insert(i).second) Place(floorPrefab, {px, w, pz});
        if (level >= 1) Place(floorPrefab, levelPosition);
    }
    // A stair takes the place of the final tile only; floors placed above stay. When the shape has
    // no template, the cell falls through to its ordinary tile.
    if (shape != ShapeType::Flat && tile == TileType::Floor) {
        if (const Template stair = GetStairPrefab(shape)) {
            Place(stair, levelPosition);
            return;
        }
    }
    Place(GetTilePrefab(tile), levelPosition);
}

void PoolMapBuilder::MarkWaterCells() {
    const int width = std::max(mapData->width, 0), height = std::max(mapData->height, 0);
    // assign resets every entry, so marks from an earlier map do not carry over. Negative
    // dimensions were raised to zero to keep the size valid.
    waterCells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), false);
    for (const WaterAreaData& area : mapData->waterAreas) {
        // Both corners belong to the area, hence the inclusive bounds. Clamping them stops an area
        // that reaches past the map from writing outside the mask.
        for (int x = std::max(area.minCell.x, 0); x <= std::min(area.maxCell.x, width - 1); ++x)
            for (int z = std::max(area.minCell.y, 0); z <= std::min(area.maxCell.y, height - 1); ++z)
                waterCells[static_cast<size_t>(x) + static_cast<size_t>(z) * width] = true;
    }
}

float PoolMapBuilder::WaterOffset(int x, int z) const {
    return waterCells[static_cast<size_t>(x) + static_cast<size_t>(z) * mapData->width] ? kWaterOffset : 0.0f;
}

void PoolMapBuilder::BuildWaterAreas() {
    // Either template missing skips the whole pass, so no area ends up with water but no floor, or
    // the reverse.
    if (!waterPrefab || !poolFloorPrefab) return;
    for (const WaterAreaData& area : mapData->waterAreas) BuildWaterArea(area);
}

void PoolMapBuilder::BuildWaterArea(const WaterAreaData& area) {
    const int cs = mapData->cellSize;
    const glm::ivec2 lo = area.minCell, hi = area.maxCell;
    const float h = area.waterHeight;
    // The pool floor lies one level below the water level: with cell size 4 and water level 0,
    // base is -4.
    const float base = static_cast<float>((area.waterLevel - 1) * cs);
    // The + 1 takes in the full width of the far cell: cells 2 to 4 of size 4 run from 8 to 20, so
    // the centre is 14. Vertically, base -4 and height 3 give -2.51, the small gap setting the box
    // just below its nominal height.
    const glm::vec3 centre(static_cast<float>(lo.x + hi.x + 1) * 0.5f * static_cast<float>(cs),
                           h * 0.5f + base - kWaterSurfaceGap,
                           static_cast<float>(lo.y + hi.y + 1) * 0.5f * static_cast<float>(cs));
    if (engine::GameObject* water = Place(waterPrefab, centre)) {
        // The scale is the area's full extent, 12 for cells 2 to 4 of size 4, so it fits a
        // template one unit wide that is centred on its origin.
        water->transform()->SetLocalScale({static_cast<float>((hi.x - lo.x + 1) * cs), h,
                                           static_cast<float>((hi.y - lo.y + 1) * cs)});
        // Makes the copy active even if the template itself is kept switched off.
        water->SetActive(true);
    }
    // Not clamped to the grid, because placing a floor looks nothing up; an area that reaches past
    // the edge gets its floor there too.
    for (int x = lo.x; x <= hi.x; ++x)
        for (int z = lo.y; z <= hi.y; ++z)
            Place(poolFloorPrefab, {static_cast<float>(x * cs), base, static_cast<float>(z * cs)});
}

void PoolMapBuilder::BuildIslands() {
    // The emptiness test comes first, so a map without islands causes no warning about the missing
    // template.
    if (mapData->islands.empty() || !RequireTemplate(airFloorPrefab, "airFloorPrefab")) return;
    for (const IslandData& island : mapData->islands)
        for (int i = 0; i < island.sizeX; ++i)
            for (int j = 0; j < island.sizeY; ++j)
                Place(airFloorPrefab, Anchor(island.cell.x + i, island.level, island.cell.y + j));
}

void PoolMapBuilder::BuildSpiralStairs() {
    if (spiralStairPrefabs.empty()) return;
    const int count = static_cast<int>(spiralStairPrefabs.size());
    for (const StairSpiralData& stair : mapData->stairspirals) {
        // In 64 bits: the levels of a map made in code are not bounded.
        const long long span = std::llabs(static_cast<long long>(stair.endLevel) - stair.startLevel);
        // A span of one level takes entry 0, two levels entry 1, and longer spans share the last
        // entry. With three templates, going from level 1 to 6 gives a span of 5 and min(4, 2) =
        // 2. A span of zero also takes entry 0, where span - 1 would be negative.
        const int index = span == 0 ? 0 : static_cast<int>(std::min<long long>(span - 1, count - 1));
        const glm::quat turn = engine::Quaternion::Euler(0.0f, SpiralStairYaw(stair.direction), 0.0f);
        // The stair is anchored at startLevel even when endLevel is the lower of the two, since
        // the span above drops the sign.
        Place(spiralStairPrefabs[index], Anchor(stair.cell.x, stair.startLevel, stair.cell.y), turn);
    }
}

void PoolMapBuilder::BuildRails() {
    for (int x = 0; x < mapData->width; ++x)
        for (int z = 0; z < mapData->height; ++z) BuildRailCell(x, z);
}

void PoolMapBuilder::BuildRailCell(int x, int z) {
    const int i = x + z * mapData->width;
    const int edges = mapData->edgeMap[i];
    if (edges == 0) return;
    const glm::vec3 anchor = Anchor(x, mapData->levelMap[i], z);
    const float half = static_cast<float>(mapData->cellSize) * 0.5f;
    // Each rail sits half a cell from the anchor on its own side. For cell (1, 1) on level 0 with
    // size 4, the north rail goes to (4, 0, 6) and the east rail to (6, 0, 4). A cell can get up
    // to four.
    if (HasFlag(edges, EdgeFlags::North)) Place(railNorthPrefab, anchor + glm::vec3(0.0f, 0.0f, half));
    if (HasFlag(edges, EdgeFlags::South)) Place(railSouthPrefab, anchor - glm::vec3(0.0f, 0.0f, half));
    if (HasFlag(edges, EdgeFlags::East)) Place(railEastPrefab, anchor + glm::vec3(half, 0.0f, 0.0f));
    if (HasFlag(edges, EdgeFlags::West)) Place(railWestPrefab, anchor - glm::vec3(half, 0.0f, 0.0f));
}

// --- Slides, ceiling and props ---

void PoolMapBuilder::BuildSliders() {
    SliderBuilder::Init();
    // The pointer refers to a single slide but shares ownership of the whole map, so a holder
    // keeps the map alive even after ClearMap drops mapData.
    for (SlideData& slide : mapData->slides)
        SliderBuilder::CreateSlider(std::shared_ptr<SlideData>(mapData, &slide), buildRoot.get());
}

void PoolMapBuilder::BuildCeiling() {
    if (!RequireTemplate(ceilingPrefab, "ceilingPrefab")) return;
    // Covers the whole grid without looking at the tile type, so empty cells and walls get a
    // ceiling as well.
    for (int x = 0; x < mapData->width; ++x)
        for (int z = 0; z < mapData->height; ++z) Place(ceilingPrefab, CeilingPosition(x, z));
}

void PoolMapBuilder::BuildCeilingLights() {
    if (!RequireTemplate(ceilingLightPrefab, "ceilingLightPrefab")) return;
    // Both axes start at cell 0 and advance by four: a 10 x 6 map tries x = 0, 4, 8 and z = 0, 4.
    // A Wall cell simply loses its light; it is not moved to a neighbour.
    for (int x = 0; x < mapData->width; x += kCeilingLightSpacing) {
        for (int z = 0; z < mapData->height; z += kCeilingLightSpacing) {
            if (static_cast<TileType>(mapData->tileMap[x + z * mapData->width]) == TileType::Wall) continue;
            Place(ceilingLightPrefab, CeilingPosition(x, z));
        }
    }
}

glm::vec3 PoolMapBuilder::CeilingPosition(int x, int z) const {
    const int i = x + z * mapData->width;
    const bool largePool = static_cast<RoomType>(mapData->roomTypeMap[i]) == RoomType::LargePool;
    // On level 1 with cell size 4 the ceiling hangs at 24 in a large pool and at 16 elsewhere.
    // Water areas do not lower it.
    return Anchor(x, mapData->levelMap[i] + (largePool ? kLargePoolCeilingLevels : kCeilingLevels), z);
}

void PoolMapBuilder::BuildCeilingDividers() {
    if (ceilingDividerPrefabs.empty()) return;
    const int last = static_cast<int>(ceilingDividerPrefabs.size()) - 1;
    for (const CeilingDividerData& divider : mapData->ceilingDividers) {
        // An index outside the list falls back to the nearest entry, unlike the props, which are
        // skipped: with three templates, -1 becomes 0 and 7 becomes 2. The early return above
        // keeps last from being negative, which clamp requires.
        const int index = std::clamp(divider.prefabIndex, 0, last);
        // Place returns null for an unset template and its result is dereferenced at once below,
        // so an empty slot must be skipped here.
        if (!RequireTemplate(ceilingDividerPrefabs[index], "ceilingDividerPrefabs slot")) continue;
        Place(ceilingDividerPrefabs[index], divider.position)->transform()->SetLocalScale(divider.scale);
    }
}

void PoolMapBuilder::BuildFloatRings() {
    if (floatRingPrefabs.empty()) return;
    for (const FloatRingData& ring : mapData->floatRings) {
        // Both tests must precede LevelAt and the list access, which do not check their index. A
        // bad template index is skipped silently, a cell off the grid with a warning.
        if (!InRange(ring.prefabIndex, floatRingPrefabs) || !IsPropCellInsideGrid(ring.cell)) continue;
        const float y = static_cast<float>(LevelAt(ring.cell) * mapData->cellSize) - kFloatRingDepth;
        // Drawn before the template check, so a ring with an empty slot still uses up its draw and
        // later rings keep their turns.
        const int turn = engine::Random::Range(0, 360);
        const Template& prefab = floatRingPrefabs[ring.prefabIndex];
        if (!RequireTemplate(prefab, "floatRingPrefabs slot")) continue;
        const glm::vec3 anchor = Anchor(ring.cell.x, 0, ring.cell.y);
        Place(prefab, {anchor.x, y, anchor.z}, engine::Quaternion::Euler(0.0f, static_cast<float>(turn), 0.0f));
    }
}

void PoolMapBuilder::BuildBalls() {
    if (ballPrefabs.empty()) return;
    for (const BallData& ball : mapData->balls) {
        if (!InRange(ball.prefabIndex, ballPrefabs) || !IsPropCellInsideGrid(ball.cell)) continue;
        // With cell size 4, a ball on level 1 is placed at height 4.2.
        const float y = static_cast<float>(LevelAt(ball.cell) * mapData->cellSize) + kBallLift;
        const glm::quat turn = engine::Random::RotationUniform();
        const glm::vec3 anchor = Anchor(ball.cell.x, 0, ball.cell.y);
        engine::GameObject* placed = nullptr;
        if (RequireTemplate(ballPrefabs[ball.prefabIndex], "ballPrefabs slot"))
            placed = Place(ballPrefabs[ball.prefabIndex], {anchor.x, y, anchor.z}, turn);
        // Drawn whether or not the slot was set, so later draws keep their order.
        const float size = engine::Random::Range(kBallMinSize, kBallMaxSize);
        // Multiplies the copy's own scale, so the template's proportions survive: a scale of 2
        // ends up between 1.2 and 2.8.
        if (placed) placed->transform()->SetLocalScale(placed->transform()->localScale() * size);
    }
}

void PoolMapBuilder::BuildSculptures() {
    if (sculpturePrefabs.empty()) return;
    for (const SculptureData& sculpture : mapData->sculptures) {
        // Sculptures carry a world position instead of a cell, so the index is all that needs
        // checking.
        if (!InRange(sculpture.prefabIndex, sculpturePrefabs)) continue;
        if (engine::GameObject* placed =
                Place(sculpturePrefabs[sculpture.prefabIndex], sculpture.position, sculpture.rotation))
            placed->transform()->SetLocalScale(sculpture.scale);
    }
}

void PoolMapBuilder::BuildMuseumObjects() {
    for (const MuseumObjectData& record : mapData->museumObjects) {
        const float lift = record.type == MuseumObjectType::Item ? kMuseumItemLift : 0.0f;
        const glm::vec3 anchor = Anchor(record.cell.x, record.level, record.cell.y);
        // The record brings its own level, so no grid is read and its cell needs no bounds test.
        // GetMuseumPrefab may return nothing, in which case Place adds no object.
        Place(GetMuseumPrefab(record), anchor + glm::vec3(0.0f, lift, 0.0f));
    }
}

PoolMapBuilder::Template PoolMapBuilder::GetMuseumPrefab(const MuseumObjectData& record) const {
    const TemplateList* list = nullptr;
    switch (record.type) {
        case MuseumObjectType::Stand: list = &museumStandPrefabs; break;
        case MuseumObjectType::Item: list = &museumItemPrefabs; break;
        case MuseumObjectType::Painting: list = &museumPaintingPrefabs; break;
    }
    // An empty list counts as a kind of object that is not in use and passes silently; only a bad
    // index into a filled list is logged.
    if (!list || list->empty()) return nullptr;
    if (!InRange(record.prefabIndex, *list)) {
        engine::Debug::LogWarning(
            fmt::format("Museum object at {}: template index {} out of range", CellText(record.cell), record.prefabIndex));
        return nullptr;
    }
    return (*list)[record.prefabIndex];
}

void PoolMapBuilder::InitStartGoal() {
    // Dereferences the map at once, so mapData must be set before this public method is called.
    const PoolMapData& map = *mapData;
    engine::Debug::Log(fmt::format("InitStartGoal()::startCell: {} width:{} height:{}", CellText(map.startCell),
                                   map.width, map.height));
    engine::Debug::Log(fmt::format("InitStartGoal()::goalCell: {} width:{} height:{}", CellText(map.goalCell),
                                   map.width, map.height));
    if (playerObject) {
        // GetStartWorldPosition answers an invalid cell with the zero vector, so without this test
        // the player would be sent to the world origin.
        if (IsInsideGrid(map.startCell))
            playerObject->transform()->SetPosition(GetStartWorldPosition() + glm::vec3(0.0f, kPlayerLift, 0.0f));
        else
            engine::Debug::LogWarning("Invalid startCell: " + CellText(map.startCell));
    }
    if (goalPrefab) {
        if (IsInsideGrid(map.goalCell))
            Place(goalPrefab, Anchor(map.goalCell.x, LevelAt(map.goalCell), map.goalCell.y) +
                                  glm::vec3(0.0f, kGoalLift, 0.0f));
        else
            engine::Debug::LogWarning("Invalid goalCell: " + CellText(map.goalCell));
    }
}

// --- Helpers ---

bool PoolMapBuilder::IsInsideGrid(glm::ivec2 cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < mapData->width && cell.y < mapData->height;
}

bool PoolMapBuilder::IsPropCellInsideGrid(glm::ivec2 cell) const {
    if (IsInsideGrid(cell)) return true;
    engine::Debug::LogWarning("PoolMapBuilder: prop cell off the grid skipped: " + CellText(cell));
    return false;
}

// Does not check the cell; callers test it with IsInsideGrid or IsPropCellInsideGrid first.
int PoolMapBuilder::LevelAt(glm::ivec2 cell) const {
    return mapData->levelMap[cell.x + cell.y * mapData->width];
}

// Anchor(2, 1, 3) with cell size 4 gives (8, 4, 12). The water offset is not included.
glm::vec3 PoolMapBuilder::Anchor(int x, int level, int z) const {
    // In float, which a map made in code cannot overflow as it can an int.
    const float cs = static_cast<float>(mapData->cellSize);
    return {static_cast<float>(x) * cs, static_cast<float>(level) * cs, static_cast<float>(z) * cs};
}

engine::GameObject* PoolMapBuilder::Place(const Template& prefab, const glm::vec3& position,
                                          const glm::quat& rotation) const {
    // Lets a pass hand over an optional template untested; a pass that should report a missing one
    // calls RequireTemplate beforehand.
    if (!prefab) return nullptr;
    return engine::Instantiate(prefab.get(), position, rotation, buildRoot.get());
}

bool PoolMapBuilder::RequireTemplate(const Template& prefab, const char* fieldName) const {
    if (prefab) return true;
    engine::Debug::LogWarning(fmt::format("PoolMapBuilder: {} is not set", fieldName));
    return false;
}
