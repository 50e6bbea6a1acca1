/*
 * Routes one SDL event by its type to a small function for that kind, which copies the needed
 * fields into a WindowEvent. Each of them builds its result through Of, so even an event reported
 * as Other carries a pointer to the SDL event. Nothing is remembered between calls, so the result
 * depends on the given event alone.
 */
#include "engine/platform/internal/SdlEventTranslator.h"

#include <SDL.h>

namespace engine {
namespace {

// The result points at the caller's event and does not copy it, so native may be read only while
// that event still exists.
WindowEvent Of(WindowEventKind kind, const SDL_Event& native) {
    WindowEvent out;
    out.kind = kind;
    out.native = &native;
    return out;
}

// The platform's back key (a phone's back button or gesture) does what
// Escape does on a keyboard.
int KeyCodeOf(SDL_Scancode scancode) { return scancode == SDL_SCANCODE_AC_BACK ? SDL_SCANCODE_ESCAPE : scancode; }

// A key held down gives one Key event going down and one coming up. The repeats in between go out
// as Other, still with native set.
WindowEvent Key(const SDL_Event& native) {
    const SDL_KeyboardEvent& key = native.key;
    if (key.repeat) return Of(WindowEventKind::Other, native);
    WindowEvent out = Of(WindowEventKind::Key, native);
    out.key = KeyCodeOf(key.keysym.scancode);
    out.down = key.type == SDL_KEYDOWN;
    return out;
}

// Not simply SDL's number less one: SDL counts left 1, middle 2, right 3, while here right is 1
// and middle is 2. Further buttons give -1, which Button turns into Other.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

WindowEvent Button(const SDL_Event& native) {
    const SDL_MouseButtonEvent& button = native.button;
    const int index = ButtonIndex(button.button);
    if (index < 0) return Of(WindowEventKind::Other, native);
    WindowEvent out = Of(WindowEventKind::MouseButton, native);
    out.button = index;
    out.down = button.type == SDL_MOUSEBUTTONDOWN;
    // SDL puts this id on mouse events it makes from touches. They are marked, not dropped, so a
    // listener that also handles fingers must check the mark or it acts twice on one touch.
    out.fromTouch = button.which == SDL_TOUCH_MOUSEID;
    out.position = glm::vec2(static_cast<float>(button.x), static_cast<float>(button.y));
    return out;
}

WindowEvent Motion(const SDL_Event& native) {
    const SDL_MouseMotionEvent& motion = native.motion;
    WindowEvent out = Of(WindowEventKind::MouseMotion, native);
    out.fromTouch = motion.which == SDL_TOUCH_MOUSEID;
    out.position = glm::vec2(static_cast<float>(motion.x), static_cast<float>(motion.y));
    // SDL's own relative motion, not the difference of two positions: in relative mouse mode it
    // goes on while the position may not.
    out.delta = glm::vec2(static_cast<float>(motion.xrel), static_cast<float>(motion.yrel));
    return out;
}

WindowEvent Wheel(const SDL_Event& native) {
    const SDL_MouseWheelEvent& wheel = native.wheel;
    WindowEvent out = Of(WindowEventKind::MouseWheel, native);
    out.fromTouch = wheel.which == SDL_TOUCH_MOUSEID;
    // A flipped wheel reports its amounts with the sign reversed, so a preciseY of -1 becomes 1
    // here. The precise fields keep the fractions of a step that touchpads send.
    const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    out.delta = glm::vec2(wheel.preciseX, wheel.preciseY) * flip;
    return out;
}

WindowEvent Finger(const SDL_Event& native) {
    const SDL_TouchFingerEvent& finger = native.tfinger;
    // A finger that SDL made from the mouse: the same press arrives as a mouse event too and would
    // count twice.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return Of(WindowEventKind::Other, native);
    WindowEvent out = Of(finger.type == SDL_FINGERDOWN ? WindowEventKind::FingerDown
                         : finger.type == SDL_FINGERUP ? WindowEventKind::FingerUp
                                                       : WindowEventKind::FingerMotion,
                         native);
    out.finger = finger.fingerId;
    // SDL gives finger positions as shares of the window, 0 to 1, while mouse positions are in
    // window coordinates: 0.5 here is the middle, not half a pixel.
    out.position = glm::vec2(finger.x, finger.y);
    return out;
}

}  // namespace

WindowEvent SdlEventTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Key(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return Button(event);
        case SDL_MOUSEMOTION: return Motion(event);
        case SDL_MOUSEWHEEL: return Wheel(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return Finger(event);
        // Going to the background and losing the window's focus come out as the same kind; only
        // native tells them apart.
        case SDL_APP_WILLENTERBACKGROUND: return Of(WindowEventKind::FocusLost, event);
        case SDL_WINDOWEVENT:
            return Of(event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ? WindowEventKind::FocusLost
                                                                       : WindowEventKind::Other,
                      event);
        default: return Of(WindowEventKind::Other, event);
    }
}

}  // namespace engine
