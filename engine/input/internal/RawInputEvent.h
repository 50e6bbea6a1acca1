#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

enum class RawInputKind { Key, MouseButton, MouseMotion, MouseWheel, FingerDown, FingerMotion, FingerUp, FingerCancel, FocusLost };

// One input event as the input system queues it, whether it came from the
// window or from the simulation API. Positions are pixels from the
// bottom-left corner; deltas have y up.
struct RawInputEvent {
    RawInputKind kind = RawInputKind::Key;
    int code = 0;  // the key's scancode, or the mouse button's index
    bool down = false;
    // Mouse events the platform made up from a touch, and keys pressed by
    // on-screen controls: they drive the mouse and key queries but are not
    // use of the mouse or the keyboard itself.
    bool fromTouch = false;
    std::int64_t finger = 0;  // the platform's finger identity
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // mouse motion, or the wheel's scroll
};

}  // namespace engine
