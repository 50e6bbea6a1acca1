#pragma once

#include "engine/core/GameObject.h"

class PoolMapBuilder;

// The object templates of the pool hall, made from procedural meshes and
// textures. A cell is anchored at its lowest corner: every tile template
// covers x and z from 0 to the cell size from its origin, its walkable top at
// the origin's height (stairs rise from there toward the side they are
// named after). Call Assign once per scene; every build reuses the templates.
class PoolHallTemplates {
public:
    // Makes every template for this cell size and sets each template field
    // of the builder (prop lists as long as PropTemplateCounts says).
    static void Assign(PoolMapBuilder& builder, float cellSize);
    // The goal: a plain trigger volume, about a person's size, standing in
    // the middle of the cell whose corner is its origin. The game flow adds
    // its goal behaviour to this template.
    static engine::GameObject* CreateGoalTemplate(float cellSize);
};
