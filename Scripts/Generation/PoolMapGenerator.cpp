#include "Scripts/Generation/PoolMapGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <exception>
#include <limits>
#include <stdexcept>
#include <unordered_set>

#include <fmt/format.h>

#include "Scripts/Diagnostics/BSPDebug.h"
#include "Scripts/Diagnostics/BSPDebugView.h"
#include "Scripts/Generation/LargePoolPieces.h"
#include "Scripts/MapModel/MapUtil.h"
#include "Scripts/MapModel/PoolMapLimits.h"
#include "Scripts/MapModel/RoomTypeName.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"

namespace {

constexpr int kTileEmpty = static_cast<int>(TileType::Empty);
constexpr int kTileFloor = static_cast<int>(TileType::Floor);
constexpr int kTileWall = static_cast<int>(TileType::Wall);
constexpr int kTilePillar = static_cast<int>(TileType::Pillar);
constexpr int kTilePoolFloor = static_cast<int>(TileType::PoolFloor);
constexpr int kShapeFlat = static_cast<int>(ShapeType::Flat);

// Neighbour order of every pass that looks around a cell: East, West, North, South.
constexpr glm::ivec2 kNeighbourSteps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

bool InGrid(const PoolMapData& data, int x, int z) {
    return x >= 0 && z >= 0 && x < data.width && z < data.height;
}

int Index(const PoolMapData& data, int x, int z) {
    return x + z * data.width;
}

// A hole or slide mark; an absent grid marks nothing.
bool IsMarked(const std::vector<int>& grid, int index) {
    return static_cast<std::size_t>(index) < grid.size() && grid[index] != 0;
}

bool IsPoolRoom(int roomType) {
    return roomType == static_cast<int>(RoomType::Pool) || roomType == static_cast<int>(RoomType::SliderPool) ||
           roomType == static_cast<int>(RoomType::LargePool);
}

std::string CellText(glm::ivec2 cell) {
    return fmt::format("({}, {})", cell.x, cell.y);
}

int ClampInt(int value, int min, int max) {
    return std::max(min, std::min(value, max));
}

void LogCellLevel(const char* label, glm::ivec2 cell, const PoolMapData& data) {
    const int x = ClampInt(cell.x, 0, data.width - 1);
    const int z = ClampInt(cell.y, 0, data.height - 1);
    engine::Debug::Log(fmt::format("{} levelMap = {} (x={}, y={})", label, data.levelMap[Index(data, x, z)], x, z));
}

}  // namespace

// ---------------------------------------------------------------------------
// Commands and the operations the game uses
// ---------------------------------------------------------------------------

const std::vector<std::pair<std::string, PoolMapGenerator::Command>>& PoolMapGenerator::Commands() {
    static const std::vector<std::pair<std::string, Command>> table = {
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

bool PoolMapGenerator::RunCommand(const std::string& text) {
    for (const auto& [commandText, command] : Commands()) {
        if (commandText == text) {
            (this->*command)();
            return true;
        }
    }
    return false;
}

void PoolMapGenerator::ClearCurrentMap() {
    if (!builder) return;
    builder->mapData = nullptr;
    if (!builder->buildRoot) return;
    engine::Transform* root = builder->buildRoot.get();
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
    const std::size_t cells = static_cast<std::size_t>(mapWidth) * static_cast<std::size_t>(mapHeight);
    for (std::vector<int>* grid : {&data->tileMap, &data->levelMap, &data->shapeMap, &data->edgeMap,
                                   &data->roomTypeMap, &data->holeMap, &data->slideMap}) {
        grid->assign(cells, 0);
    }
    return data;
}

// ---------------------------------------------------------------------------
// Seeded draws
// ---------------------------------------------------------------------------

// Only a main map makes the generator; a test recipe run before any main map
// (the maze carver) starts one from `seed`, so that it is repeatable too.
SeededRandom& PoolMapGenerator::Rng() {
    if (!rng) rng.emplace(seed);
    return *rng;
}

float PoolMapGenerator::Rand01() {
    return static_cast<float>(Rng().NextDouble());
}

int PoolMapGenerator::RandInt(int minInclusive, int maxExclusive) {
    return Rng().Next(minInclusive, maxExclusive);
}

float PoolMapGenerator::RandRange(float minInclusive, float maxInclusive) {
    return (maxInclusive - minInclusive) * Rand01() + minInclusive;
}

bool PoolMapGenerator::RandBool() {
    return Rand01() > 0.5f;
}

void PoolMapGenerator::Shuffle(std::span<glm::ivec2> cells) {
    const int n = static_cast<int>(cells.size());
    for (int i = 0; i < n; ++i) {
        const int j = RandInt(i, n);
        std::swap(cells[i], cells[j]);
    }
}

// ---------------------------------------------------------------------------
// Main-map pipeline
// ---------------------------------------------------------------------------

void PoolMapGenerator::GenerateMainMap_Debug() {
    ClearCurrentMap();
    std::shared_ptr<PoolMapData> result = GenerateMainMap();
    if (builder) builder->BuildMapFromData(result);
}

std::shared_ptr<PoolMapData> PoolMapGenerator::GenerateMainMap() {
    if (!CellSizeSupported("GenerateMainMap")) return nullptr;
    try {
        rng.emplace(seed);
        map = CreateEmptyMap("Main", width, height, cellSize, seed);
        PoolMapData& data = *map;

        std::shared_ptr<BSPNode> root = GenerateRoomsAndCorridors(data);
        debugRootNode = root;
        AssignRoomTypes(root);
        AddAllNode(root, data);
        if (ShouldForceLargePool()) EnsureAtLeastOneLargePool(data.bspNodeList);
        ApplyRoomTypesToMap(data, root);
        AssignLevelsByGraph(data.bspNodeList);

        CreateLargePoolSlides(data);
        CreateIslandsFromSlides(data);
        CreateSpiralStairsFromIslands(data);

        std::string picture = "\n";
        picture += BSPDebugView(width, height).BuildDebugText(root);
        engine::Debug::Log(picture);
        PrintBSPNodeInfo(root);

        ApplyRoomTiles(root, data);
        FillIsolatedZeroCells(data);
        FixAdjacentPoolLevelMismatchWithStairs(data);
        BuildWaterFromMaze(data);
        PlaceMuseumObjects(root, data);
        BuildOuterWalls(data);
        PlaceStairsFromNodes(data);
        PlaceSculptures(data);
        PlaceGridPillars(data, 3);
        PlaceFloatRings(data);
        FillEmptyWithWalls(data);
        CreateCeilingDividers(data);
        CloseCeilingSteps(data);
        FitLargePoolSlides(data);
        SetStartAndGoal(data);
        AddPoolExits(data);

        LogCellLevel("Start", data.startCell, data);
        LogCellLevel("Goal", data.goalCell, data);
        BSPDebug::PrintNodeMapWithLevelAndType(data.bspNodeList, data.width, data.height, data.levelMap,
                                               data.startCell, data.goalCell);
        engine::Debug::Log("GenerateMainMap::End");
        return map;
    } catch (const std::exception& error) {
        engine::Debug::Log(std::string("Exception:") + error.what());
        return nullptr;
    }
}

void PoolMapGenerator::PrintBSPNodeInfo(const std::shared_ptr<BSPNode>& node) {
    if (!node) return;
    const engine::RectInt& room = node->room;
    std::string line = fmt::format("RoomType: {}, Rect: x={}, y={}, xMax={}, yMax={}, IsLeaf: {}",
                                   RoomTypeName(node->roomType), room.x, room.y, room.xMax(), room.yMax(),
                                   IsLeaf(*node) ? "True" : "False");
    if (node->roomType == RoomType::SliderPool) line += ", Slider: yes";
    if (node->roomType == RoomType::Pool || node->roomType == RoomType::SliderPool) line += ", Floor: yes";
    engine::Debug::Log(line);
    PrintBSPNodeInfo(node->left);
    PrintBSPNodeInfo(node->right);
}

void PoolMapGenerator::PrintRoomTypes(const std::shared_ptr<BSPNode>& node) {
    if (!node) return;
    const engine::RectInt& rect = node->rect;
    engine::Debug::Log(fmt::format("RoomType: {}, Rect: (x:{}, y:{}, width:{}, height:{})",
                                   RoomTypeName(node->roomType), rect.x, rect.y, rect.width, rect.height));
    PrintRoomTypes(node->left);
    PrintRoomTypes(node->right);
}

// ---------------------------------------------------------------------------
// Partition layout
// ---------------------------------------------------------------------------

std::shared_ptr<BSPNode> PoolMapGenerator::GenerateRoomsAndCorridors(PoolMapData& data) {
    ClearToEmpty(data);
    auto root = std::make_shared<BSPNode>();
    root->rect = engine::RectInt{1, 1, width - 2, height - 2};
    Split(*root, 0);
    CreateRooms(*root, data);
    ConnectRooms(*root, data);
    return root;
}

void PoolMapGenerator::ClearToEmpty(PoolMapData& data) {
    std::fill(data.tileMap.begin(), data.tileMap.end(), kTileEmpty);
}

void PoolMapGenerator::Split(BSPNode& node, int depth) {
    const engine::RectInt rect = node.rect;
    if (rect.width < 16 || rect.height < 16) return;
    const float stopDraw = Rand01();
    if (depth > 5 || stopDraw < 0.25f) return;

    bool cutAcrossZ = rect.width < rect.height;
    if (rect.width == rect.height) cutAcrossZ = Rand01() > 0.5f;

    node.left = std::make_shared<BSPNode>();
    node.right = std::make_shared<BSPNode>();
    if (cutAcrossZ) {
        const int cut = RandInt(8, rect.height - 8);
        node.left->rect = engine::RectInt{rect.x, rect.y, rect.width, cut};
        node.right->rect = engine::RectInt{rect.x, rect.y + cut, rect.width, rect.height - cut};
    } else {
        // The x position comes from the shared generator, not the seeded one.
        const int cut = engine::Random::Range(8, rect.width - 8);
        node.left->rect = engine::RectInt{rect.x, rect.y, cut, rect.height};
        node.right->rect = engine::RectInt{rect.x + cut, rect.y, rect.width - cut, rect.height};
    }
    Split(*node.left, depth + 1);
    Split(*node.right, depth + 1);
}

void PoolMapGenerator::CreateRooms(BSPNode& node, PoolMapData& data) {
    if (!IsLeaf(node)) {
        if (node.left) CreateRooms(*node.left, data);
        if (node.right) CreateRooms(*node.right, data);
        return;
    }
    const engine::RectInt rect = node.rect;
    const int rx = RandInt(rect.x + 1, rect.x + rect.width - 4);
    const int rz = RandInt(rect.y + 1, rect.y + rect.height - 4);
    const int rw = RandInt(4, rect.width - 2);
    const int rh = RandInt(4, rect.height - 2);
    node.room = engine::RectInt{rx, rz, rw, rh};
    for (int x = rx; x < rx + rw; ++x) {
        for (int z = rz; z < rz + rh; ++z) SetTile(data, x, z, TileType::Floor, 0, ShapeType::Flat);
    }
}

void PoolMapGenerator::ConnectRooms(BSPNode& node, PoolMapData& data) {
    if (!node.left || !node.right) return;
    CreateCorridor(data, GetRoomCenter(*node.left), GetRoomCenter(*node.right));
    ConnectRooms(*node.left, data);
    ConnectRooms(*node.right, data);
}

void PoolMapGenerator::CreateCorridor(PoolMapData& data, glm::ivec2 a, glm::ivec2 b) {
    if (RandBool()) {
        CarveHorizontal(data, a.x, b.x, a.y, 2);
        CarveVertical(data, a.y, b.y, b.x, 2);
    } else {
        CarveVertical(data, a.y, b.y, a.x, 2);
        CarveHorizontal(data, a.x, b.x, b.y, 2);
    }
}

void PoolMapGenerator::CarveHorizontal(PoolMapData& data, int x1, int x2, int z, int stripWidth) {
    const int half = stripWidth / 2;
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
        for (int offset = -half; offset <= half; ++offset) SetTile(data, x, z + offset, TileType::Floor, 0, ShapeType::Flat);
    }
}

void PoolMapGenerator::CarveVertical(PoolMapData& data, int z1, int z2, int x, int stripWidth) {
    const int half = stripWidth / 2;
    for (int z = std::min(z1, z2); z <= std::max(z1, z2); ++z) {
        for (int offset = -half; offset <= half; ++offset) SetTile(data, x + offset, z, TileType::Floor, 0, ShapeType::Flat);
    }
}

// An inner node has no room and answers with its first leaf's centre. A node
// with neither a room nor a left child (a leaf asked before it got its room)
// answers with the centre of its empty room rather than failing.
glm::ivec2 PoolMapGenerator::GetRoomCenter(const BSPNode& node) {
    if (node.room.width <= 0 && node.left) return GetRoomCenter(*node.left);
    return glm::ivec2(node.room.x + node.room.width / 2, node.room.y + node.room.height / 2);
}

void PoolMapGenerator::SetTile(PoolMapData& data, int x, int z, TileType tileType, int level, ShapeType shape) {
    if (!InGrid(data, x, z)) return;
    const int i = Index(data, x, z);
    data.tileMap[i] = static_cast<int>(tileType);
    data.levelMap[i] = level;
    data.shapeMap[i] = static_cast<int>(shape);
}

// ---------------------------------------------------------------------------
// Room types and floor levels
// ---------------------------------------------------------------------------

bool PoolMapGenerator::IsLeaf(const BSPNode& node) {
    return !node.left && !node.right;
}

bool PoolMapGenerator::ShouldAllowLargePool() const {
    return stageNo != 1 && stageNo != 3;
}

float PoolMapGenerator::GetLargePoolChance() const {
    switch (stageNo) {
        case 1: return 0.0f;
        case 2: return 0.25f;
        case 3: return 0.0f;
        case 4: return 0.35f;
        case 5: return 0.5f;
        default: return 0.25f;
    }
}

bool PoolMapGenerator::ShouldForceLargePool() const {
    return stageNo == 2 || stageNo == 4 || stageNo == 5;
}

void PoolMapGenerator::AssignRoomTypes(const std::shared_ptr<BSPNode>& node) {
    if (!node) return;
    AssignRoomTypes(node->left);
    AssignRoomTypes(node->right);
    if (!IsLeaf(*node)) return;

    node->nodeNo = currentNodeNo++;
    node->roomType = ChooseRoomType(node->rect, Rand01());
}

// One draw serves both tests: a large leaf that missed the large-pool chance
// carries a draw at or above it into the thresholds below.
RoomType PoolMapGenerator::ChooseRoomType(const engine::RectInt& rect, float draw) const {
    if (rect.width > 15 && rect.height > 15 && ShouldAllowLargePool() && draw < GetLargePoolChance()) {
        return RoomType::LargePool;
    }
    if (rect.width < 10 || rect.height < 10) return RoomType::Normal;
    if (draw < 0.15f) return RoomType::Tunnel;
    if (draw < 0.3f) return RoomType::Spiral;
    if (draw < 0.5f) return RoomType::SliderPool;
    if (draw < 0.75f) return RoomType::Pool;
    return RoomType::Museum;
}

void PoolMapGenerator::AddAllNode(const std::shared_ptr<BSPNode>& node, PoolMapData& data) {
    if (!node) return;
    AddAllNode(node->left, data);
    AddAllNode(node->right, data);
    if (!IsLeaf(*node)) return;
    if (std::find(data.bspNodeList.begin(), data.bspNodeList.end(), node) == data.bspNodeList.end()) {
        data.bspNodeList.push_back(node);
    }
}

void PoolMapGenerator::EnsureAtLeastOneLargePool(const NodeList& nodes) {
    BSPNode* largest = nullptr;
    long long largestArea = 0;
    for (const auto& node : nodes) {
        if (!node || !IsLeaf(*node)) continue;
        const long long area = static_cast<long long>(node->rect.width) * node->rect.height;
        if (!largest || area > largestArea) {
            largest = node.get();
            largestArea = area;
        }
    }
    if (largest) largest->roomType = RoomType::LargePool;
}

void PoolMapGenerator::ApplyRoomTypesToMap(PoolMapData& data, const std::shared_ptr<BSPNode>& node) {
    if (!node) return;
    if (IsLeaf(*node)) ApplyRoomTypeToCells(data, *node, node->roomType);
    ApplyRoomTypesToMap(data, node->left);
    ApplyRoomTypesToMap(data, node->right);
}

void PoolMapGenerator::ApplyRoomTypeToCells(PoolMapData& data, const BSPNode& room, RoomType type) {
    const engine::RectInt& rect = room.rect;
    for (int z = rect.yMin(); z < rect.yMax(); ++z) {
        for (int x = rect.xMin(); x < rect.xMax(); ++x) {
            if (InGrid(data, x, z)) data.roomTypeMap[Index(data, x, z)] = static_cast<int>(type);
        }
    }
}

bool PoolMapGenerator::IsAdjacent(const BSPNode& a, const BSPNode& b) {
    const engine::RectInt& ra = a.rect;
    const engine::RectInt& rb = b.rect;
    const bool sideBySide = (ra.xMax() == rb.xMin() || rb.xMax() == ra.xMin()) && ra.yMin() < rb.yMax() &&
                            rb.yMin() < ra.yMax();
    const bool stacked = (ra.yMax() == rb.yMin() || rb.yMax() == ra.yMin()) && ra.xMin() < rb.xMax() &&
                         rb.xMin() < ra.xMax();
    return sideBySide || stacked;
}

PoolMapGenerator::NodeGraph PoolMapGenerator::BuildGraph(const NodeList& nodes) {
    NodeGraph graph;
    for (const auto& node : nodes) graph[node.get()];
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (std::size_t j = i + 1; j < nodes.size(); ++j) {
            if (!IsAdjacent(*nodes[i], *nodes[j])) continue;
            graph[nodes[i].get()].push_back(nodes[j]);
            graph[nodes[j].get()].push_back(nodes[i]);
        }
    }
    return graph;
}

void PoolMapGenerator::AssignLevelsByGraph(const NodeList& nodes) {
    NodeGraph graph = BuildGraph(nodes);
    for (const auto& node : nodes) node->level = 0;

    // Hops to the nearest Pool leaf, searched from all Pool leaves at once.
    std::deque<BSPNode*> queue;
    std::unordered_set<const BSPNode*> visited;
    for (const auto& node : nodes) {
        if (node->roomType != RoomType::Pool) continue;
        queue.push_back(node.get());
        visited.insert(node.get());
    }
    while (!queue.empty()) {
        BSPNode* current = queue.front();
        queue.pop_front();
        for (const auto& neighbour : graph[current]) {
            if (!visited.insert(neighbour.get()).second) continue;
            neighbour->level = current->level + 1;
            queue.push_back(neighbour.get());
        }
    }

    // Rooms far from the fixed point (22, 22) climb higher.
    for (const auto& node : nodes) {
        const int cx = node->room.x + node->room.width / 2;
        const int cz = node->room.y + node->room.height / 2;
        node->level += (std::abs(cx - 22) + std::abs(cz - 22)) / 15;
    }

    int maxLevel = 0;
    for (const auto& node : nodes) maxLevel = std::max(maxLevel, node->level);
    if (maxLevel < 4) return;
    const float factor = 3.0f / static_cast<float>(maxLevel);
    for (const auto& node : nodes) node->level = engine::Mathf::RoundToInt(factor * static_cast<float>(node->level));
}

void PoolMapGenerator::ForceLargePool(const std::shared_ptr<BSPNode>& root) {
    NodeList leaves;
    CollectLeaves(root, leaves);
    if (std::shared_ptr<BSPNode> centre = FindCenterNode(leaves)) centre->roomType = RoomType::LargePool;
}

void PoolMapGenerator::CollectLeaves(const std::shared_ptr<BSPNode>& node, NodeList& leaves) {
    if (!node) return;
    if (IsLeaf(*node)) {
        leaves.push_back(node);
        return;
    }
    CollectLeaves(node->left, leaves);
    CollectLeaves(node->right, leaves);
}

std::shared_ptr<BSPNode> PoolMapGenerator::FindCenterNode(const NodeList& nodes) const {
    const float gridX = static_cast<float>(width) * 0.5f;
    const float gridZ = static_cast<float>(height) * 0.5f;
    std::shared_ptr<BSPNode> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& node : nodes) {
        const float dx = static_cast<float>(node->room.x) + static_cast<float>(node->room.width) * 0.5f - gridX;
        const float dz = static_cast<float>(node->room.y) + static_cast<float>(node->room.height) * 0.5f - gridZ;
        const float distance = std::sqrt(dx * dx + dz * dz);
        if (distance < bestDistance) {
            best = node;
            bestDistance = distance;
        }
    }
    return best;
}

void PoolMapGenerator::AssignLevels(const std::shared_ptr<BSPNode>& node, int level) {
    if (!node) return;
    node->level = level;
    AssignLevels(node->left, level + 1);
    AssignLevels(node->right, level + 1);
}

// ---------------------------------------------------------------------------
// Large-pool slides, islands and spiral stairs
// ---------------------------------------------------------------------------

engine::RectInt PoolMapGenerator::GetLargePoolArea(const BSPNode& node) {
    return LargePoolPieces::Area(node);
}

void PoolMapGenerator::CreateLargePoolSlides(PoolMapData& data) {
    for (const auto& leaf : data.bspNodeList) {
        if (leaf->roomType == RoomType::LargePool) CreateSlideInPool(*leaf, data);
    }
}

void PoolMapGenerator::CreateSlideInPool(const BSPNode& pool, PoolMapData& data) {
    const LargePoolPieces::SlideFrame frame = LargePoolPieces::Frame(GetLargePoolArea(pool), data.cellSize, pool.level);
    for (int k = 0; k < 2; ++k) {
        SlideData slide = CreateLoopRampSlide(frame.start[k], frame.axis, LargePoolPieces::kRadius,
                                              LargePoolPieces::kDrop, LargePoolPieces::kTurns,
                                              LargePoolPieces::kSegments, LargePoolPieces::kEntry,
                                              LargePoolPieces::kExit, frame.side[k]);
        slide.knots = slide.points;
        slide.materialIndex = k;
        data.slides.push_back(std::move(slide));
    }
}

SlideData PoolMapGenerator::CreateLoopRampSlide(glm::vec3 start, glm::vec3 forward, float radius, float totalDrop,
                                                float turns, int segments, float entryLength, float exitLength,
                                                float side) {
    SlideData slide;
    slide.points =
        LargePoolPieces::LoopRamp(start, forward, radius, totalDrop, turns, segments, entryLength, exitLength, side);
    slide.slideName = fmt::format("LoopRampSlide_{}", engine::Random::Range(0, 999999));
    slide.radius = LargePoolPieces::kTubeRadius;
    slide.sides = LargePoolPieces::kTubeSides;
    slide.type = SlideType::Spiral;
    return slide;
}

void PoolMapGenerator::CreateIslandsFromSlides(PoolMapData& data) {
    for (const SlideData& slide : data.slides) {
        if (!slide.points.empty()) data.islands.push_back(LargePoolPieces::IslandFor(slide, data.cellSize));
    }
}

void PoolMapGenerator::CreateSpiralStairsFromIslands(PoolMapData& data) {
    data.stairspirals.clear();
    for (const IslandData& island : data.islands) data.stairspirals.push_back(LargePoolPieces::StairFor(island));
}

WaterAreaData* PoolMapGenerator::FindWaterAreaForPool(const BSPNode& pool, PoolMapData& data) {
    const glm::ivec2 p(pool.rect.x + pool.rect.width / 2, pool.rect.y + pool.rect.height / 2);
    for (WaterAreaData& area : data.waterAreas) {
        if (area.minCell.x <= p.x && p.x <= area.maxCell.x && area.minCell.y <= p.y && p.y <= area.maxCell.y) {
            return &area;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Grid finishing
// ---------------------------------------------------------------------------

void PoolMapGenerator::ApplyRoomTiles(const std::shared_ptr<BSPNode>& node, PoolMapData& data) {
    if (!node) return;
    if (!IsLeaf(*node)) {
        ApplyRoomTiles(node->left, data);
        ApplyRoomTiles(node->right, data);
        return;
    }
    const engine::RectInt& rect = node->rect;
    for (int x = rect.x; x < rect.x + rect.width; ++x) {
        for (int z = rect.y; z < rect.y + rect.height; ++z) {
            if (InGrid(data, x, z)) data.levelMap[Index(data, x, z)] = node->level;
        }
    }
    const engine::RectInt area = node->roomType == RoomType::LargePool ? GetLargePoolArea(*node) : node->room;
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

int PoolMapGenerator::GetNeighborLevel(int x, int z, const PoolMapData& data) {
    for (const glm::ivec2& step : kNeighbourSteps) {
        const int nx = x + step.x;
        const int nz = z + step.y;
        if (!InGrid(data, nx, nz)) continue;
        const int level = data.levelMap[Index(data, nx, nz)];
        if (level != 0) return level;
    }
    return 0;
}

void PoolMapGenerator::FillIsolatedZeroCells(PoolMapData& data) {
    for (int x = 0; x < data.width; ++x) {
        for (int z = 0; z < data.height; ++z) {
            const int i = Index(data, x, z);
            if (data.levelMap[i] != 0) continue;
            const int level = GetNeighborLevel(x, z, data);
            if (level != 0) data.levelMap[i] = level;
        }
    }
}

void PoolMapGenerator::FixAdjacentPoolLevelMismatchWithStairs(PoolMapData& data) {
    std::vector<char> fixed(data.tileMap.size(), 0);
    int count = 0;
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
                if (b == a || diff > 2) continue;
                // The stair goes on the lower cell and rises toward the higher one.
                const bool currentIsLower = a < b;
                const int low = currentIsLower ? c : n;
                const glm::ivec2 rise = currentIsLower ? step : -step;
                if (fixed[low] || data.tileMap[low] != kTilePoolFloor || data.shapeMap[low] != kShapeFlat) continue;
                const ShapeType shape = GetStairShapeByDirection(rise.x, rise.y, diff);
                if (shape == ShapeType::Flat) continue;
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

ShapeType PoolMapGenerator::GetStairShapeByDirection(int dx, int dz, int diff) {
    const bool twoLevels = diff == 2;
    if (dx == 1 && dz == 0) return twoLevels ? ShapeType::StairEast2X : ShapeType::StairEast;
    if (dx == -1 && dz == 0) return twoLevels ? ShapeType::StairWest2X : ShapeType::StairWest;
    if (dx == 0 && dz == 1) return twoLevels ? ShapeType::StairNorth2X : ShapeType::StairNorth;
    if (dx == 0 && dz == -1) return twoLevels ? ShapeType::StairSouth2X : ShapeType::StairSouth;
    return ShapeType::Flat;
}

void PoolMapGenerator::BuildWaterFromMaze(PoolMapData& data) {
    data.waterAreas.clear();
    std::vector<char> visited(data.tileMap.size(), 0);
    const auto isOpenPool = [&](int x, int z, int level) {
        const int i = Index(data, x, z);
        return !visited[i] && data.tileMap[i] == kTilePoolFloor && data.levelMap[i] == level;
    };
    for (int z0 = 0; z0 < data.height; ++z0) {
        for (int x0 = 0; x0 < data.width; ++x0) {
            const int start = Index(data, x0, z0);
            if (visited[start] || data.tileMap[start] != kTilePoolFloor) continue;
            const int level = data.levelMap[start];

            int x1 = x0;
            while (x1 + 1 < data.width && isOpenPool(x1 + 1, z0, level)) ++x1;
            int z1 = z0;
            while (z1 + 1 < data.height) {
                bool wholeRow = true;
                for (int x = x0; x <= x1 && wholeRow; ++x) wholeRow = isOpenPool(x, z1 + 1, level);
                if (!wholeRow) break;
                ++z1;
            }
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

void PoolMapGenerator::BuildOuterWalls(PoolMapData& data) {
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

void PoolMapGenerator::PlaceStairsFromNodes(PoolMapData& data) {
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

void PoolMapGenerator::TryMakeStair(PoolMapData& data, int x, int z, int dx, int dz, ShapeType shape1X,
                                    ShapeType shape2X) {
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
    const bool farIsFloor = InGrid(data, fx, fz) && data.tileMap[Index(data, fx, fz)] == kTileFloor;
    if (d == 1) data.shapeMap[c] = static_cast<int>(shape1X);
    else if (d == 2 && farIsFloor) data.shapeMap[c] = static_cast<int>(shape2X);
    else if (d == -1) data.shapeMap[n] = static_cast<int>(GetReversedShape(shape1X));
    else if (d == -2 && farIsFloor) data.shapeMap[n] = static_cast<int>(GetReversedShape(shape2X));
}

ShapeType PoolMapGenerator::GetReversedShape(ShapeType shape) {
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

void PoolMapGenerator::PlacePillars(PoolMapData& data) {
    PlaceGridPillars(data, 3);
}

void PoolMapGenerator::PlaceGridPillars(PoolMapData& data, int spacing) {
    if (spacing <= 0) {
        engine::Debug::LogError(fmt::format("PlaceGridPillars: spacing must be positive, got {}", spacing));
        return;
    }
    for (int z = 2; z <= data.height - 3; ++z) {
        if (z % spacing != 0) continue;
        for (int x = 2; x <= data.width - 3; ++x) {
            if (x % spacing != 0) continue;
            const int i = Index(data, x, z);
            if (data.roomTypeMap[i] != static_cast<int>(RoomType::Normal) || data.tileMap[i] != kTileFloor) continue;
            if (IsMarked(data.holeMap, i) || IsMarked(data.slideMap, i)) continue;
            PlacePillarAt(data, x, z);
        }
    }
}

void PoolMapGenerator::FillEmptyWithWalls(PoolMapData& data) {
    for (int x = 0; x < data.width; ++x) {
        for (int z = 0; z < data.height; ++z) {
            const int i = Index(data, x, z);
            if (data.tileMap[i] != kTileEmpty) continue;
            data.tileMap[i] = kTileWall;
            data.shapeMap[i] = kShapeFlat;
            data.levelMap[i] = GetNeighborLevel(x, z, data);
        }
    }
}

void PoolMapGenerator::FillEmptyWithFloor(PoolMapData& data) {
    for (int x = 0; x < data.width; ++x) {
        for (int z = 0; z < data.height; ++z) {
            const int i = Index(data, x, z);
            if (data.tileMap[i] != kTileEmpty) continue;
            data.tileMap[i] = kTileFloor;
            data.shapeMap[i] = kShapeFlat;
            data.levelMap[i] = GetNeighborLevel(x, z, data);
        }
    }
}

void PoolMapGenerator::BuildWaterAreas(PoolMapData& data) {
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

// ---------------------------------------------------------------------------
// Props
// ---------------------------------------------------------------------------

void PoolMapGenerator::PlaceMuseumObjects(const std::shared_ptr<BSPNode>& node, PoolMapData& data) {
    if (!node) return;
    if (node->roomType == RoomType::Museum) PlaceMuseumInRoom(*node, data);
    PlaceMuseumObjects(node->left, data);
    PlaceMuseumObjects(node->right, data);
}

void PoolMapGenerator::PlaceMuseumInRoom(const BSPNode& node, PoolMapData& data) {
    const int area = node.room.width * node.room.height;
    const int spots = area < 72 ? 6 : std::min(area / 12, maxMuseumStands);
    std::vector<glm::ivec2> used;
    for (int spot = 0; spot < spots; ++spot) {
        glm::ivec2 cell = GetRandomFloorCellInRoom(node, data);
        for (int attempt = 1; attempt < 30 && !IsFarEnough(cell, used); ++attempt) {
            cell = GetRandomFloorCellInRoom(node, data);
        }
        if (!IsFarEnough(cell, used)) continue;
        used.push_back(cell);
        // The room's centre, taken when no good cell turns up, may lie in a
        // pool or where a wall will stand: a stand there would hang in the air.
        if (data.tileMap[Index(data, cell.x, cell.y)] != kTileFloor) continue;

        MuseumObjectData stand;
        stand.cell = cell;
        stand.type = MuseumObjectType::Stand;
        // The cell's own level: the leaf's may since have been raised by a neighbour's.
        stand.level = data.levelMap[Index(data, cell.x, cell.y)];
        stand.prefabIndex = RandInt(0, static_cast<int>(museumStandPrefabs.size()));
        data.museumObjects.push_back(stand);

        MuseumObjectData item;
        item.cell = cell;
        item.type = MuseumObjectType::Item;
        item.level = stand.level;
        item.prefabIndex = RandInt(0, static_cast<int>(museumItemPrefabs.size()));
        data.museumObjects.push_back(item);
    }
}

glm::ivec2 PoolMapGenerator::GetRandomFloorCellInRoom(const BSPNode& node, const PoolMapData& data) {
    const engine::RectInt& room = node.room;
    const int xLow = ClampInt(room.x, 0, data.width - 1);
    const int xHigh = ClampInt(room.x + room.width, 1, data.width);
    const int zLow = ClampInt(room.y, 0, data.height - 1);
    const int zHigh = ClampInt(room.y + room.height, 1, data.height);
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int x = RandInt(xLow, xHigh);
        const int z = RandInt(zLow, zHigh);
        if (InGrid(data, x, z) && IsGoodMuseumCell(data, x, z)) return glm::ivec2(x, z);
    }
    return glm::ivec2(ClampInt(room.x + room.width / 2, 0, data.width - 1),
                      ClampInt(room.y + room.height / 2, 0, data.height - 1));
}

bool PoolMapGenerator::IsFarEnough(glm::ivec2 cell, const std::vector<glm::ivec2>& used) {
    for (const glm::ivec2& other : used) {
        const float dx = static_cast<float>(cell.x - other.x);
        const float dz = static_cast<float>(cell.y - other.y);
        if (std::sqrt(dx * dx + dz * dz) < 2.0f) return false;
    }
    return true;
}

bool PoolMapGenerator::IsGoodMuseumCell(const PoolMapData& data, int x, int y) {
    if (data.tileMap[Index(data, x, y)] != kTileFloor) return false;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            if (!InGrid(data, x + i, y + j) || data.tileMap[Index(data, x + i, y + j)] != kTileFloor) return false;
        }
    }
    return true;
}

void PoolMapGenerator::PlaceSculptures(PoolMapData& data) {
    data.sculptures.clear();
    if (sculpturePrefabs.empty()) return;
    int placed = 0;
    for (const auto& leaf : data.bspNodeList) {
        if (placed >= maxSculptures) break;
        if (leaf->roomType != RoomType::Pool) continue;
        const glm::ivec2 c(leaf->room.x + leaf->room.width / 2, leaf->room.y + leaf->room.height / 2);
        if (!InGrid(data, c.x, c.y) || data.tileMap[Index(data, c.x, c.y)] != kTilePoolFloor) continue;

        SculptureData sculpture;
        const float surface = GetWaterSurfaceY(data, c.x, c.y);
        sculpture.prefabIndex = RandInt(0, static_cast<int>(sculpturePrefabs.size()));
        sculpture.position = glm::vec3(static_cast<float>(c.x * data.cellSize), surface - 1.0f,
                                       static_cast<float>(c.y * data.cellSize));
        sculpture.rotation = RandYRotation();
        sculpture.scale = glm::vec3(sculptureScale);
        sculpture.roomRect = leaf->room;
        sculpture.level = data.levelMap[Index(data, c.x, c.y)];
        data.sculptures.push_back(sculpture);
        ++placed;
    }
}

float PoolMapGenerator::GetWaterSurfaceY(const PoolMapData& data, int x, int z) {
    for (const WaterAreaData& area : data.waterAreas) {
        if (area.minCell.x <= x && x <= area.maxCell.x && area.minCell.y <= z && z <= area.maxCell.y) {
            return area.waterHeight * 0.5f + static_cast<float>(data.cellSize * (area.waterLevel - 1)) - 0.01f;
        }
    }
    return static_cast<float>(data.levelMap[Index(data, x, z)] * data.cellSize);
}

glm::quat PoolMapGenerator::RandYRotation() {
    return engine::Quaternion::Euler(0.0f, RandRange(0.0f, 360.0f), 0.0f);
}

void PoolMapGenerator::PlaceFloatRings(PoolMapData& data) {
    data.floatRings.clear();
    if (floatRingPrefabs.empty()) return;
    const int rings = std::min(maxFloatRings, (data.width * data.height) / 20);
    for (int ring = 0; ring < rings; ++ring) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const int x = RandInt(0, data.width);
            const int z = RandInt(0, data.height);
            if (!IsSurroundedByPoolFloor(data, x, z)) continue;
            FloatRingData record;
            record.cell = glm::ivec2(x, z);
            record.prefabIndex = RandInt(0, static_cast<int>(floatRingPrefabs.size()));
            data.floatRings.push_back(record);
            break;
        }
    }
}

bool PoolMapGenerator::IsSurroundedByPoolFloor(const PoolMapData& data, int x, int z) {
    if (data.tileMap[Index(data, x, z)] != kTilePoolFloor) return false;
    for (const glm::ivec2& step : kNeighbourSteps) {
        const int nx = x + step.x;
        const int nz = z + step.y;
        if (!InGrid(data, nx, nz) || data.tileMap[Index(data, nx, nz)] != kTilePoolFloor) return false;
    }
    return true;
}

void PoolMapGenerator::CreateCeilingDividers(PoolMapData& data) {
    data.ceilingDividers.clear();
    for (int x = 0; x < data.width; ++x) {
        for (int z = 0; z < data.height; ++z) {
            CheckCeilingDivider(data, x, z, x + 1, z, Direction::East);
            CheckCeilingDivider(data, x, z, x, z + 1, Direction::North);
        }
    }
}

void PoolMapGenerator::CheckCeilingDivider(PoolMapData& data, int x, int z, int nx, int nz, Direction dir) {
    if (!InGrid(data, x, z) || !InGrid(data, nx, nz)) return;
    const int a = data.levelMap[Index(data, x, z)];
    const int b = data.levelMap[Index(data, nx, nz)];
    if (a == b) return;
    const int low = std::min(a, b);
    const int panels = std::max(a, b) - low;
    const float cs = static_cast<float>(data.cellSize);
    const float fx = static_cast<float>(x);
    const float fz = static_cast<float>(z);
    for (int i = 0; i < panels; ++i) {
        CeilingDividerData divider;
        const float y = cs * 0.5f + ((static_cast<float>(low) * cs + cs * 3.0f) + cs * static_cast<float>(i));
        if (dir == Direction::East) {
            divider.position = glm::vec3((1.0f + fx) * cs, y, (0.5f + fz) * cs);
            divider.scale = glm::vec3(0.1f, cs, cs);
        } else {
            divider.position = glm::vec3((0.5f + fx) * cs, y, (1.0f + fz) * cs);
            divider.scale = glm::vec3(cs, cs, 0.1f);
        }
        divider.direction = dir;
        divider.prefabIndex = 0;
        data.ceilingDividers.push_back(divider);
    }
}

void PoolMapGenerator::PlaceBalls(PoolMapData& data) {
    data.balls.clear();
    if (ballPrefabs.empty()) return;
    const int balls = std::min(maxBalls, (data.width * data.height) / 15);
    for (int ball = 0; ball < balls; ++ball) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const int x = RandInt(0, data.width);
            const int z = RandInt(0, data.height);
            if (data.tileMap[Index(data, x, z)] != kTilePoolFloor) continue;
            BallData record;
            record.cell = glm::ivec2(x, z);
            record.prefabIndex = RandInt(0, static_cast<int>(ballPrefabs.size()));
            data.balls.push_back(record);
            break;
        }
    }
}

// ---------------------------------------------------------------------------
// Start and goal search
// ---------------------------------------------------------------------------

void PoolMapGenerator::SetStartAndGoal(PoolMapData& data) {
    const std::vector<glm::ivec2> candidates = CollectSafeStartGoalCells(data);
    const glm::ivec2 centre(data.width / 2, data.height / 2);
    if (candidates.empty()) {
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
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }

    const glm::ivec2 start = ClampCell(best, data);
    BfsResult result = FindReachableCellsWithPath(data, start);
    if (result.reachableCells.size() <= 1) {
        engine::Debug::LogWarning("No reachable cells from start: " + CellText(start));
        data.startCell = start;
        data.goalCell = start;
        return;
    }

    // Farthest safe cell, with a bonus for reaching another floor level.
    const int startLevel = data.levelMap[Index(data, start.x, start.y)];
    glm::ivec2 goal = start;
    int score = -1;
    for (const glm::ivec2& cell : result.reachableCells) {
        if (!IsSafeStartGoalCell(data, cell.x, cell.y)) continue;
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
    data.debugPathCells = RestorePath(start, goal, result.parent);
    engine::Debug::Log(fmt::format("Start={}, Goal={}, ", CellText(data.startCell), CellText(data.goalCell)) +
                       fmt::format("BfsDistance={}, PathCount={}", result.distance.at(goal), data.debugPathCells.size()));
}

std::vector<glm::ivec2> PoolMapGenerator::CollectSafeStartGoalCells(const PoolMapData& data) {
    std::vector<glm::ivec2> cells;
    for (int x = 3; x <= data.width - 4; ++x) {
        for (int z = 3; z <= data.height - 4; ++z) {
            if (IsSafeStartGoalCell(data, x, z)) cells.emplace_back(x, z);
        }
    }
    return cells;
}

bool PoolMapGenerator::IsSafeStartGoalCell(const PoolMapData& data, int x, int z) {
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

bool PoolMapGenerator::IsFlatNormalFloor(const PoolMapData& data, int x, int z) {
    if (!InGrid(data, x, z)) return false;
    const int i = Index(data, x, z);
    return data.tileMap[i] == kTileFloor && data.shapeMap[i] == kShapeFlat && !IsMarked(data.holeMap, i) &&
           !IsMarked(data.slideMap, i) && !IsPoolRoom(data.roomTypeMap[i]);
}

BfsResult PoolMapGenerator::FindReachableCellsWithPath(const PoolMapData& data, glm::ivec2 start) {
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
            visited[i] = 1;
            queue.push_back(next);
            result.distance[next] = nextDistance;
            result.parent[next] = cell;
        }
    }
    return result;
}

bool PoolMapGenerator::IsWalkableForPath(const PoolMapData& data, int x, int z) {
    if (!InGrid(data, x, z)) return false;
    const int i = Index(data, x, z);
    const int tile = data.tileMap[i];
    if (tile != kTileFloor && tile != kTilePoolFloor) return false;
    if (IsMarked(data.holeMap, i) || IsMarked(data.slideMap, i)) return false;
    const int shape = data.shapeMap[i];
    return shape == kShapeFlat || IsStairShape(static_cast<ShapeType>(shape));
}

bool PoolMapGenerator::IsStairShape(ShapeType shape) {
    const int code = static_cast<int>(shape);
    return (code >= 1 && code <= 4) || (code >= 11 && code <= 14);
}

// A parent chain that breaks off or loops (a map not made by the search)
// gives an empty path instead of running forever.
std::vector<glm::ivec2> PoolMapGenerator::RestorePath(glm::ivec2 start, glm::ivec2 goal, const CellParents& parent) {
    if (parent.find(goal) == parent.end()) return {};
    std::vector<glm::ivec2> path;
    glm::ivec2 cell = goal;
    while (cell != start) {
        if (path.size() > parent.size()) return {};
        path.push_back(cell);
        const auto link = parent.find(cell);
        if (link == parent.end()) return {};
        cell = link->second;
    }
    path.push_back(start);
    std::reverse(path.begin(), path.end());
    return path;
}

glm::ivec2 PoolMapGenerator::ClampCell(glm::ivec2 cell, const PoolMapData& data) {
    return glm::ivec2(ClampInt(cell.x, 0, data.width - 1), ClampInt(cell.y, 0, data.height - 1));
}

std::vector<glm::ivec2> PoolMapGenerator::GetWalkableCells(const PoolMapData& data) {
    std::vector<glm::ivec2> cells;
    for (int x = 0; x < data.width; ++x) {
        for (int z = 0; z < data.height; ++z) {
            const int i = Index(data, x, z);
            if (data.tileMap[i] == kTileFloor && data.levelMap[i] == 0) cells.emplace_back(x, z);
        }
    }
    return cells;
}

glm::ivec2 PoolMapGenerator::FindFarthestCell(glm::ivec2 from, const std::vector<glm::ivec2>& cells) {
    glm::ivec2 best = from;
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

int PoolMapGenerator::ManhattanDistance(glm::ivec2 a, glm::ivec2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// ---------------------------------------------------------------------------
// Test-map recipes
// ---------------------------------------------------------------------------

// The recipes' fixed positions (pillars two cells in, the pool four cells in)
// only fit a grid of at least 8 x 8 cells.
bool PoolMapGenerator::RecipeSizeSupported(const std::string& recipe) const {
    if (!CellSizeSupported(recipe)) return false;
    if (width >= 8 && height >= 8) return true;
    engine::Debug::LogError(
        fmt::format("{}: the map must be at least 8 x 8 cells, got {} x {}", recipe, width, height));
    return false;
}

// A cell size of 0 or less stacks every cell on one point; no reader takes
// a map with such a cell size, or with one past the limit.
bool PoolMapGenerator::CellSizeSupported(const std::string& operation) const {
    if (cellSize >= 1 && cellSize <= PoolMapLimits::kMaxCellSize) return true;
    engine::Debug::LogError(fmt::format("{}: cellSize is {}, must be within 1..{}; no map generated", operation,
                                        cellSize, PoolMapLimits::kMaxCellSize));
    return false;
}

void PoolMapGenerator::BuildIfBuilderSet(const std::shared_ptr<PoolMapData>& data) {
    if (data && builder) builder->BuildMapFromData(data);
}

void PoolMapGenerator::GenerateSimplePoolRoom() {
    if (!RecipeSizeSupported("GenerateSimplePoolRoom")) return;
    std::shared_ptr<PoolMapData> data = CreateEmptyMap("SimplePoolRoom", width, height, cellSize, seed);
    FillFloor(*data);
    BuildOuterWalls(*data);
    CreateCentralPool(*data, 4, 4, width - 5, height - 5, 0);
    PlaceCornerPillars(*data);
    PlaceSimpleStairs(*data);
    BuildIfBuilderSet(data);
}

void PoolMapGenerator::GenerateStairRoom() {
    if (!RecipeSizeSupported("GenerateStairRoom")) return;
    std::shared_ptr<PoolMapData> data = CreateEmptyMap("StairRoom", width, height, cellSize, seed);
    FillFloor(*data);
    BuildOuterWalls(*data);
    const int zc = height / 2;
    SetTile(*data, 3, zc, TileType::Floor, 0, ShapeType::StairEast);
    for (int x = 4; x <= 6; ++x) SetTile(*data, x, zc, TileType::Floor, 1, ShapeType::Flat);
    CreateCentralPool(*data, width / 2 - 2, height / 2 - 2, width / 2 + 2, height / 2 + 2, 0);
    BuildIfBuilderSet(data);
}

void PoolMapGenerator::GeneratePoolComplex() {
    BuildIfBuilderSet(GeneratePoolComplexData());
}

std::shared_ptr<PoolMapData> PoolMapGenerator::GeneratePoolComplexData() {
    if (!RecipeSizeSupported("GeneratePoolComplexData")) return nullptr;
    engine::Random::InitState(seed);
    std::shared_ptr<PoolMapData> data = CreateEmptyMap("PoolComplex", width, height, cellSize, seed);
    PoolMapData& m = *data;
    FillFloor(m);
    BuildOuterWalls(m);
    const int cx = width / 2;
    const int cz = height / 2;
    CreateCentralPool(m, cx - 3, cz - 3, cx + 3, cz + 3, 0);
    SetTile(m, 3, cz, TileType::Floor, 0, ShapeType::StairEast);
    if (width >= 16) {
        for (int x = 4; x <= cx - 4; ++x) {
            SetTile(m, x, cz, TileType::Floor, 1, ShapeType::Flat);
            if (height >= 4) SetTile(m, x, cz - 1, TileType::Floor, 1, ShapeType::Flat);
            if (cz + 1 < height - 1) SetTile(m, x, cz + 1, TileType::Floor, 1, ShapeType::Flat);
        }
    }
    if (height >= 14) {
        for (int x = cx - 4; x <= cx + 4; ++x) SetTile(m, x, cz - 5, TileType::Floor, 1, ShapeType::Flat);
    }
    PlaceComplexPillars(m, cx - 3, cz - 3, cx + 3, cz + 3);
    return data;
}

void PoolMapGenerator::GenerateRandomStairsAndPoolsWithRails() {
    // The command acts through the first generator on its own object.
    PoolMapGenerator* target = gameObject() ? gameObject()->GetComponent<PoolMapGenerator>() : nullptr;
    if (!target) target = this;
    target->BuildIfBuilderSet(target->GenerateRandomStairsAndPoolsWithRailsData());
}

std::shared_ptr<PoolMapData> PoolMapGenerator::GenerateRandomStairsAndPoolsWithRailsData() {
    engine::Debug::Log("GenerateRandomStairsAndPoolsWithRailsData");
    if (!RecipeSizeSupported("GenerateRandomStairsAndPoolsWithRailsData")) return nullptr;
    engine::Random::InitState(seed);
    std::shared_ptr<PoolMapData> data = CreateEmptyMap("RandomStairsAndPools", width, height, cellSize, seed);
    PoolMapData& m = *data;
    FillFloor(m);
    BuildOuterWalls(m);

    const int pools = engine::Random::Range(2, 5);
    for (int p = 0; p < pools; ++p) {
        const int sx = engine::Random::Range(2, 5);
        const int sz = engine::Random::Range(2, 5);
        const int x0 = engine::Random::Range(1, width - sx - 2);
        const int z0 = engine::Random::Range(1, height - sz - 2);
        CreateCentralPool(m, x0, z0, x0 + sx - 1, z0 + sz - 1, 0);
    }

    const int runs = engine::Random::Range(3, 6);
    for (int r = 0; r < runs; ++r) {
        const int steps = engine::Random::Range(2, 4);
        int x = engine::Random::Range(1, width - 3);
        int z = engine::Random::Range(1, height - 3);
        const auto shape = static_cast<ShapeType>(engine::Random::Range(1, 5));
        const int base = engine::Random::Range(0, 2);
        glm::ivec2 rise(0, 0);
        switch (shape) {
            case ShapeType::StairNorth: rise = {0, 1}; break;
            case ShapeType::StairSouth: rise = {0, -1}; break;
            case ShapeType::StairEast: rise = {1, 0}; break;
            default: rise = {-1, 0}; break;
        }
        for (int j = 0; j < steps; ++j) {
            if (InGrid(m, x, z)) {
                SetTile(m, x, z, TileType::Floor, base + j, shape);
                if (InGrid(m, x + rise.x, z + rise.y)) {
                    SetTile(m, x + rise.x, z + rise.y, TileType::Floor, base + j + 1, ShapeType::Flat);
                }
            }
            x += rise.x;
            z += rise.y;
        }
    }

    PlaceCornerPillars(m);
    return data;
}

void PoolMapGenerator::GenerateMazePool() {
    BuildIfBuilderSet(GenerateMazePoolData());
}

std::shared_ptr<PoolMapData> PoolMapGenerator::GenerateMazePoolData() {
    if (!RecipeSizeSupported("GenerateMazePoolData")) return nullptr;
    engine::Random::InitState(seed);
    const int mazeWidth = width % 2 != 0 ? width : width - 1;
    const int mazeHeight = height % 2 != 0 ? height : height - 1;
    std::shared_ptr<PoolMapData> data = CreateEmptyMap("MazePool", mazeWidth, mazeHeight, cellSize, seed);
    FillWalls(*data);
    CarveMaze(*data, 1, 1);
    BuildWaterFromMaze(*data);
    return data;
}

void PoolMapGenerator::FillFloor(PoolMapData& data) {
    std::fill(data.tileMap.begin(), data.tileMap.end(), kTileFloor);
    std::fill(data.levelMap.begin(), data.levelMap.end(), 0);
    std::fill(data.shapeMap.begin(), data.shapeMap.end(), kShapeFlat);
    std::fill(data.edgeMap.begin(), data.edgeMap.end(), 0);
}

void PoolMapGenerator::FillWalls(PoolMapData& data) {
    std::fill(data.tileMap.begin(), data.tileMap.end(), kTileWall);
    std::fill(data.levelMap.begin(), data.levelMap.end(), 0);
    std::fill(data.shapeMap.begin(), data.shapeMap.end(), kShapeFlat);
    std::fill(data.edgeMap.begin(), data.edgeMap.end(), 0);
}

// Pool cells outside the grid are skipped like the ring's, so a pool given
// partly off the map cannot write past the grids.
void PoolMapGenerator::CreateCentralPool(PoolMapData& data, int minX, int minZ, int maxX, int maxZ, int waterLevel) {
    for (int x = minX; x <= maxX; ++x) {
        for (int z = minZ; z <= maxZ; ++z) {
            if (InGrid(data, x, z)) data.tileMap[Index(data, x, z)] = kTilePoolFloor;
        }
    }
    WaterAreaData area;
    area.minCell = glm::ivec2(minX, minZ);
    area.maxCell = glm::ivec2(maxX, maxZ);
    area.waterLevel = waterLevel;
    area.waterHeight = 3.0f;
    data.waterAreas.push_back(area);

    const auto addRail = [&](int x, int z, EdgeFlags side) {
        if (InGrid(data, x, z)) data.edgeMap[Index(data, x, z)] |= static_cast<int>(side);
    };
    for (int x = minX - 1; x <= maxX + 1; ++x) {
        addRail(x, minZ - 1, EdgeFlags::South);
        addRail(x, maxZ + 1, EdgeFlags::North);
    }
    for (int z = minZ - 1; z <= maxZ + 1; ++z) {
        addRail(minX - 1, z, EdgeFlags::East);
        addRail(maxX + 1, z, EdgeFlags::West);
    }
}

void PoolMapGenerator::PlaceCornerPillars(PoolMapData& data) {
    PlacePillarAt(data, 2, 2);
    PlacePillarAt(data, data.width - 3, 2);
    PlacePillarAt(data, 2, data.height - 3);
    PlacePillarAt(data, data.width - 3, data.height - 3);
}

void PoolMapGenerator::PlaceSimpleStairs(PoolMapData& data) {
    const int zc = data.height / 2;
    for (int z = zc - 1; z <= zc + 1; ++z) SetTile(data, 2, z, TileType::Floor, 0, ShapeType::StairEast);
}

// Bounds-checked, so that a pillar asked for off the grid is dropped rather
// than written past it.
void PoolMapGenerator::PlacePillarAt(PoolMapData& data, int x, int z) {
    if (InGrid(data, x, z)) data.tileMap[Index(data, x, z)] = kTilePillar;
}

void PoolMapGenerator::PlaceComplexPillars(PoolMapData& data, int poolMinX, int poolMinZ, int poolMaxX,
                                           int poolMaxZ) {
    const int w = data.width;
    const int h = data.height;
    const auto pillar = [&](int x, int z) { SetTile(data, x, z, TileType::Pillar, 0, ShapeType::Flat); };
    pillar(2, 2);
    pillar(w - 3, 2);
    pillar(2, h - 3);
    pillar(w - 3, h - 3);
    const int x0 = poolMinX - 2;
    const int z0 = poolMinZ - 2;
    const int x1 = poolMaxX + 2;
    const int z1 = poolMaxZ + 2;
    if (x0 > 0 && z0 > 0) pillar(x0, z0);
    if (x1 < w - 1 && z0 > 0) pillar(x1, z0);
    if (x0 > 0 && z1 < h - 1) pillar(x0, z1);
    if (x1 < w - 1 && z1 < h - 1) pillar(x1, z1);
}

void PoolMapGenerator::CarveMaze(PoolMapData& data, int startX, int startZ) {
    SetPoolFloor(data, startX, startZ);
    std::vector<glm::ivec2> stack{glm::ivec2(startX, startZ)};
    while (!stack.empty()) {
        const glm::ivec2 current = stack.back();
        glm::ivec2 steps[4] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};
        Shuffle(steps);
        bool carved = false;
        for (const glm::ivec2& step : steps) {
            const glm::ivec2 next = current + step;
            if (next.x < 1 || next.x >= data.width - 1 || next.y < 1 || next.y >= data.height - 1) continue;
            if (data.tileMap[Index(data, next.x, next.y)] != kTileWall) continue;
            SetPoolFloor(data, (current.x + next.x) / 2, (current.y + next.y) / 2);
            SetPoolFloor(data, next.x, next.y);
            stack.push_back(next);
            carved = true;
            break;
        }
        if (!carved) stack.pop_back();
    }
}

void PoolMapGenerator::SetPoolFloor(PoolMapData& data, int x, int z) {
    if (!InGrid(data, x, z)) return;
    const int i = Index(data, x, z);
    data.tileMap[i] = kTilePoolFloor;
    data.levelMap[i] = 0;
    data.shapeMap[i] = kShapeFlat;
    data.edgeMap[i] = 0;
}

void PoolMapGenerator::WidenMazePaths(PoolMapData& data, int radius) {
    const int w = data.width;
    const int h = data.height;
    std::vector<char> marked(data.tileMap.size(), 0);
    for (int x = 0; x < w; ++x) {
        for (int z = 0; z < h; ++z) {
            if (data.tileMap[Index(data, x, z)] != kTilePoolFloor) continue;
            marked[Index(data, x, z)] = 1;
            for (int j = 1; j <= radius; ++j) {
                if (x - j >= 1) marked[Index(data, x - j, z)] = 1;
                if (x + j <= w - 2) marked[Index(data, x + j, z)] = 1;
                if (z - j >= 1) marked[Index(data, x, z - j)] = 1;
                if (z + j <= h - 2) marked[Index(data, x, z + j)] = 1;
            }
        }
    }
    for (int x = 0; x < w; ++x) {
        for (int z = 0; z < h; ++z) {
            if (marked[Index(data, x, z)]) SetPoolFloor(data, x, z);
        }
    }
}

void PoolMapGenerator::WidenMazePathsCross(PoolMapData& data) {
    WidenMazePaths(data, 1);
}

// Works on the last main map; without one, or for a cell off its grid, it
// reports the fault instead of writing past the grid.
void PoolMapGenerator::AddHole(int x, int y, EdgeFlags dir) {
    if (!map || !InGrid(*map, x, y) || map->holeMap.size() != map->tileMap.size()) {
        engine::Debug::LogError(fmt::format("AddHole: no main map holds the cell {}", CellText(glm::ivec2(x, y))));
        return;
    }
    map->holeMap[Index(*map, x, y)] |= static_cast<int>(dir);
    const glm::ivec2 next = glm::ivec2(x, y) + DirectionToOffset(dir);
    if (InGrid(*map, next.x, next.y)) map->holeMap[Index(*map, next.x, next.y)] |= static_cast<int>(Opposite(dir));
}

glm::ivec2 PoolMapGenerator::DirectionToOffset(EdgeFlags dir) {
    switch (dir) {
        case EdgeFlags::North: return {0, 1};
        case EdgeFlags::South: return {0, -1};
        case EdgeFlags::East: return {1, 0};
        case EdgeFlags::West: return {-1, 0};
        default: return {0, 0};
    }
}

EdgeFlags PoolMapGenerator::Opposite(EdgeFlags dir) {
    switch (dir) {
        case EdgeFlags::North: return EdgeFlags::South;
        case EdgeFlags::South: return EdgeFlags::North;
        case EdgeFlags::East: return EdgeFlags::West;
        case EdgeFlags::West: return EdgeFlags::East;
        default: return EdgeFlags::None;
    }
}
