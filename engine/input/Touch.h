#pragma once

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as the frame sees it. Positions are pixels from
// the bottom-left corner of the window, like the mouse position.
struct Touch {
    // Small and stable while the finger stays down; freed ids are reused,
    // lowest first.
    int fingerId = 0;
    glm::vec2 position{0.0f};
    // Where the finger came down.
    glm::vec2 startPosition{0.0f};
    // Movement since the previous frame.
    glm::vec2 deltaPosition{0.0f};
    // Began: came down this frame. Moved / Stationary: held, with or without
    // movement. Ended / Canceled: lifted (or taken away by the system, the
    // window losing focus) this frame; it is gone the frame after.
    TouchPhase phase = TouchPhase::Began;
};

const char* ToString(TouchPhase phase);

}  // namespace engine
