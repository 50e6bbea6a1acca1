#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

// Stacks the interface elements below it in columns from its top-left
// corner, one row each, as they come and go: down as many rows as its
// height holds, then on in the next column to the right (a list that takes
// one column on an upright phone and more on one held sideways). Its width
// follows the columns in use.
class ColumnLayout final : public Behaviour<ColumnLayout> {
public:
    static constexpr float kSpacing = 12.0f;  // between rows and between columns

    ColumnLayout() = default;
    ColumnLayout(const ColumnLayout& other) = default;

    void SetRowSize(const glm::vec2& size) { rowSize_ = size; }

    void Update() override;

private:
    glm::vec2 rowSize_{420.0f, 64.0f};
};

}  // namespace engine
