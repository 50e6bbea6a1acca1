#pragma once

#include <string>

#include "engine/input/KeyCode.h"

namespace engine {

enum class InputAxisSource { Keys, MouseX, MouseY };

// A named axis of the input manager, also usable as a named button.
//
// Keys: the raw value is +1 while a positive key is held, -1 while a
// negative one is, 0 for neither or both. The smoothed value moves toward
// the raw one by sensitivity per second, and back to rest by gravity per
// second; with snap, pressing the opposite direction first drops it to 0.
// As a button, the axis is held while one of its positive keys is.
//
// MouseX / MouseY: the frame's mouse movement in pixels (y up) times
// sensitivity, raw and smoothed alike.
struct InputAxis {
    std::string name;
    InputAxisSource source = InputAxisSource::Keys;
    KeyCode negativeKey = KeyCode::None;
    KeyCode positiveKey = KeyCode::None;
    KeyCode altNegativeKey = KeyCode::None;
    KeyCode altPositiveKey = KeyCode::None;
    float sensitivity = 3.0f;
    float gravity = 3.0f;
    bool snap = true;
};

}  // namespace engine
