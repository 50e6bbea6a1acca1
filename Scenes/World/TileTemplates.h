#pragma once

#include "engine/core/GameObject.h"

class PoolHallMaterials;

// Templates of the grid's tiles and fittings, for one cell size. A cell
// template covers x and z from 0 to the cell size from its origin, which is
// the cell's lowest corner; floors have their walking surface at the origin
// and run one level deep, so floors of neighbouring levels meet without gaps
// and pools get tiled sides.
class TileTemplates {
public:
    TileTemplates(float cellSize, const PoolHallMaterials& materials);

    engine::GameObject* Floor() const;
    // A thin island slab, seen from below as well.
    engine::GameObject* AirFloor() const;
    // From one level below the floor to the ceiling of the tallest rooms.
    engine::GameObject* Wall() const;
    // As a wall, reaching the ceiling of the tallest rooms.
    engine::GameObject* OuterWall() const;
    engine::GameObject* HalfWall() const;
    engine::GameObject* Pillar() const;
    engine::GameObject* PoolFloor() const;
    // A unit box centred on its origin: tag "Water", trigger, translucent.
    engine::GameObject* Water() const;
    // along: 'x' for a rail along the x axis (North, South), 'z' along z
    // (East, West); either stands half a cell from the origin.
    engine::GameObject* Rail(const char* name, char along) const;
    engine::GameObject* Ceiling() const;
    // A glowing panel under the ceiling with a point light below it.
    engine::GameObject* CeilingLight() const;
    // A unit box centred on its origin, scaled by the builder.
    engine::GameObject* CeilingDivider() const;

private:
    float cs_;
    const PoolHallMaterials& materials_;
};
