// The window's SDL events as the input system reads them: through the
// platform's translation into window events, then the input system's.
#include <SDL2/SDL.h>

#include <optional>

#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"
#include "engine/input/internal/WindowInputTranslator.h"
#include "engine/platform/internal/SdlEventTranslator.h"

namespace input_test {
namespace {

using engine::RawInputEvent;
using engine::RawInputKind;
using engine::WindowInputTranslator;

// A 1280 × 720 pixel frame in a 640 × 360 point window (a high-density screen).
WindowInputTranslator::Metrics Retina() { return {{1280.0f, 720.0f}, {2.0f, 2.0f}}; }

// An empty result means that the event is dropped. The metrics are needed because SDL reports the
// mouse in window points while the input system works in frame pixels.
std::optional<RawInputEvent> Translate(const SDL_Event& event, const WindowInputTranslator::Metrics& window) {
    return WindowInputTranslator::Translate(engine::SdlEventTranslator::Translate(event), window);
}

// SDL_Event is a union, so the event starts zeroed and only the members for its type are filled
// in.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.repeat = repeat;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDLK_z;  // what a German layout types there; ignored
    return event;
}

TEST(SdlEventsToInput, KeysArePhysicalPositionsAndRepeatsAreDropped) {
    const auto down = Translate(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_Y), Retina());
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(down->kind, RawInputKind::Key);
    // The scancode says Y while the keysym says z, so getting Y proves that the physical position
    // decides.
    EXPECT_EQ(down->code, static_cast<int>(engine::KeyCode::Y));
    EXPECT_TRUE(down->down);
    const auto up = Translate(KeyEvent(SDL_KEYUP, SDL_SCANCODE_LSHIFT), Retina());
    ASSERT_TRUE(up.has_value());
    EXPECT_EQ(up->code, static_cast<int>(engine::KeyCode::LeftShift));
    EXPECT_FALSE(up->down);
    // The same key with its repeat flag set gives nothing, so holding a key doesn't look like
    // pressing it again.
    EXPECT_FALSE(Translate(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_Y, 1), Retina()).has_value());
}

TEST(SdlEventsToInput, ThePlatformsBackKeyIsEscape) {
    // Press and release are both mapped; a release that got lost would leave Escape held down.
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        const auto back = Translate(KeyEvent(type, SDL_SCANCODE_AC_BACK), Retina());
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->code, static_cast<int>(engine::KeyCode::Escape));
        EXPECT_EQ(back->down, type == SDL_KEYDOWN);
    }
    EXPECT_FALSE(Translate(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_AC_HOME), Retina()).has_value())
        << "other keys beyond the table are still dropped";
}

// A KeyCode has the same number as its SDL scancode, and a new one must keep to that. The order
// isn't always the obvious one: SDL puts the digit 0 after 9, not before 1.
TEST(SdlEventsToInput, KeyCodesAreSdlScancodes) {
    EXPECT_EQ(static_cast<int>(engine::KeyCode::A), SDL_SCANCODE_A);
    EXPECT_EQ(static_cast<int>(engine::KeyCode::Alpha0), SDL_SCANCODE_0);
    EXPECT_EQ(static_cast<int>(engine::KeyCode::Escape), SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(static_cast<int>(engine::KeyCode::F12), SDL_SCANCODE_F12);
    EXPECT_EQ(static_cast<int>(engine::KeyCode::UpArrow), SDL_SCANCODE_UP);
    EXPECT_EQ(static_cast<int>(engine::KeyCode::RightAlt), SDL_SCANCODE_RALT);
}

TEST(SdlEventsToInput, MouseCoordinatesBecomePixelsFromTheBottomLeft) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = 10;
    event.motion.y = 20;
    event.motion.xrel = 3;
    event.motion.yrel = 4;
    const auto motion = Translate(event, Retina());
    ASSERT_TRUE(motion.has_value());
    // Points are doubled to pixels and y is turned to count from the bottom: x is 10 * 2 = 20 and
    // y is 720 - 20 * 2 = 680. The delta is scaled and flipped in the same way, but without the
    // offset of 720.
    EXPECT_EQ(motion->position, glm::vec2(20.0f, 680.0f));
    EXPECT_EQ(motion->delta, glm::vec2(6.0f, -8.0f)) << "moving down the window is a negative y";
    EXPECT_FALSE(motion->fromTouch);

    // The event is reused as a button event. Its fields share memory with the motion fields, so
    // the position has to be set again.
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_RIGHT;
    event.button.which = SDL_TOUCH_MOUSEID;
    event.button.x = 0;
    event.button.y = 360;
    const auto button = Translate(event, Retina());
    ASSERT_TRUE(button.has_value());
    // SDL numbers the right button 3, the input system 1.
    EXPECT_EQ(button->code, 1);
    EXPECT_EQ(button->position, glm::vec2(0.0f, 0.0f));
    // A mouse event that SDL makes from a touch is passed on with a mark, not dropped.
    EXPECT_TRUE(button->fromTouch) << "made up from a finger";
}

TEST(SdlEventsToInput, FingersAreFractionsOfTheWindowAndMouseMadeTouchesAreDropped) {
    SDL_Event event{};
    event.type = SDL_FINGERDOWN;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = 42;
    event.tfinger.x = 0.25f;
    event.tfinger.y = 0.25f;
    const auto finger = Translate(event, Retina());
    ASSERT_TRUE(finger.has_value());
    EXPECT_EQ(finger->kind, RawInputKind::FingerDown);
    EXPECT_EQ(finger->finger, 42);
    // Fractions are multiplied by the frame's pixel size, with no extra scale of 2: x is 0.25 *
    // 1280 = 320 and y is 720 - 0.25 * 720 = 540.
    EXPECT_EQ(finger->position, glm::vec2(320.0f, 540.0f));

    // SDL uses this id for touches it makes from the mouse. The mouse event itself arrives too, so
    // passing both on would count one click twice.
    event.tfinger.touchId = SDL_MOUSE_TOUCHID;
    EXPECT_FALSE(Translate(event, Retina()).has_value());
}

TEST(SdlEventsToInput, WheelAndFocus) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseY = 1.0f;
    event.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    const auto wheel = Translate(event, Retina());
    ASSERT_TRUE(wheel.has_value());
    // The flipped direction reverses the sign. The value comes from preciseY, as the whole-number
    // y is left at 0, and it isn't scaled to pixels.
    EXPECT_EQ(wheel->delta, glm::vec2(0.0f, -1.0f));

    // Clears the wheel's data, which shares memory with the window event's fields.
    event = SDL_Event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    const auto focus = Translate(event, Retina());
    ASSERT_TRUE(focus.has_value());
    EXPECT_EQ(focus->kind, RawInputKind::FocusLost);
    // Window events that mean nothing to the input system, such as a move, are dropped.
    event.window.event = SDL_WINDOWEVENT_MOVED;
    EXPECT_FALSE(Translate(event, Retina()).has_value());
}

}  // namespace
}  // namespace input_test
