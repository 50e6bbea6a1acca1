#pragma once

#include <glm/glm.hpp>

#include "engine/ui/TextAnchor.h"

namespace engine {

// How an immediate-mode label looks. Sizes in pixels; colours sRGB.
struct LabelStyle {
    float fontSize = 16.0f;
    glm::vec4 color{1.0f};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    // Drawn one pixel down and right, for text over any background; alpha 0 for none.
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.85f};
};

}  // namespace engine
