#pragma once

#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "Scripts/Generation/SeededDraws.h"
#include "Scripts/MapModel/BSPNode.h"
#include "Scripts/MapModel/PoolMapData.h"

// The props of a main map: museum stands with their items, sculptures in
// the pool rooms, float rings and balls on the water. Each record draws its
// template index from the length of its template list, in a fixed order.
class PropPlacement {
public:
    // The template list lengths and caps of the generator's settings.
    struct Settings {
        int museumStandTemplates = 0;
        int museumItemTemplates = 0;
        int maxMuseumStands = 20;
        int sculptureTemplates = 0;
        int maxSculptures = 3;
        float sculptureScale = 1.5f;
        int floatRingTemplates = 0;
        int maxFloatRings = 20;
        int ballTemplates = 0;
        int maxBalls = 30;
    };

    PropPlacement(const Settings& settings, SeededDraws& draws);

    // Stands and items in every Museum leaf under node, left before right.
    void PlaceMuseumObjects(const std::shared_ptr<BSPNode>& node, PoolMapData& data);
    void PlaceMuseumInRoom(const BSPNode& node, PoolMapData& data);
    // A good museum cell drawn in the room (20 tries), else the room's centre.
    glm::ivec2 GetRandomFloorCellInRoom(const BSPNode& node, const PoolMapData& data);
    // A sculpture on the water at the centre of each Pool leaf, up to the cap.
    void PlaceSculptures(PoolMapData& data);
    // A turn about the vertical axis: RandRange(0, 360) degrees.
    glm::quat RandYRotation();
    // Float rings on pool floor with pool floor on all four sides.
    void PlaceFloatRings(PoolMapData& data);
    // Balls on any pool floor.
    void PlaceBalls(PoolMapData& data);

    // Two cells or more from every used cell.
    static bool IsFarEnough(glm::ivec2 cell, const std::vector<glm::ivec2>& used);
    // Floor with floor all around.
    static bool IsGoodMuseumCell(const PoolMapData& data, int x, int y);
    static float GetWaterSurfaceY(const PoolMapData& data, int x, int z);
    static bool IsSurroundedByPoolFloor(const PoolMapData& data, int x, int z);

private:
    Settings settings_;
    SeededDraws& draws_;
};
