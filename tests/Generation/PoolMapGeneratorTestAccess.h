/*
 * Forwards calls to single passes of the map generator and adds no logic of its own, so that a
 * test can run one step without the rest of the generation. Access rests on PoolMapGenerator
 * naming this class as a friend; friendship is not inherited, so a fixture derived from this class
 * gains nothing and a further private pass needs its own forwarder here. Passes that belong to a
 * generator object go through g, the static ones need no generator. Maps and nodes are handed in
 * by the test, which must prepare in them whatever the pass expects to find.
 */
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Scripts/Generation/PoolMapGenerator.h"

// Opens the generator's private passes to the tests that check them on small
// hand-made maps.
class PoolMapGeneratorTestAccess {
public:
    // Keeps a reference, not a copy: the generator must outlive this object, and whatever a pass
    // changes in it stays changed for the calls that follow.
    explicit PoolMapGeneratorTestAccess(PoolMapGenerator& generator) : g(generator) {}

    // Seeded draws.
    void Reseed(int seed) { g.rng.emplace(seed); }
    // Looks at the optional without filling it, so a test can tell whether a random source exists
    // yet. Reseed leaves it filled and replaces any earlier one, so the same seed starts the same
    // sequence again.
    bool HasRng() const { return g.rng.has_value(); }
    float Rand01() { return g.Rand01(); }
    // Returns the double itself, where Rand01 returns a float: two draws that differ here can
    // round to the same value there.
    double NextUnitDraw() { return g.Rng().NextDouble(); }
    int RandInt(int a, int b) { return g.RandInt(a, b); }
    float RandRange(float a, float b) { return g.RandRange(a, b); }
    bool RandBool() { return g.RandBool(); }
    // Works in the caller's storage, since a span owns nothing. A test that compares against the
    // old order has to copy the cells first.
    void Shuffle(std::span<glm::ivec2> cells) { g.Shuffle(cells); }
    // The list goes in by pointer and the element comes back by value, so assigning to the result
    // leaves the list as it was.
    template <class T>
    T RandElement(const std::vector<T>* list) { return g.RandElement(list); }

    // The defaults are set here: a test that leaves out cs and seed passes 4 and 0, whatever the
    // generator's own declaration says.
    std::shared_ptr<PoolMapData> CreateEmptyMap(const std::string& name, int w, int h, int cs = 4, int seed = 0) {
        return g.CreateEmptyMap(name, w, h, cs, seed);
    }
    // Hands out a further owner of the tree, so the nodes stay alive in the test even if the
    // generator lets go of its root.
    std::shared_ptr<BSPNode> DebugRoot() const { return g.debugRootNode; }

    // Layout.
    void Split(BSPNode& node, int depth) { g.Split(node, depth); }
    void CreateRooms(BSPNode& node, PoolMapData& m) { g.CreateRooms(node, m); }
    void ConnectRooms(BSPNode& node, PoolMapData& m) { g.ConnectRooms(node, m); }
    void CreateCorridor(PoolMapData& m, glm::ivec2 a, glm::ivec2 b) { g.CreateCorridor(m, a, b); }
    static glm::ivec2 GetRoomCenter(const BSPNode& node) { return PoolMapGenerator::GetRoomCenter(node); }
    // x and z are both ints, so swapping them compiles without complaint and writes to another
    // cell on a map that is not symmetric.
    static void SetTile(PoolMapData& m, int x, int z, TileType t, int level, ShapeType s) {
        PoolMapGenerator::SetTile(m, x, z, t, level, s);
    }

    // Room types and levels.
    RoomType ChooseRoomType(const engine::RectInt& rect, float draw) const { return g.ChooseRoomType(rect, draw); }
    void AssignRoomTypes(const std::shared_ptr<BSPNode>& node) { g.AssignRoomTypes(node); }
    static void AddAllNode(const std::shared_ptr<BSPNode>& node, PoolMapData& m) { PoolMapGenerator::AddAllNode(node, m); }
    // The list is const and nothing is returned, so a test finds the effect in the nodes the list
    // points to.
    static void EnsureAtLeastOneLargePool(const PoolMapGenerator::NodeList& nodes) {
        PoolMapGenerator::EnsureAtLeastOneLargePool(nodes);
    }
    static void ApplyRoomTypesToMap(PoolMapData& m, const std::shared_ptr<BSPNode>& node) {
        PoolMapGenerator::ApplyRoomTypesToMap(m, node);
    }
    static PoolMapGenerator::NodeGraph BuildGraph(const PoolMapGenerator::NodeList& nodes) {
        return PoolMapGenerator::BuildGraph(nodes);
    }
    static bool IsAdjacent(const BSPNode& a, const BSPNode& b) { return PoolMapGenerator::IsAdjacent(a, b); }
    // This and the two queries below take no map or node, so a test cannot steer the answer
    // through an argument.
    bool ShouldAllowLargePool() const { return g.ShouldAllowLargePool(); }
    float GetLargePoolChance() const { return g.GetLargePoolChance(); }
    bool ShouldForceLargePool() const { return g.ShouldForceLargePool(); }
    // Starts from the root of a tree and needs the generator, whereas EnsureAtLeastOneLargePool
    // works on a flat list without one.
    void ForceLargePool(const std::shared_ptr<BSPNode>& root) { g.ForceLargePool(root); }
    // The leaves come back through the second argument. Pass an empty list, so that it holds
    // nothing but the leaves of this node afterwards.
    static void CollectLeaves(const std::shared_ptr<BSPNode>& node, PoolMapGenerator::NodeList& leaves) {
        PoolMapGenerator::CollectLeaves(node, leaves);
    }
    std::shared_ptr<BSPNode> FindCenterNode(const PoolMapGenerator::NodeList& nodes) const { return g.FindCenterNode(nodes); }
    // The const covers the pointer, not the node behind it, which the pass can still change.
    static void AssignLevels(const std::shared_ptr<BSPNode>& node, int level) { PoolMapGenerator::AssignLevels(node, level); }

    // Large pools.
    void CreateLargePoolSlides(PoolMapData& m) { g.CreateLargePoolSlides(m); }
    static engine::RectInt GetLargePoolArea(const BSPNode& node) { return PoolMapGenerator::GetLargePoolArea(node); }
    // No map is passed, so the slide is only returned and the test inspects it directly. Six of
    // the arguments are plain floats and would trade places unnoticed, so keep their order the
    // same as in the generator.
    SlideData CreateLoopRampSlide(glm::vec3 start, glm::vec3 forward, float radius, float drop, float turns,
                                  int segments, float entry, float exit, float side) {
        return g.CreateLoopRampSlide(start, forward, radius, drop, turns, segments, entry, exit, side);
    }
    static void CreateIslandsFromSlides(PoolMapData& m) { PoolMapGenerator::CreateIslandsFromSlides(m); }
    static void CreateSpiralStairsFromIslands(PoolMapData& m) { PoolMapGenerator::CreateSpiralStairsFromIslands(m); }
    static WaterAreaData* FindWaterAreaForPool(const BSPNode& pool, PoolMapData& m) {
        return PoolMapGenerator::FindWaterAreaForPool(pool, m);
    }

    // Grid finishing.
    static void ApplyRoomTiles(const std::shared_ptr<BSPNode>& node, PoolMapData& m) { PoolMapGenerator::ApplyRoomTiles(node, m); }
    static void FillIsolatedZeroCells(PoolMapData& m) { PoolMapGenerator::FillIsolatedZeroCells(m); }
    static int GetNeighborLevel(int x, int z, const PoolMapData& m) { return PoolMapGenerator::GetNeighborLevel(x, z, m); }
    static void FixAdjacentPoolLevelMismatchWithStairs(PoolMapData& m) {
        PoolMapGenerator::FixAdjacentPoolLevelMismatchWithStairs(m);
    }
    // Depends on three ints and no map, so a test can go through directions and height differences
    // in a plain table.
    static ShapeType GetStairShapeByDirection(int dx, int dz, int diff) {
        return PoolMapGenerator::GetStairShapeByDirection(dx, dz, diff);
    }
    static void BuildWaterFromMaze(PoolMapData& m) { PoolMapGenerator::BuildWaterFromMaze(m); }
    static void BuildOuterWalls(PoolMapData& m) { PoolMapGenerator::BuildOuterWalls(m); }
    static void PlaceStairsFromNodes(PoolMapData& m) { PoolMapGenerator::PlaceStairsFromNodes(m); }
    // The four ints are a cell followed by a step, and the two shapes have the same type; a mix-up
    // within either group still compiles.
    static void TryMakeStair(PoolMapData& m, int x, int z, int dx, int dz, ShapeType s1, ShapeType s2) {
        PoolMapGenerator::TryMakeStair(m, x, z, dx, dz, s1, s2);
    }
    static ShapeType GetReversedShape(ShapeType s) { return PoolMapGenerator::GetReversedShape(s); }
    static void PlacePillars(PoolMapData& m) { PoolMapGenerator::PlacePillars(m); }
    static void PlaceGridPillars(PoolMapData& m, int spacing) { PoolMapGenerator::PlaceGridPillars(m, spacing); }
    static void FillEmptyWithWalls(PoolMapData& m) { PoolMapGenerator::FillEmptyWithWalls(m); }
    static void FillEmptyWithFloor(PoolMapData& m) { PoolMapGenerator::FillEmptyWithFloor(m); }
    static void BuildWaterAreas(PoolMapData& m) { PoolMapGenerator::BuildWaterAreas(m); }

    // Props.
    void PlaceMuseumObjects(const std::shared_ptr<BSPNode>& node, PoolMapData& m) { g.PlaceMuseumObjects(node, m); }
    void PlaceMuseumInRoom(const BSPNode& node, PoolMapData& m) { g.PlaceMuseumInRoom(node, m); }
    // The map is const, so the chosen cell is not marked in it. A caller that needs distinct cells
    // has to remember them itself, as IsFarEnough expects with its used list.
    glm::ivec2 GetRandomFloorCellInRoom(const BSPNode& node, const PoolMapData& m) {
        return g.GetRandomFloorCellInRoom(node, m);
    }
    static bool IsFarEnough(glm::ivec2 c, const std::vector<glm::ivec2>& used) { return PoolMapGenerator::IsFarEnough(c, used); }
    static bool IsGoodMuseumCell(const PoolMapData& m, int x, int y) { return PoolMapGenerator::IsGoodMuseumCell(m, x, y); }
    void PlaceSculptures(PoolMapData& m) { g.PlaceSculptures(m); }
    static float GetWaterSurfaceY(const PoolMapData& m, int x, int z) { return PoolMapGenerator::GetWaterSurfaceY(m, x, z); }
    glm::quat RandYRotation() { return g.RandYRotation(); }
    void PlaceFloatRings(PoolMapData& m) { g.PlaceFloatRings(m); }
    static bool IsSurroundedByPoolFloor(const PoolMapData& m, int x, int z) {
        return PoolMapGenerator::IsSurroundedByPoolFloor(m, x, z);
    }
    static void CreateCeilingDividers(PoolMapData& m) { PoolMapGenerator::CreateCeilingDividers(m); }
    static void CheckCeilingDivider(PoolMapData& m, int x, int z, int nx, int nz, Direction dir) {
        PoolMapGenerator::CheckCeilingDivider(m, x, z, nx, nz, dir);
    }
    void PlaceBalls(PoolMapData& m) { g.PlaceBalls(m); }

    // Start and goal.
    static void SetStartAndGoal(PoolMapData& m) { PoolMapGenerator::SetStartAndGoal(m); }

    // Fitting to the finished hall.
    static void CloseCeilingSteps(PoolMapData& m) { PoolMapGenerator::CloseCeilingSteps(m); }
    static void FitLargePoolSlides(PoolMapData& m) { PoolMapGenerator::FitLargePoolSlides(m); }
    static void AddPoolExits(PoolMapData& m) { PoolMapGenerator::AddPoolExits(m); }
    static std::vector<glm::ivec2> CollectSafeStartGoalCells(const PoolMapData& m) {
        return PoolMapGenerator::CollectSafeStartGoalCells(m);
    }
    static bool IsSafeStartGoalCell(const PoolMapData& m, int x, int z) { return PoolMapGenerator::IsSafeStartGoalCell(m, x, z); }
    static bool IsFlatNormalFloor(const PoolMapData& m, int x, int z) { return PoolMapGenerator::IsFlatNormalFloor(m, x, z); }
    // The map is read only; what the search finds is in the returned result alone.
    static BfsResult FindReachableCellsWithPath(const PoolMapData& m, glm::ivec2 start) {
        return PoolMapGenerator::FindReachableCellsWithPath(m, start);
    }
    static bool IsWalkableForPath(const PoolMapData& m, int x, int z) { return PoolMapGenerator::IsWalkableForPath(m, x, z); }
    static bool IsStairShape(ShapeType s) { return PoolMapGenerator::IsStairShape(s); }
    // The parent table is an argument, so a test can write a small one by hand instead of running
    // the search first.
    static std::vector<glm::ivec2> RestorePath(glm::ivec2 s, glm::ivec2 goal, const PoolMapGenerator::CellParents& p) {
        return PoolMapGenerator::RestorePath(s, goal, p);
    }
    static glm::ivec2 ClampCell(glm::ivec2 c, const PoolMapData& m) { return PoolMapGenerator::ClampCell(c, m); }
    static std::vector<glm::ivec2> GetWalkableCells(const PoolMapData& m) { return PoolMapGenerator::GetWalkableCells(m); }
    static glm::ivec2 FindFarthestCell(glm::ivec2 from, const std::vector<glm::ivec2>& cells) {
        return PoolMapGenerator::FindFarthestCell(from, cells);
    }
    static int ManhattanDistance(glm::ivec2 a, glm::ivec2 b) { return PoolMapGenerator::ManhattanDistance(a, b); }

    // Recipes.
    static void CreateCentralPool(PoolMapData& m, int x0, int z0, int x1, int z1, int level) {
        PoolMapGenerator::CreateCentralPool(m, x0, z0, x1, z1, level);
    }
    static void PlacePillarAt(PoolMapData& m, int x, int z) { PoolMapGenerator::PlacePillarAt(m, x, z); }
    void CarveMaze(PoolMapData& m, int x, int z) { g.CarveMaze(m, x, z); }
    static void WidenMazePaths(PoolMapData& m, int radius) { PoolMapGenerator::WidenMazePaths(m, radius); }
    static void WidenMazePathsCross(PoolMapData& m) { PoolMapGenerator::WidenMazePathsCross(m); }
    // Takes no map, unlike its neighbours: the effect lands in what the generator itself holds, so
    // a test has to look for it there.
    void AddHole(int x, int y, EdgeFlags dir) { g.AddHole(x, y, dir); }
    static glm::ivec2 DirectionToOffset(EdgeFlags dir) { return PoolMapGenerator::DirectionToOffset(dir); }
    static EdgeFlags Opposite(EdgeFlags dir) { return PoolMapGenerator::Opposite(dir); }

    // Dumps.
    static void PrintBSPNodeInfo(const std::shared_ptr<BSPNode>& node) { PoolMapGenerator::PrintBSPNodeInfo(node); }
    // Returns nothing, as does PrintBSPNodeInfo, so a test can judge it only by what it prints.
    static void PrintRoomTypes(const std::shared_ptr<BSPNode>& node) { PoolMapGenerator::PrintRoomTypes(node); }

private:
    // A reference cannot be pointed elsewhere, so an access object stays with one generator and
    // copies of it share that generator.
    PoolMapGenerator& g;
};
