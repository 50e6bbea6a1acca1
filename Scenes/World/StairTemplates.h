#pragma once

#include <string>

#include "engine/core/GameObject.h"

class PoolHallMaterials;

// The stair templates. A straight stair stands on its cell's floor and
// rises toward the side it is named after, reaching the next cell's floor
// at that side; under its visible steps lies a smooth ramp collider that the
// character controller walks up. A two-level stair starts one cell further
// back, so both kinds climb at under 45 degrees.
//
// A spiral stair climbs from its anchor cell's level around a post standing
// in the cell behind it (+z before turning) and ends on a landing over its
// anchor cell, from which the way on leads toward -z (the island).
class StairTemplates {
public:
    // yaw: 0 rises toward North (+z), 90 East, 180 South, 270 West.
    static engine::GameObject* Straight(const std::string& name, int levels, float yaw, float cellSize,
                                        const PoolHallMaterials& materials);
    static engine::GameObject* Spiral(const std::string& name, int levels, float cellSize,
                                      const PoolHallMaterials& materials);
};
