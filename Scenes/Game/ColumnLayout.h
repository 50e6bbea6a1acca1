#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

// Stacks the interface elements below it in columns from its top-left
// corner, one row each, as they come and go: down as many rows as its
// height holds, then on in the next column to the right (the map picker's
// list, one column on an upright phone, more on one held sideways). Its
// width follows the columns in use.
class ColumnLayout : public engine::Behaviour<ColumnLayout> {
public:
    glm::vec2 rowSize{420.0f, 64.0f};
    float spacing = 12.0f;

    void Update() override;
};
