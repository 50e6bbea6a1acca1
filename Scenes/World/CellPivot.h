#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

// Makes a template turn about a point of its own (the middle of its cell)
// rather than its origin. The builder places every template at its cell's
// corner and turns it there; when the copy wakes, this shifts it so that the
// copy stands as if it had been turned about pivot instead.
class CellPivot : public engine::Behaviour<CellPivot> {
public:
    glm::vec3 pivot{0.0f};  // in the object's own space

    void Awake() override;
};
