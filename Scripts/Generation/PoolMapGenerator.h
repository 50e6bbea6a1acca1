#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Scripts/Building/PoolMapBuilder.h"
#include "Scripts/Generation/PropPlacement.h"
#include "Scripts/Generation/SeededDraws.h"
#include "Scripts/MapModel/BSPNode.h"
#include "Scripts/MapModel/PoolMapData.h"
#include "engine/core/CommandTable.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The design-time generator of pool maps. Its commands make the seeded main
// map or one of five small test maps and hand the result to the scene's
// builder; the passes of the main map live in their own files and are run
// here in a fixed order, each handed the seeded draws it takes. At run time
// it only holds the stage number and the builder for the stage load.
class PoolMapGenerator : public engine::Behaviour<PoolMapGenerator> {
public:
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
    // Next leaf number; it keeps growing across generations.
    int currentNodeNo = 0;

    // --- Editor commands ---
    // Each command text with the operation it runs, in menu order.
    static const engine::CommandTable<PoolMapGenerator>& Commands();
    // Runs the command with exactly this text; false for an unknown text.
    bool RunCommand(const std::string& text) { return Commands().Run(*this, text); }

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

    // The template counts and caps of the prop settings, as the prop passes take them.
    PropPlacement::Settings PropSettings() const;

    // Places one wall-hole object from `holePrefab` at the top level of the
    // scene, its forward axis along dir; no clear of the map removes it.
    void CreateWallHole(glm::vec3 pos, glm::vec3 dir);

    // Registers the editor drawing of the level map.
    void Awake() override;

private:
    friend class PoolMapGeneratorTestAccess;

    engine::Ref<engine::GameObject> holePrefab;
    engine::Ref<engine::Object> holeMaterial;
    std::shared_ptr<BSPNode> debugRootNode;
    std::optional<SeededDraws> rng;

    // --- Map factory and seeded draws ---
    std::shared_ptr<PoolMapData> CreateEmptyMap(const std::string& mapName, int mapWidth, int mapHeight,
                                                int mapCellSize, int mapSeed) const;
    SeededDraws& Rng();

    // --- Settings a command checks first ---
    // False, with an error naming operation, for a cellSize no reader takes.
    bool CellSizeSupported(const std::string& operation) const;
    bool RecipeSizeSupported(const std::string& recipe) const;
    void BuildIfBuilderSet(const std::shared_ptr<PoolMapData>& data);

    // --- Editor drawing ---
    void OnDrawGizmos();
    void DrawLevelMap();
    void DebugDrawSplit(const std::shared_ptr<BSPNode>& node, int depth);
    void DrawRoomLabels();
};
