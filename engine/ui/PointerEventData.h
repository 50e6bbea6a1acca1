#pragma once

#include <glm/glm.hpp>

namespace engine {

// One pointer's event: the mouse (pointerId -1) or a finger (0, 1, ...
// while it touches). Positions are screen pixels, top-left origin, y down.
struct PointerEventData {
    static constexpr int kMousePointerId = -1;

    int pointerId = kMousePointerId;
    glm::vec2 position{0.0f};
    // Movement since the pointer's previous event.
    glm::vec2 delta{0.0f};
    // Where the pointer went down.
    glm::vec2 pressPosition{0.0f};
};

}  // namespace engine
