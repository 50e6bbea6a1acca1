/*
 * Fills the builder's template fields from three sources: tiles, stairs and props. Assign makes
 * one material set and passes it to each of them in turn, so that templates with the same look
 * share a material. The helpers write straight into the builder, and a later Assign overwrites
 * what an earlier one set.
 */
#include "Scenes/World/PoolHallTemplates.h"

#include <string>

#include "Scenes/World/PoolHallMaterials.h"
#include "Scenes/World/PropTemplates.h"
#include "Scenes/World/StairTemplates.h"
#include "Scenes/World/TileTemplates.h"
#include "Scripts/Building/PoolMapBuilder.h"
#include "Scripts/Generation/PropTemplateCounts.h"

namespace {

// Spiral stairs for spans of one to this many levels; longer spans take the last.
constexpr int kSpiralSpans = 5;

// Calls make with 0 to count - 1 in order, so an entry's index is its variant number. A count of 0
// gives an empty list.
template <class Make>
PoolMapBuilder::TemplateList MakeList(int count, Make make) {
    PoolMapBuilder::TemplateList list;
    for (int i = 0; i < count; ++i) list.emplace_back(make(i));
    return list;
}

void AssignTiles(PoolMapBuilder& b, const TileTemplates& tiles) {
    b.floorPrefab = tiles.Floor();
    b.airFloorPrefab = tiles.AirFloor();
    b.wallPrefab = tiles.Wall();
    b.outerWallPrefab = tiles.OuterWall();
    b.halfWallPrefab = tiles.HalfWall();
    b.pillarPrefab = tiles.Pillar();
    b.poolFloorPrefab = tiles.PoolFloor();
    b.waterPrefab = tiles.Water();
    b.railNorthPrefab = tiles.Rail("RailNorth", 'x');
    b.railSouthPrefab = tiles.Rail("RailSouth", 'x');
    b.railEastPrefab = tiles.Rail("RailEast", 'z');
    b.railWestPrefab = tiles.Rail("RailWest", 'z');
    b.ceilingPrefab = tiles.Ceiling();
    b.ceilingLightPrefab = tiles.CeilingLight();
    b.SetCeilingDividerPrefabs({tiles.CeilingDivider()});
    // Reuses the air floor template, so this has to come after airFloorPrefab is set above.
    b.islandPrefabs = {b.airFloorPrefab};
}

void AssignStairs(PoolMapBuilder& b, float cs, const PoolHallMaterials& m) {
    // The headings go round in quarter turns from north at 0 to west at 270. The 2x set below uses
    // the same angles with two levels in place of one.
    b.stairNorthPrefab = StairTemplates::Straight("StairNorth", 1, 0.0f, cs, m);
    b.stairEastPrefab = StairTemplates::Straight("StairEast", 1, 90.0f, cs, m);
    b.stairSouthPrefab = StairTemplates::Straight("StairSouth", 1, 180.0f, cs, m);
    b.stairWestPrefab = StairTemplates::Straight("StairWest", 1, 270.0f, cs, m);
    b.stairNorth2xPrefab = StairTemplates::Straight("StairNorth2x", 2, 0.0f, cs, m);
    b.stairEast2xPrefab = StairTemplates::Straight("StairEast2x", 2, 90.0f, cs, m);
    b.stairSouth2xPrefab = StairTemplates::Straight("StairSouth2x", 2, 180.0f, cs, m);
    b.stairWest2xPrefab = StairTemplates::Straight("StairWest2x", 2, 270.0f, cs, m);
    // Entry i spans i + 1 levels: a climb of three levels is entry 2, named SpiralStair3.
    b.spiralStairPrefabs = MakeList(kSpiralSpans, [&](int i) {
        return StairTemplates::Spiral("SpiralStair" + std::to_string(i + 1), i + 1, cs, m);
    });
}

void AssignProps(PoolMapBuilder& b, const PropTemplates& props) {
    // A count may exceed the number of different looks, because PropTemplates picks the look by
    // remainder. With four balls, Ball3 would have the stripes of Ball0.
    b.floatRingPrefabs = MakeList(PropTemplateCounts::floatRings, [&](int i) { return props.FloatRing(i); });
    b.ballPrefabs = MakeList(PropTemplateCounts::balls, [&](int i) { return props.Ball(i); });
    b.sculpturePrefabs = MakeList(PropTemplateCounts::sculptures, [&](int i) { return props.Sculpture(i); });
    b.museumStandPrefabs = MakeList(PropTemplateCounts::museumStands, [&](int i) { return props.MuseumStand(i); });
    b.museumItemPrefabs = MakeList(PropTemplateCounts::museumItems, [&](int i) { return props.MuseumItem(i); });
    b.museumPaintingPrefabs =
        MakeList(PropTemplateCounts::museumPaintings, [&](int i) { return props.Painting(i); });
    b.goalPrefab = props.Goal();
}

}  // namespace

// PropTemplates keeps only a reference to the materials, so the set must be a local that outlives
// the temporaries built from it below.
void PoolHallTemplates::Assign(PoolMapBuilder& builder, float cellSize) {
    const PoolHallMaterials materials = PoolHallMaterials::Create();
    AssignTiles(builder, TileTemplates(cellSize, materials));
    AssignStairs(builder, cellSize, materials);
    AssignProps(builder, PropTemplates(cellSize, materials));
}

// The temporary material set lives until the end of the full expression, long enough for Goal() to
// use it through the stored reference. The set is new, so this goal does not share its material
// with templates made by Assign.
engine::GameObject* PoolHallTemplates::CreateGoalTemplate(float cellSize) {
    return PropTemplates(cellSize, PoolHallMaterials::Create()).Goal();
}
