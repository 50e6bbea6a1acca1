#pragma once

#include "engine/platform/WindowEvent.h"

union SDL_Event;

namespace engine {

// Turns SDL's events into the window's events: keys by scancode (repeats
// dropped, the platform's back key as Escape), the three mouse buttons,
// the wheel in one direction whatever the system's setting, the mouse
// events SDL makes up from touches marked as such and the touches it makes
// up from the mouse dropped (Other). The SDL event rides along as native.
class SdlEventTranslator {
public:
    static WindowEvent Translate(const SDL_Event& event);
};

}  // namespace engine
