#include <SDL2/SDL.h>

#include "Support/UITestSupport.h"
#include "engine/platform/internal/SdlEventTranslator.h"
#include "engine/ui/internal/PointerRouter.h"
#include "engine/ui/internal/WindowPointerInput.h"

namespace ui_test {
namespace {

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// SDL's events reach the widgets as pointers, through the window's events:
// each finger as the lowest free number, the left mouse button as the mouse.
class SdlPointerEventsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        GameObject* canvas = MakeCanvas();
        left = UIFactory::Button(canvas, "Left", "L", {0.0f, 0.5f}, {100, 0}, {200, 200});
        right = UIFactory::Button(canvas, "Right", "R", {1.0f, 0.5f}, {-100, 0}, {200, 200});
        left->AddListener([this] { clicks.push_back("Left"); });
        right->AddListener([this] { clicks.push_back("Right"); });
    }
    void Handle(const SDL_Event& event) { input.Handle(engine::SdlEventTranslator::Translate(event)); }

    engine::PointerRouter router;
    engine::WindowPointerInput input{router};
    engine::Button* left = nullptr;
    engine::Button* right = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(SdlPointerEventsTest, FingersAreSeparatePointersInScreenPixels) {
    // Finger 900 on the left button (x 100 .. 300 px), finger 901 on the right one.
    Handle(Finger(SDL_FINGERDOWN, 900, 200.0f / 1920.0f, 0.5f));
    Handle(Finger(SDL_FINGERDOWN, 901, 1720.0f / 1920.0f, 0.5f));
    EXPECT_TRUE(router.IsDown(0));
    EXPECT_TRUE(router.IsDown(1));
    EXPECT_TRUE(left->isPressed());
    EXPECT_TRUE(right->isPressed());
    Handle(Finger(SDL_FINGERUP, 900, 200.0f / 1920.0f, 0.5f));
    EXPECT_FALSE(router.IsDown(0));
    // A new finger takes the number freed.
    Handle(Finger(SDL_FINGERDOWN, 902, 0.5f, 0.5f));
    EXPECT_TRUE(router.IsDown(0));
    Handle(Finger(SDL_FINGERMOTION, 901, 0.5f, 0.5f));  // slides off the right button
    Handle(Finger(SDL_FINGERUP, 901, 0.5f, 0.5f));
    Handle(Finger(SDL_FINGERUP, 902, 0.5f, 0.5f));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Left"}));
    EXPECT_FALSE(router.IsDown(1));
}

TEST_F(SdlPointerEventsTest, MouseClicksAndMadeUpEventsAreSeenOnce) {
    Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 1720, 540));
    Handle(MouseButton(SDL_MOUSEBUTTONUP, 1720, 540));
    // The copy SDL makes of a touch as a mouse click is left out.
    Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 200, 540, SDL_TOUCH_MOUSEID));
    Handle(MouseButton(SDL_MOUSEBUTTONUP, 200, 540, SDL_TOUCH_MOUSEID));
    // As is the touch SDL makes of a mouse click.
    SDL_Event fromMouse = Finger(SDL_FINGERDOWN, 5, 200.0f / 1920.0f, 0.5f);
    fromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
    Handle(fromMouse);
    fromMouse.type = SDL_FINGERUP;
    Handle(fromMouse);
    // Other buttons do not click.
    SDL_Event rightButton = MouseButton(SDL_MOUSEBUTTONDOWN, 200, 540);
    rightButton.button.button = SDL_BUTTON_RIGHT;
    Handle(rightButton);
    rightButton.type = SDL_MOUSEBUTTONUP;
    Handle(rightButton);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right"}));
}

}  // namespace
}  // namespace ui_test
