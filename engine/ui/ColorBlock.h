#pragma once

#include <glm/glm.hpp>

namespace engine {

// The tints a control gives its target graphic in each state (multiplied
// with the graphic's own colour).
struct ColorBlock {
    glm::vec4 normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};  // the mouse is over it
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace engine
