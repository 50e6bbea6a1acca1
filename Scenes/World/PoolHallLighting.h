#pragma once

#include "engine/core/GameObject.h"

// The scene-wide light of a pool hall: a bright, cool ambient (the ceiling
// lights do the rest) and a soft light from above, so that walls facing
// different ways read apart.
class PoolHallLighting {
public:
    // Sets the running render system's ambient light (when there is one)
    // and makes the overhead light object.
    static engine::GameObject* Apply();
};
