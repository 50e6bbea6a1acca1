#pragma once

#include <glm/glm.hpp>

#include "engine/ui/ColorBlock.h"

namespace engine {

// The look the UIFactory gives its widgets: colours (sRGB), corner radii
// and type sizes in canvas units of a 1920 x 1080 reference layout. Change
// UIStyle::Current() before building a screen to restyle every widget made
// after it.
struct UIStyle {
    glm::vec4 screenColor{0.02f, 0.03f, 0.06f, 0.78f};   // full-screen panels
    glm::vec4 cardColor{0.09f, 0.11f, 0.17f, 0.94f};     // framed boxes
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.45f};
    glm::vec4 textColor{0.96f, 0.97f, 1.0f, 1.0f};
    glm::vec4 textShadowColor{0.0f, 0.0f, 0.0f, 0.55f};
    glm::vec4 buttonColor{0.15f, 0.52f, 0.93f, 1.0f};
    glm::vec4 buttonTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 barBackColor{0.05f, 0.06f, 0.10f, 0.90f};
    glm::vec4 barFillColor{0.30f, 0.82f, 0.96f, 1.0f};
    glm::vec4 touchBaseColor{1.0f, 1.0f, 1.0f, 0.18f};  // on-screen sticks and buttons
    glm::vec4 touchKnobColor{1.0f, 1.0f, 1.0f, 0.55f};
    // Tints multiplied into the button's colour: brighter under the mouse,
    // darker while held, faded when switched off.
    ColorBlock buttonTints{
        {1.0f, 1.0f, 1.0f, 1.0f},
        {1.18f, 1.18f, 1.18f, 1.0f},
        {0.72f, 0.72f, 0.72f, 1.0f},
        {0.55f, 0.55f, 0.55f, 0.55f},
    };
    float cornerRadius = 24.0f;
    float buttonCornerRadius = 18.0f;
    float shadowSoftness = 28.0f;
    glm::vec2 shadowOffset{0.0f, 10.0f};
    float fontSize = 40.0f;
    float buttonFontSize = 44.0f;
    glm::vec2 buttonSize{480.0f, 110.0f};
    glm::vec2 barSize{1000.0f, 36.0f};
    float barInset = 5.0f;
    glm::vec2 textShadowOffset{0.0f, 3.0f};
    // The least a finger can hit reliably: buttons and touch controls grow
    // to it on a display where their layout would make them smaller.
    float minTouchSizeDp = 48.0f;

    // The style new widgets take; starts as the defaults above.
    static UIStyle& Current();
};

}  // namespace engine
