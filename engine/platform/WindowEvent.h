#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

enum class WindowEventKind {
    Key,           // a key pressed or released (a held key's repeats are no events)
    MouseButton,   // the left, right or middle button
    MouseMotion,
    MouseWheel,
    FingerDown,
    FingerMotion,
    FingerUp,
    FocusLost,     // the window lost focus, or the app is going to the background
    Other,         // anything else the window sent (its native event is still there)
};

// One event of the window, in the platform's own units but free of its
// types: what the input and interface facilities read.
struct WindowEvent {
    WindowEventKind kind = WindowEventKind::Other;
    // Key: the key's USB HID usage code (KeyCode), the platform's back key as Escape.
    int key = 0;
    // MouseButton: 0 left, 1 right, 2 middle.
    int button = 0;
    bool down = false;
    // Mouse events the platform made up from a finger. (The touches it makes
    // up from the mouse come as Other: the mouse events already count.)
    bool fromTouch = false;
    std::int64_t finger = 0;  // the platform's identity of the finger
    // The mouse in window points from the top-left corner; a finger as
    // fractions of the window from the top-left corner.
    glm::vec2 position{0.0f};
    // The mouse's motion in window points (y down), or the wheel's scroll
    // (y away from the user, whatever the platform's "natural" setting).
    glm::vec2 delta{0.0f};
    // The platform's own event, for bindings made for it (ImGui's); valid
    // during the dispatch only, and none for events made up elsewhere.
    const void* native = nullptr;
};

}  // namespace engine
