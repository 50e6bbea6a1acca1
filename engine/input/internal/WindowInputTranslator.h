#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/input/internal/RawInputEvent.h"

namespace engine {

struct WindowEvent;

// Turns the window's events into the input system's events: mouse
// coordinates from window points into pixels from the bottom-left corner,
// touch coordinates from fractions of the window into the same pixels; keys
// outside the key table dropped.
class WindowInputTranslator {
public:
    // The window's sizes.
    struct Metrics {
        glm::vec2 pixels{1.0f};          // drawable size in pixels
        glm::vec2 pixelsPerPoint{1.0f};  // drawable size over window size
    };

    // The running window's; headless, the frame size (or the default window
    // size without a render system) with one pixel a point.
    static Metrics CurrentMetrics();
    // Nothing for events that are not input.
    static std::optional<RawInputEvent> Translate(const WindowEvent& event, const Metrics& metrics);
};

}  // namespace engine
