#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Scripts/Building/PoolMapBuilder.h"
#include "Scripts/Generation/BfsResult.h"
#include "Scripts/Generation/SeededRandom.h"
#include "Scripts/MapModel/BSPNode.h"
#include "Scripts/MapModel/Direction.h"
#include "Scripts/MapModel/EdgeFlags.h"
#include "Scripts/MapModel/EdgeSpan.h"
#include "Scripts/MapModel/PoolMapData.h"
#include "Scripts/MapModel/RoomType.h"
#include "Scripts/MapModel/ShapeType.h"
#include "Scripts/MapModel/TileType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/RectInt.h"

// The design-time generator of pool maps. Its commands make the seeded main
// map (partition into rooms and corridors, room types, floor levels, large
// pools with loop slides, islands and spiral stairs, finished grids, props,
// start and goal) or one of five small test maps, and hand the result to the
// scene's builder. At run time it only holds the stage number and the builder
// for the stage load.
class PoolMapGenerator : public engine::Behaviour<PoolMapGenerator> {
public:
    using Command = void (PoolMapGenerator::*)();
    using NodeList = std::vector<std::shared_ptr<BSPNode>>;
    // Leaf -> the leaves whose partitions share an edge with it, in list order.
    using NodeGraph = std::unordered_map<const BSPNode*, NodeList>;
    using CellParents = std::unordered_map<glm::ivec2, glm::ivec2, BfsResult::CellHash>;

    // --- Stage Settings ---
    int stageNo = 1;
    // --- Map Size ---
    int width = 20;
    int height = 20;
    int cellSize = 4;
    int seed = 12345;
    // --- Output ---
    engine::Ref<PoolMapBuilder> builder;
    // --- Debug BSP ---
    bool showDebugSplit = true;
    bool showLeafRooms = true;
    float debugHeightStep = 0.2f;  // the editor keeps it within 0.05 .. 1
    float debugLineHeight = 0.05f;
    float debugColorStrength = 0.2f;
    // The last main map; commands that clear the scene keep it.
    std::shared_ptr<PoolMapData> map;

private:
    engine::Ref<engine::GameObject> holePrefab;
    engine::Ref<engine::Object> holeMaterial;

public:
    std::vector<engine::Ref<engine::GameObject>> floatRingPrefabs;
    int maxFloatRings = 20;
    // --- Ball Props ---
    std::vector<engine::Ref<engine::GameObject>> ballPrefabs;
    int maxBalls = 30;
    std::vector<engine::Ref<engine::GameObject>> museumStandPrefabs;
    std::vector<engine::Ref<engine::GameObject>> museumItemPrefabs;
    std::vector<engine::Ref<engine::GameObject>> museumPaintingPrefabs;
    int maxMuseumStands = 20;
    int maxMuseumPaints = 20;
    // --- Sculpture Props ---
    std::vector<engine::Ref<engine::GameObject>> sculpturePrefabs;
    int maxSculptures = 3;
    float sculptureScale = 1.5f;

private:
    std::shared_ptr<BSPNode> debugRootNode;

public:
    // Next leaf number; it keeps growing across generations.
    int currentNodeNo = 0;

private:
    std::optional<SeededRandom> rng;

public:
    // --- Editor commands ---
    // Each command text with the operation it runs, in menu order.
    static const std::vector<std::pair<std::string, Command>>& Commands();
    // Runs the command with exactly this text; false for an unknown text.
    bool RunCommand(const std::string& text);

    // Forgets the builder's map and destroys every built object at once.
    void ClearCurrentMap();
    // Clears, then builds the given map (a null map leaves the builder's error).
    void BuildFromMapData(std::shared_ptr<PoolMapData> data);

    // "Generate Main Map (Clear + Build)": clear, generate, build (null included).
    void GenerateMainMap_Debug();
    // The main map from the settings, also kept in `map`; null after a failure.
    std::shared_ptr<PoolMapData> GenerateMainMap();

    // The five test maps. The commands build on top of the current scene;
    // the data methods only return the map (null when the size is below 8).
    void GenerateSimplePoolRoom();
    void GenerateMazePool();
    std::shared_ptr<PoolMapData> GenerateMazePoolData();
    void GenerateStairRoom();
    void GeneratePoolComplex();
    std::shared_ptr<PoolMapData> GeneratePoolComplexData();
    void GenerateRandomStairsAndPoolsWithRails();
    std::shared_ptr<PoolMapData> GenerateRandomStairsAndPoolsWithRailsData();

    // Floor levels 0..3 per leaf: hops to the nearest Pool leaf plus a
    // distance term, rescaled when the highest level reaches 4.
    void AssignLevelsByGraph(const NodeList& nodes);

    // Flat floor of a normal room whose eight neighbours are flat floor on
    // the same level: where a start or goal may lie (checked before a stage
    // document is saved).
    static bool IsSafeStartGoalCell(const PoolMapData& data, int x, int z);

    // Places one wall-hole object from `holePrefab` at the top level of the
    // scene, its forward axis along dir; no clear of the map removes it.
    void CreateWallHole(glm::vec3 pos, glm::vec3 dir);

    // Registers the editor drawing of the level map.
    void Awake() override;

private:
    friend class PoolMapGeneratorTestAccess;
    friend class PoolMapGeneratorPeripheryAccess;

    // --- Map factory and seeded draws ---
    std::shared_ptr<PoolMapData> CreateEmptyMap(const std::string& mapName, int mapWidth, int mapHeight,
                                                int mapCellSize, int mapSeed) const;
    SeededRandom& Rng();
    float Rand01();
    int RandInt(int minInclusive, int maxExclusive);
    float RandRange(float minInclusive, float maxInclusive);
    bool RandBool();
    void Shuffle(std::span<glm::ivec2> cells);
    // Null or empty: the type's default value, with no draw.
    template <class T>
    T RandElement(const std::vector<T>* list) {
        if (!list || list->empty()) return T{};
        return (*list)[RandInt(0, static_cast<int>(list->size()))];
    }

    // --- Partition layout ---
    std::shared_ptr<BSPNode> GenerateRoomsAndCorridors(PoolMapData& data);
    static void ClearToEmpty(PoolMapData& data);
    void Split(BSPNode& node, int depth);
    void CreateRooms(BSPNode& node, PoolMapData& data);
    void ConnectRooms(BSPNode& node, PoolMapData& data);
    void CreateCorridor(PoolMapData& data, glm::ivec2 a, glm::ivec2 b);
    static void CarveHorizontal(PoolMapData& data, int x1, int x2, int z, int stripWidth);
    static void CarveVertical(PoolMapData& data, int z1, int z2, int x, int stripWidth);
    static glm::ivec2 GetRoomCenter(const BSPNode& node);
    static void SetTile(PoolMapData& data, int x, int z, TileType tileType, int level, ShapeType shape);

    // --- Room types and floor levels ---
    void AssignRoomTypes(const std::shared_ptr<BSPNode>& node);
    // The type a leaf with this partition gets for its one draw.
    RoomType ChooseRoomType(const engine::RectInt& rect, float draw) const;
    static void AddAllNode(const std::shared_ptr<BSPNode>& node, PoolMapData& data);
    bool ShouldForceLargePool() const;
    static void EnsureAtLeastOneLargePool(const NodeList& nodes);
    static void ApplyRoomTypesToMap(PoolMapData& data, const std::shared_ptr<BSPNode>& node);
    static void ApplyRoomTypeToCells(PoolMapData& data, const BSPNode& room, RoomType type);
    static NodeGraph BuildGraph(const NodeList& nodes);
    static bool IsAdjacent(const BSPNode& a, const BSPNode& b);
    bool ShouldAllowLargePool() const;
    float GetLargePoolChance() const;
    static bool IsLeaf(const BSPNode& node);
    void ForceLargePool(const std::shared_ptr<BSPNode>& root);
    static void CollectLeaves(const std::shared_ptr<BSPNode>& node, NodeList& leaves);
    std::shared_ptr<BSPNode> FindCenterNode(const NodeList& nodes) const;
    static void AssignLevels(const std::shared_ptr<BSPNode>& node, int level);

    // --- Large-pool slides, islands and spiral stairs ---
    void CreateLargePoolSlides(PoolMapData& data);
    void CreateSlideInPool(const BSPNode& pool, PoolMapData& data);
    static engine::RectInt GetLargePoolArea(const BSPNode& node);
    SlideData CreateLoopRampSlide(glm::vec3 start, glm::vec3 forward, float radius, float totalDrop, float turns,
                                  int segments, float entryLength, float exitLength, float side);
    static void CreateIslandsFromSlides(PoolMapData& data);
    static void CreateSpiralStairsFromIslands(PoolMapData& data);
    static WaterAreaData* FindWaterAreaForPool(const BSPNode& pool, PoolMapData& data);

    // --- Grid finishing ---
    static void ApplyRoomTiles(const std::shared_ptr<BSPNode>& node, PoolMapData& data);
    static void FillIsolatedZeroCells(PoolMapData& data);
    static int GetNeighborLevel(int x, int z, const PoolMapData& data);
    static void FixAdjacentPoolLevelMismatchWithStairs(PoolMapData& data);
    static ShapeType GetStairShapeByDirection(int dx, int dz, int diff);
    static void BuildWaterFromMaze(PoolMapData& data);
    static void BuildOuterWalls(PoolMapData& data);
    static void PlaceStairsFromNodes(PoolMapData& data);
    static void TryMakeStair(PoolMapData& data, int x, int z, int dx, int dz, ShapeType shape1X, ShapeType shape2X);
    static ShapeType GetReversedShape(ShapeType shape);
    static void PlacePillars(PoolMapData& data);
    static void PlaceGridPillars(PoolMapData& data, int spacing);
    static void FillEmptyWithWalls(PoolMapData& data);
    static void FillEmptyWithFloor(PoolMapData& data);
    static void BuildWaterAreas(PoolMapData& data);

    // --- Props ---
    void PlaceMuseumObjects(const std::shared_ptr<BSPNode>& node, PoolMapData& data);
    void PlaceMuseumInRoom(const BSPNode& node, PoolMapData& data);
    glm::ivec2 GetRandomFloorCellInRoom(const BSPNode& node, const PoolMapData& data);
    static bool IsFarEnough(glm::ivec2 cell, const std::vector<glm::ivec2>& used);
    static bool IsGoodMuseumCell(const PoolMapData& data, int x, int y);
    void PlaceSculptures(PoolMapData& data);
    static float GetWaterSurfaceY(const PoolMapData& data, int x, int z);
    glm::quat RandYRotation();
    void PlaceFloatRings(PoolMapData& data);
    static bool IsSurroundedByPoolFloor(const PoolMapData& data, int x, int z);
    static void CreateCeilingDividers(PoolMapData& data);
    static void CheckCeilingDivider(PoolMapData& data, int x, int z, int nx, int nz, Direction dir);

    // --- Fitting to the finished hall ---
    // Panels where neighbouring ceilings differ and nothing closes the step.
    static void CloseCeilingSteps(PoolMapData& data);
    // Large-pool slides, islands and stairs remade to fit the hall.
    static void FitLargePoolSlides(PoolMapData& data);
    // A stair out of the water wherever a ride ends in water with none.
    static void AddPoolExits(PoolMapData& data);
    void PlaceBalls(PoolMapData& data);

    // --- Start and goal search ---
    static void SetStartAndGoal(PoolMapData& data);
    static std::vector<glm::ivec2> CollectSafeStartGoalCells(const PoolMapData& data);
    static bool IsFlatNormalFloor(const PoolMapData& data, int x, int z);
    static BfsResult FindReachableCellsWithPath(const PoolMapData& data, glm::ivec2 start);
    static bool IsWalkableForPath(const PoolMapData& data, int x, int z);
    static bool IsStairShape(ShapeType shape);
    static std::vector<glm::ivec2> RestorePath(glm::ivec2 start, glm::ivec2 goal, const CellParents& parent);
    static glm::ivec2 ClampCell(glm::ivec2 cell, const PoolMapData& data);
    static std::vector<glm::ivec2> GetWalkableCells(const PoolMapData& data);
    static glm::ivec2 FindFarthestCell(glm::ivec2 from, const std::vector<glm::ivec2>& cells);
    static int ManhattanDistance(glm::ivec2 a, glm::ivec2 b);

    // --- Test-map recipes ---
    bool RecipeSizeSupported(const std::string& recipe) const;
    // False, with an error naming operation, for a cellSize no reader takes.
    bool CellSizeSupported(const std::string& operation) const;
    void BuildIfBuilderSet(const std::shared_ptr<PoolMapData>& data);
    static void FillFloor(PoolMapData& data);
    static void FillWalls(PoolMapData& data);
    static void CreateCentralPool(PoolMapData& data, int minX, int minZ, int maxX, int maxZ, int waterLevel);
    static void PlaceCornerPillars(PoolMapData& data);
    static void PlaceSimpleStairs(PoolMapData& data);
    static void PlacePillarAt(PoolMapData& data, int x, int z);
    static void PlaceComplexPillars(PoolMapData& data, int poolMinX, int poolMinZ, int poolMaxX, int poolMaxZ);
    void CarveMaze(PoolMapData& data, int startX, int startZ);
    static void SetPoolFloor(PoolMapData& data, int x, int z);
    static void WidenMazePaths(PoolMapData& data, int radius);
    static void WidenMazePathsCross(PoolMapData& data);
    void AddHole(int x, int y, EdgeFlags dir);
    static glm::ivec2 DirectionToOffset(EdgeFlags dir);
    static EdgeFlags Opposite(EdgeFlags dir);

    // --- Slides between rooms of neighbouring levels (no current flow) ---
    void CreateSliders(const std::shared_ptr<BSPNode>& node, PoolMapData& data);
    void CreateSliderInRoom(const BSPNode& node, PoolMapData& data);
    static glm::ivec2 GetEdgeCell(const engine::RectInt& room, glm::vec2 dir);
    SlideData GenerateSlideData(glm::vec3 start, glm::vec3 end);

    // --- Further slide shapes, pool clamp and island variants (no current flow) ---
    static SlideData CreateSimpleSlide(glm::vec3 start, glm::vec3 end);
    static SlideData CreateArcSlide(glm::vec3 start, glm::vec3 end, float side);
    static SlideData CreateWideCurveSlide(glm::vec3 start, glm::vec3 end, float curveSign);
    static SlideData CreateSpiralPoolSlide(glm::vec3 start, glm::vec3 end);
    static SlideData CreateHelixSlide(glm::vec3 start, glm::vec3 end, float radius, int turns, int segmentsPerTurn,
                                      float entryLength, float exitLength, float side);
    static SlideData CreateDropSlide(glm::vec3 start, glm::vec3 forward, float entryStraightDistance,
                                     float dropHeight, float dropForwardDistance, float straightDistance,
                                     int entrySegments, int dropSegments, int straightSegments);
    static SlideData CreateSpiralSlide(glm::vec3 start, float radius, float height, int turns, int segmentsPerTurn);
    static glm::vec3 ClampSlideEndToPool(glm::vec3 pos, const BSPNode& pool, const PoolMapData& data);
    static glm::vec3 GetRoomCenterWorld(const BSPNode& node, const PoolMapData& data);
    static void CreateIslandsFromPools(PoolMapData& data);
    static void CreateIslandAreas(PoolMapData& data);
    static void CreateIslandArea(const BSPNode& pool, PoolMapData& data);

    // --- Tunnel slides through shared walls (no current flow) ---
    void CreateTunnelSlidesAdvanced(PoolMapData& data);
    static glm::vec2 GetDirection(const BSPNode& center, const BSPNode& other);
    void CreateSlideBetweenRooms(const BSPNode& a, const BSPNode& tunnel, const BSPNode& b, PoolMapData& data);
    static float GetSharedLength(const BSPNode& a, const BSPNode& b);
    static int GetSlideCount(float width);
    std::vector<glm::vec3> GetWallPoints(const BSPNode& a, const BSPNode& b, int count, float y) const;
    static std::optional<EdgeSpan> GetSharedEdge(const BSPNode& a, const BSPNode& b);
    static std::vector<glm::vec3> GetSlideEntryPoints(const EdgeSpan& span, int count, float y, int cellSize);
    static SlideData CreateAdvancedSlide(glm::vec3 entryPoint, glm::vec3 entryInner, glm::vec3 exitInner,
                                         glm::vec3 exitPoint);
    static std::vector<glm::vec3> GenerateStraightLine(glm::vec3 start, glm::vec3 dir, float length, float step);
    static std::vector<glm::vec3> GenerateSpiral(glm::vec3 start, int count, float radius, float heightStep,
                                                 float angleStep);

    // --- Editor drawing ---
    void OnDrawGizmos();
    void DrawLevelMap();
    void DebugDrawSplit(const std::shared_ptr<BSPNode>& node, int depth);
    void DrawRoomLabels();

    // --- Log dumps of the partition tree ---
    static void PrintBSPNodeInfo(const std::shared_ptr<BSPNode>& node);
    static void PrintRoomTypes(const std::shared_ptr<BSPNode>& node);
};
