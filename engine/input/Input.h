#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/input/KeyCode.h"
#include "engine/input/MouseButton.h"
#include "engine/input/Touch.h"

namespace engine {

// The input queries of game code. Every answer holds for the whole frame:
// the input system latches the devices once, in the input phase at the
// start of the frame. "Down" and "Up" are true only in the frame the key or
// button changed; the held queries are true from the frame it went down to
// the frame before it came up. Without a running input system every query
// answers nothing pressed (and says so once in the log).
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or mouse button went down this frame.
    static bool anyKeyDown();

    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(MouseButton button) { return GetMouseButton(static_cast<int>(button)); }
    static bool GetMouseButtonDown(MouseButton button) { return GetMouseButtonDown(static_cast<int>(button)); }
    static bool GetMouseButtonUp(MouseButton button) { return GetMouseButtonUp(static_cast<int>(button)); }

    // Pixels from the bottom-left corner of the window (like the camera's
    // screen points). Touches move the pointer too.
    static glm::vec2 mousePosition();
    // The pointer's movement this frame, in pixels with y up; a locked
    // cursor still reports it.
    static glm::vec2 mouseDelta();
    // The wheel this frame: y positive scrolls up (away from the user).
    static glm::vec2 mouseScrollDelta();

    // Touch is the input in use: always on a phone; on a computer from a
    // finger's touch until the keyboard or the mouse is used again. What
    // the interface shows follows it (touch controls, hints).
    static bool touchInUse();

    static int touchCount();
    // A touch of this frame, 0 <= index < touchCount(), in the order the fingers came down.
    static Touch GetTouch(int index);

    // The input manager's named axes and buttons (see InputSystem).
    static float GetAxis(const std::string& axisName);
    static float GetAxisRaw(const std::string& axisName);
    static bool GetButton(const std::string& buttonName);
    static bool GetButtonDown(const std::string& buttonName);
    static bool GetButtonUp(const std::string& buttonName);
};

}  // namespace engine
