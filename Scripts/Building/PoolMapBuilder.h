#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Scripts/MapModel/PoolMapData.h"
#include "Scripts/MapModel/ShapeType.h"
#include "Scripts/MapModel/TileType.h"
#include "engine/core/CommandTable.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Turns a pool map into the scene objects of a pool hall: copies of the
// object templates set on it, placed pass by pass under buildRoot. A build
// runs synchronously inside BuildMapFromData and never clears first; the
// callers clear.
class PoolMapBuilder : public engine::Behaviour<PoolMapBuilder> {
public:
    using Template = engine::Ref<engine::GameObject>;
    using TemplateList = std::vector<Template>;

    // --- Map Data ---
    std::shared_ptr<PoolMapData> mapData;

    // --- Prefabs ---
    Template floorPrefab;
    Template airFloorPrefab;
    Template wallPrefab;
    Template outerWallPrefab;
    Template halfWallPrefab;
    Template pillarPrefab;
    Template poolFloorPrefab;
    Template waterPrefab;
    Template stairNorthPrefab;
    Template stairSouthPrefab;
    Template stairEastPrefab;
    Template stairWestPrefab;
    Template stairNorth2xPrefab;
    Template stairSouth2xPrefab;
    Template stairEast2xPrefab;
    Template stairWest2xPrefab;
    TemplateList spiralStairPrefabs;  // by level span: one level, two levels, ...
    Template railNorthPrefab;
    Template railSouthPrefab;
    Template railEastPrefab;
    Template railWestPrefab;
    Template ceilingPrefab;
    Template ceilingLightPrefab;

private:
    // --- Ceiling Divider --- (a scene setting: SetCeilingDividerPrefabs)
    TemplateList ceilingDividerPrefabs;

public:
    // --- Build Root ---
    engine::Ref<engine::Transform> buildRoot;
    // Grid indices that already got their ground floor in this build.
    std::unordered_set<int> placedGround;
    TemplateList islandPrefabs;
    TemplateList ladderPrefabs;

    // --- Pool Props ---
    TemplateList floatRingPrefabs;
    int maxFloatRings = 20;
    // --- Ball Props ---
    TemplateList ballPrefabs;
    int maxBalls = 30;
    TemplateList museumStandPrefabs;
    TemplateList museumItemPrefabs;
    TemplateList museumPaintingPrefabs;
    int maxMuseumStands = 10;
    int maxMuseumPaints = 10;
    // --- Sculpture Props ---
    TemplateList sculpturePrefabs;
    int maxSculptures = 3;
    float sculptureScale = 1.5f;
    // (The caps and the scale above steer the generator's settings of the
    // same names; the builder builds every record a map holds.)

    engine::Ref<engine::GameObject> playerObject;
    Template goalPrefab;

    // --- Editor commands ---
    static const engine::CommandTable<PoolMapBuilder>& Commands();
    // Runs the command with exactly this text; false for an unknown text.
    bool RunCommand(const std::string& text) { return Commands().Run(*this, text); }

    // Keeps the map and runs every build pass; a null map logs an error and
    // leaves everything as it was.
    void BuildMapFromData(std::shared_ptr<PoolMapData> data);
    // The start cell's anchor on its level; the zero vector (with a warning)
    // without a map or for a start cell off the grid.
    glm::vec3 GetStartWorldPosition() const;
    // "Clear Map": forgets the map and destroys everything built, at once.
    void ClearMap();
    // The last build pass: logs start and goal, puts the player 1 unit above
    // the start cell and places the goal object.
    void InitStartGoal();

    const TemplateList& CeilingDividerPrefabs() const { return ceilingDividerPrefabs; }
    void SetCeilingDividerPrefabs(TemplateList prefabs) { ceilingDividerPrefabs = std::move(prefabs); }

    // The build root and the player may lie inside a copied hierarchy.
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void BuildInternal();
    void ClearBuildRoot();
    Template GetTilePrefab(TileType tileType) const;
    Template GetStairPrefab(ShapeType shapeType) const;

    // Build passes, in build order.
    void BuildTiles();
    void BuildWaterAreas();
    void BuildIslands();
    void BuildSpiralStairs();
    void BuildRails();
    void BuildSliders();
    void BuildCeiling();
    void BuildCeilingLights();
    void BuildCeilingDividers();
    void BuildFloatRings();
    void BuildBalls();
    void BuildSculptures();
    void BuildMuseumObjects();

    // Pieces of the passes.
    void BuildTileCell(int x, int z);
    void BuildRailCell(int x, int z);
    float WaterOffset(int x, int z) const;
    void BuildWaterArea(const WaterAreaData& area);
    Template GetMuseumPrefab(const MuseumObjectData& record) const;
    glm::vec3 CeilingPosition(int x, int z) const;
    bool IsInsideGrid(glm::ivec2 cell) const;
    bool IsPropCellInsideGrid(glm::ivec2 cell) const;
    int LevelAt(glm::ivec2 cell) const;
    glm::vec3 Anchor(int x, int level, int z) const;
    // A copy of the template at a world position under buildRoot; none when
    // the template is not set.
    engine::GameObject* Place(const Template& prefab, const glm::vec3& position,
                              const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) const;
    bool RequireTemplate(const Template& prefab, const char* fieldName) const;

    // The cells inside a water area, marked before the tile pass so that it
    // looks each cell up once instead of scanning every area for it.
    void MarkWaterCells();
    std::vector<bool> waterCells;
};
