#pragma once

#include "engine/core/GameObject.h"

class PoolHallMaterials;

// Templates of the props: floats and balls bobbing on the pools, sculptures,
// museum stands with their items, paintings on easels, and the goal.
// Floats, balls and sculptures are centred on their origin (the builder
// places them at points of their own); museum pieces and the goal stand in
// the middle of the cell whose corner is their origin.
class PropTemplates {
public:
    PropTemplates(float cellSize, const PoolHallMaterials& materials);

    engine::GameObject* FloatRing(int variant) const;
    engine::GameObject* Ball(int variant) const;
    engine::GameObject* Sculpture(int variant) const;
    // 0.7 high: the builder stands an item 0.7 above a stand's base.
    engine::GameObject* MuseumStand(int variant) const;
    engine::GameObject* MuseumItem(int variant) const;
    engine::GameObject* Painting(int variant) const;
    // A plain trigger volume with a glowing marker.
    engine::GameObject* Goal() const;

private:
    glm::vec3 CellMiddle() const;

    float cs_;
    const PoolHallMaterials& materials_;
};
