#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/math/Bounds.h"

namespace engine {

// The six planes of a view volume, taken from a view-projection matrix whose
// clip depth runs from -w to w. Boxes are tested against them conservatively:
// a box reported outside is wholly outside.
class Frustum {
public:
    enum class Containment { Outside, Intersects, Inside };

    explicit Frustum(const glm::mat4& viewProjection);

    Containment Classify(const Bounds& box) const;
    bool Intersects(const Bounds& box) const { return Classify(box) != Containment::Outside; }

private:
    std::array<glm::vec4, 6> planes_;  // xyz normal pointing inside, w offset
};

}  // namespace engine
