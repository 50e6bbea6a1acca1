#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/input/internal/RawInputEvent.h"

union SDL_Event;

namespace engine {

// Turns the window's SDL events into the input system's events: keys by
// scancode (repeats dropped; the platform's back key as Escape), mouse coordinates from window points into
// pixels from the bottom-left corner, touch coordinates from fractions of
// the window into the same pixels. Touches that SDL makes up from the mouse
// are dropped (the mouse already counts); mouse events it makes up from
// touches are kept, marked as coming from a touch.
class SdlInputTranslator {
public:
    struct Window {
        glm::vec2 pixels{1.0f};          // drawable size in pixels
        glm::vec2 pixelsPerPoint{1.0f};  // drawable size over window size
    };

    // The running window's; headless, the frame size (or the default window
    // size without a render system) with one pixel a point.
    static Window CurrentWindow();
    // Nothing for events that are not input.
    static std::optional<RawInputEvent> Translate(const SDL_Event& event, const Window& window);
};

}  // namespace engine
