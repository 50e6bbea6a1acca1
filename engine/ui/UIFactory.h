#pragma once

#include <string>

#include <glm/glm.hpp>

// The widgets it makes, so that callers can set them up further.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// Builds the standard widgets as scene objects with the current UIStyle's
// look, each with a RectTransform under parent (a canvas object or any
// element below one). Placement arguments pin the element: anchor is both
// the point of the parent it hangs from and its own pivot ((0.5, 0.5) the
// centre, (0, 0) the top-left, (1, 1) the bottom-right), offset moves it
// from there and size is its size, in canvas units, y down. Change the
// RectTransform afterwards for anything else. A panel is shown and hidden
// with SetActive on its object.
//     GameObject* canvas = UIFactory::Canvas("Canvas Title");
//     GameObject* title = UIFactory::Panel(canvas, "Title");
//     UIFactory::Label(title, "Name", "POOL HALL", 120.0f)->rectTransform()->Pin({0.5f, 0.3f}, {0, 0}, {1600, 200});
//     UIFactory::Button(title, "Start", "START", {0.5f, 0.7f})->AddListener([] { ... });
class UIFactory {
public:
    // A scene object with a canvas that scales a reference layout to the
    // window (match 0 follows the width, 1 the height); higher sorting
    // orders draw on top.
    static GameObject* Canvas(const std::string& name, int sortingOrder = 0,
                              const glm::vec2& referenceResolution = {1920.0f, 1080.0f}, float match = 0.5f);
    // A canvas whose units make the screen's shorter side shortSide units
    // long, whichever way the screen is turned (CanvasScaleMode::Expand):
    // a layout for a phone held sideways or upright and for a desktop window.
    static GameObject* ShortSideCanvas(const std::string& name, int sortingOrder = 0, float shortSide = 1080.0f);
    // A full-screen layer: an image stretched over its parent, in the
    // style's dimmed screen colour unless given one (alpha 0 for a bare
    // container that still blocks the pointers behind it).
    static GameObject* Panel(GameObject* parent, const std::string& name);
    static GameObject* Panel(GameObject* parent, const std::string& name, const glm::vec4& color);
    // A framed box with rounded corners over a soft drop shadow; children
    // go below the returned object.
    static GameObject* Card(GameObject* parent, const std::string& name, const glm::vec2& anchor,
                            const glm::vec2& offset, const glm::vec2& size);
    // A rectangle of one colour (corner radius in canvas units; half the
    // shorter side gives a pill or a circle).
    static engine::Image* Image(GameObject* parent, const std::string& name, const glm::vec4& color,
                                const glm::vec2& anchor, const glm::vec2& offset, const glm::vec2& size,
                                float cornerRadius = 0.0f);
    // A text label stretched over its parent, centred, in the style's colour
    // with a light shadow, shrinking to fit when its text would overrun its
    // rectangle; place it with its rectTransform().
    static engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text,
                               float fontSize = 0.0f, TextAnchor alignment = TextAnchor::MiddleCenter);
    // A rounded push button with a bold caption (its child "Text"), tinted
    // under the mouse and while pressed; size 0 takes the style's. It is at
    // least the style's touch size high on any display.
    static engine::Button* Button(GameObject* parent, const std::string& name, const std::string& caption,
                                  const glm::vec2& anchor, const glm::vec2& offset = glm::vec2(0.0f),
                                  const glm::vec2& size = glm::vec2(0.0f));
    // A pill-shaped bar filling left to right with its value (0 .. 1), not
    // worked by pointers: a loading or progress bar. Size 0 takes the style's.
    static engine::Slider* ProgressBar(GameObject* parent, const std::string& name, const glm::vec2& anchor,
                                       const glm::vec2& offset = glm::vec2(0.0f),
                                       const glm::vec2& size = glm::vec2(0.0f));
    // Touch controls. A thumbstick: a translucent round base of the given
    // diameter with a knob (child "Knob") that moves a third of the
    // diameter; a round hold-down button with a caption. Both draw softly
    // so that the game stays visible under the thumbs, and are at least the
    // style's touch size across on any display.
    static OnScreenStick* Stick(GameObject* parent, const std::string& name, const glm::vec2& anchor,
                                const glm::vec2& offset, float diameter = 300.0f);
    static OnScreenButton* TouchButton(GameObject* parent, const std::string& name, const std::string& caption,
                                       const glm::vec2& anchor, const glm::vec2& offset, float diameter = 180.0f);
    // A bare element (no graphic) pinned like the others, for grouping.
    static GameObject* Element(GameObject* parent, const std::string& name, const glm::vec2& anchor,
                               const glm::vec2& offset, const glm::vec2& size);
};

}  // namespace engine
