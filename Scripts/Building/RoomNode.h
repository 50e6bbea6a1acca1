#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "Scripts/MapModel/RoomType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Marks a scene object as one room of a built stage and keeps references to
// what belongs to it; the lists are filled in the editor.
class RoomNode : public engine::Behaviour<RoomNode> {
public:
    // --- Room Info ---
    RoomType roomType = RoomType::Normal;
    // --- Contents ---
    std::vector<engine::Ref<engine::GameObject>> floorTiles;
    std::vector<engine::Ref<engine::GameObject>> sliders;
    std::vector<engine::Ref<engine::GameObject>> objects;

    // The mean position of the floor tiles; the object's own position without any.
    glm::vec3 CenterPosition() const;
    // Sets the type and empties the three lists.
    void Initialize(RoomType type);
};
