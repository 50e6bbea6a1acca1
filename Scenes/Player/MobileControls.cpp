/*
 * Builds the on-screen controls under one stretched panel and connects them by listeners. The
 * stick, look area, jump and sprint send their values to the PlayerInput; the ride button
 * simulates a key in the input system instead, and the menu button runs the caller's callback.
 * Listeners that use the PlayerInput hold their own Ref and test it at each event, so they do
 * nothing without one. The order of creation matters, as later elements lie over earlier ones.
 */
#include "Scenes/Player/MobileControls.h"

#include <string>
#include <utility>

#include "Scenes/Common/PhoneLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PlayerInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/OrientationPin.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchLookArea.h"
#include "engine/ui/TouchOnlyGroup.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIStyle.h"

namespace {

using engine::GameObject;
using engine::UIFactory;

// Dark and see-through, so the controls read over white tiles and pale water.
const glm::vec4 kControlColour{0.04f, 0.12f, 0.22f, 0.38f};
const glm::vec4 kKnobColour{1.0f, 1.0f, 1.0f, 0.7f};
constexpr float kStickSize = 300.0f;
constexpr float kKnobSize = 130.0f;
constexpr float kButtonSize = 190.0f;
// Serves both as the distance from the screen's edges and as the gap between the round buttons.
constexpr float kMargin = 90.0f;
constexpr float kMenuSize = PhoneLayout::kButtonHeight;
constexpr float kCornerMargin = 36.0f;
constexpr float kLookSensitivity = 0.8f;

void AddLookArea(GameObject* panel, const engine::Ref<engine::PlayerInput>& input) {
    // Fully transparent: the image is there to take touches, not to be seen.
    engine::Image* area = UIFactory::Image(panel, MobileControls::kLookArea, glm::vec4(0.0f), {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The right half of the screen, however it is turned.
    area->rectTransform()->SetAnchors({0.5f, 0.0f}, {1.0f, 1.0f});
    area->rectTransform()->SetSizeDelta(glm::vec2(0.0f));
    auto* look = area->gameObject()->AddComponent<engine::TouchLookArea>();
    look->SetSensitivity(kLookSensitivity);
    // The area reports y up; the player input takes drags with y down.
    look->onLook().AddListener([input](glm::vec2 delta) {
        // An upward drag of 10 arrives as y = 10 and is passed on as -10.
        if (input) input->SetVirtualLook({delta.x, -delta.y});
    });
}

void AddStick(GameObject* panel, const engine::Ref<engine::PlayerInput>& input) {
    // Anchored at the bottom left; y counts downward, so the negative offset lifts the base off
    // the edge.
    engine::Image* base = UIFactory::Image(panel, MobileControls::kMoveStick, kControlColour, {0.0f, 1.0f},
                                           {kMargin, -kMargin}, {kStickSize, kStickSize}, kStickSize * 0.5f);
    base->rectTransform()->SetMinSizeDp(glm::vec2(engine::UIStyle::Current().minTouchSizeDp));
    engine::Image* knob = UIFactory::Image(base->gameObject(), "Knob", kKnobColour, {0.5f, 0.5f}, {0, 0},
                                           {kKnobSize, kKnobSize}, kKnobSize * 0.5f);
    // Touches on the knob must land on the base, which carries the stick component.
    knob->SetRaycastTarget(false);
    auto* stick = base->gameObject()->AddComponent<engine::OnScreenStick>();
    stick->SetKnob(knob->rectTransform());
    // (300 - 130) / 2 = 85: at full travel the knob's rim just meets the base's rim.
    stick->SetMovementRange((kStickSize - kKnobSize) * 0.5f);
    stick->onValueChanged().AddListener([input](glm::vec2 value) {
        if (input) input->SetVirtualMove(value);
    });
}

// Returns the component so that the caller adds what a press does. The offset is from the
// bottom-right corner, negative values leading into the screen.
engine::OnScreenButton* AddRoundButton(GameObject* panel, const char* name, const std::string& caption,
                                       const glm::vec2& offset) {
    engine::Image* image = UIFactory::Image(panel, name, kControlColour, {1.0f, 1.0f}, offset,
                                            {kButtonSize, kButtonSize}, kButtonSize * 0.5f);
    image->rectTransform()->SetMinSizeDp(glm::vec2(engine::UIStyle::Current().minTouchSizeDp));
    UIFactory::Label(image->gameObject(), "Text", caption, 40.0f);
    return image->gameObject()->AddComponent<engine::OnScreenButton>();
}

void AddButton(GameObject* panel, const char* name, const std::string& caption, const std::string& action,
               const glm::vec2& offset, const engine::Ref<engine::PlayerInput>& input) {
    // Press and release are both forwarded, so holding the button holds the action. The name is
    // captured by value, since the listener outlives this call.
    AddRoundButton(panel, name, caption, offset)->onPressedChanged().AddListener([input, action](bool pressed) {
        if (input) input->SetVirtualButton(action, pressed);
    });
}

// Slides are started by the E key, which a phone lacks: the button presses
// and releases it, as a keyboard would.
void AddKeyButton(GameObject* panel, const char* name, const std::string& caption, engine::KeyCode key,
                  const glm::vec2& offset) {
    AddRoundButton(panel, name, caption, offset)->onPressedChanged().AddListener([key](bool pressed) {
        engine::InputSystem::SimulateKey(key, pressed, true);
    });
}

// Three bars, the common sign for a menu, on a rounded square in the
// controls' colour. In the top-left corner, clear of the stick and of the
// look area; on an upright screen the banner takes the top, so it moves below.
void AddMenuButton(GameObject* panel, std::function<void()> openMenu) {
    engine::Image* face = UIFactory::Image(panel, MobileControls::kMenuButton, kControlColour, {0.0f, 0.0f}, {0, 0},
                                           glm::vec2(kMenuSize), 28.0f);
    face->rectTransform()->SetMinSizeDp(glm::vec2(engine::UIStyle::Current().minTouchSizeDp));
    // One placement for each way the screen is held: sideways first, then upright, which adds the
    // banner's height to y.
    face->gameObject()->AddComponent<engine::OrientationPin>()->Set(
        {{0.0f, 0.0f}, glm::vec2(kCornerMargin), glm::vec2(kMenuSize)},
        {{0.0f, 0.0f}, {kCornerMargin, PhoneLayout::kBannerHeight + kCornerMargin}, glm::vec2(kMenuSize)});
    for (float y : {-26.0f, 0.0f, 26.0f})
        UIFactory::Image(face->gameObject(), "Bar", kKnobColour, {0.5f, 0.5f}, {0.0f, y}, {70.0f, 11.0f}, 5.5f)
            ->SetRaycastTarget(false);
    auto* button = face->gameObject()->AddComponent<engine::Button>();
    button->SetColors(engine::UIStyle::Current().buttonTints);
    // An empty callback is allowed: the button is then drawn but opens nothing.
    if (openMenu) button->AddListener(std::move(openMenu));
}

}  // namespace

GameObject* MobileControls::Create(GameObject* canvas, engine::PlayerInput* playerInput, std::function<void()> openMenu) {
    if (!canvas) {
        engine::Debug::LogError("MobileControls: no canvas to place the controls under");
        return nullptr;
    }
    // Reported but not fatal: the panel is still built and returned, and the menu button still
    // runs its callback.
    if (!playerInput) engine::Debug::LogError("MobileControls: no player input to drive; the controls do nothing");
    const engine::Ref<engine::PlayerInput> input(playerInput);
    if (input) input->SetTouchLookArea(glm::vec4(0.0f));

    GameObject* panel = UIFactory::Element(canvas, kPanel, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The element is created with no size; stretched over the canvas, it lends its corners to the
    // controls anchored to it.
    panel->GetComponent<engine::RectTransform>()->Stretch();
    panel->AddComponent<engine::TouchOnlyGroup>();
    // The look area first, so that the stick and buttons lie over it.
    AddLookArea(panel, input);
    AddStick(panel, input);
    AddButton(panel, kJumpButton, "JUMP", "Jump", {-kMargin, -kMargin}, input);
    // One button and one margin further left than JUMP: x = -180 - 190 = -370, leaving a gap of
    // 90.
    AddButton(panel, kSprintButton, "RUN", "Sprint", {-kMargin * 2.0f - kButtonSize, -kMargin}, input);
    // The same -370, on y this time, puts RIDE directly above JUMP.
    AddKeyButton(panel, kRideButton, "RIDE", engine::KeyCode::E, {-kMargin, -kMargin * 2.0f - kButtonSize});
    AddMenuButton(panel, std::move(openMenu));
    return panel;
}
