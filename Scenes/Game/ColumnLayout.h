#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

// Stacks the interface elements below it in a column from its top-left
// corner, one row each, as they come and go (the map picker's list).
class ColumnLayout : public engine::Behaviour<ColumnLayout> {
public:
    glm::vec2 rowSize{420.0f, 64.0f};
    float spacing = 12.0f;

    void Update() override;
};
