/*
 * Maps each SDL event to at most one raw event. Translate picks a helper by event type, and the
 * helpers convert coordinates with the sizes that CurrentWindow gathers. SDL puts the origin at
 * the top left with y downward, so positions and motion are flipped here to the bottom-left
 * convention that the rest of the input code uses.
 */
#include "engine/input/internal/SdlInputTranslator.h"

#include <SDL.h>

#include "engine/input/internal/InputFrameState.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowSettings.h"
#include "engine/render/internal/WindowEvents.h"

namespace engine {
namespace {

using Window = SdlInputTranslator::Window;

// At 2 pixels a point and 1600 by 1200 pixels, the point (100, 50) becomes (200, 1100).
glm::vec2 PointToPixel(float x, float y, const Window& window) {
    return {x * window.pixelsPerPoint.x, window.pixels.y - y * window.pixelsPerPoint.y};
}

// Needs no point scale, since fractions apply to the pixel size directly: (0.25, 0.25) of 1600 by
// 1200 gives (400, 900).
glm::vec2 FractionToPixel(float x, float y, const Window& window) {
    return {x * window.pixels.x, (1.0f - y) * window.pixels.y};
}

// The platform's back key (a phone's back button or gesture) does what
// Escape does on a keyboard.
int KeyCodeOf(SDL_Scancode scancode) { return scancode == SDL_SCANCODE_AC_BACK ? SDL_SCANCODE_ESCAPE : scancode; }

// The range is checked after the back key is mapped, so that key passes as Escape. Codes beyond
// the key table are dropped here and never reach the queue.
std::optional<RawInputEvent> Key(const SDL_KeyboardEvent& key) {
    const int code = KeyCodeOf(key.keysym.scancode);
    if (key.repeat || !InputFrameState::InRange(code)) return std::nullopt;
    RawInputEvent out;
    out.kind = RawInputKind::Key;
    out.code = code;
    out.down = key.type == SDL_KEYDOWN;
    return out;
}

// SDL numbers the middle button before the right one; here right is 1 and middle is 2. Further
// buttons give -1 and are dropped by Button.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

std::optional<RawInputEvent> Button(const SDL_MouseButtonEvent& button, const Window& window) {
    const int index = ButtonIndex(button.button);
    if (index < 0) return std::nullopt;
    RawInputEvent out;
    out.kind = RawInputKind::MouseButton;
    out.code = index;
    out.down = button.type == SDL_MOUSEBUTTONDOWN;
    out.fromTouch = button.which == SDL_TOUCH_MOUSEID;
    out.position = PointToPixel(static_cast<float>(button.x), static_cast<float>(button.y), window);
    return out;
}

RawInputEvent Motion(const SDL_MouseMotionEvent& motion, const Window& window) {
    RawInputEvent out;
    out.kind = RawInputKind::MouseMotion;
    out.fromTouch = motion.which == SDL_TOUCH_MOUSEID;
    out.position = PointToPixel(static_cast<float>(motion.x), static_cast<float>(motion.y), window);
    // A movement is a difference, so it is scaled and its y negated, without the window height
    // that a position needs.
    out.delta = {motion.xrel * window.pixelsPerPoint.x, -motion.yrel * window.pixelsPerPoint.y};
    return out;
}

RawInputEvent Wheel(const SDL_MouseWheelEvent& wheel) {
    RawInputEvent out;
    out.kind = RawInputKind::MouseWheel;
    out.fromTouch = wheel.which == SDL_TOUCH_MOUSEID;
    // With flipped scrolling SDL reports the opposite sign, so multiplying by -1 gives the same
    // direction in both modes.
    const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    out.delta = glm::vec2(wheel.preciseX, wheel.preciseY) * flip;
    return out;
}

std::optional<RawInputEvent> Finger(const SDL_TouchFingerEvent& finger, const Window& window) {
    // The mouse event behind such a touch arrives as well, so keeping both would count one action
    // twice.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
    RawInputEvent out;
    // Motion is the remaining case because Translate passes only the three finger event types to
    // this helper.
    out.kind = finger.type == SDL_FINGERDOWN ? RawInputKind::FingerDown
               : finger.type == SDL_FINGERUP ? RawInputKind::FingerUp
                                             : RawInputKind::FingerMotion;
    out.finger = finger.fingerId;
    out.position = FractionToPixel(finger.x, finger.y, window);
    return out;
}

RawInputEvent FocusLost() {
    RawInputEvent out;
    out.kind = RawInputKind::FocusLost;
    return out;
}

}  // namespace

// The pixel size starts from the default settings and is replaced by the render system's size when
// there is one. The scale stays at 1 unless a native window reports its size: 1600 pixels over 800
// points gives 2.
Window SdlInputTranslator::CurrentWindow() {
    Window window;
    const WindowSettings defaults;
    window.pixels = glm::vec2(static_cast<float>(defaults.width), static_cast<float>(defaults.height));
    if (const RenderSystem* render = RenderSystem::Current())
        window.pixels = glm::vec2(static_cast<float>(render->width()), static_cast<float>(render->height()));
    if (SDL_Window* native = WindowEvents::NativeWindow()) {
        int width = 0, height = 0;
        SDL_GetWindowSize(native, &width, &height);
        // A window reporting a zero side would otherwise cause a division by zero.
        if (width > 0 && height > 0)
            window.pixelsPerPoint = window.pixels / glm::vec2(static_cast<float>(width), static_cast<float>(height));
    }
    return window;
}

std::optional<RawInputEvent> SdlInputTranslator::Translate(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Key(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return Button(event.button, window);
        case SDL_MOUSEMOTION: return Motion(event.motion, window);
        case SDL_MOUSEWHEEL: return Wheel(event.wheel);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return Finger(event.tfinger, window);
        // Going to the background counts as losing focus, so keys, buttons and fingers don't stay
        // held while the application is away.
        case SDL_APP_WILLENTERBACKGROUND: return FocusLost();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusLost();
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace engine
