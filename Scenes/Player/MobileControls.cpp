#include "Scenes/Player/MobileControls.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PlayerInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchLookArea.h"
#include "engine/ui/UIFactory.h"

namespace {

using engine::GameObject;
using engine::UIFactory;

// Dark and see-through, so the controls read over white tiles and pale water.
const glm::vec4 kControlColour{0.04f, 0.12f, 0.22f, 0.38f};
const glm::vec4 kKnobColour{1.0f, 1.0f, 1.0f, 0.7f};
constexpr float kStickSize = 300.0f;
constexpr float kKnobSize = 130.0f;
constexpr float kButtonSize = 190.0f;
constexpr float kMargin = 90.0f;
constexpr float kLookSensitivity = 0.8f;

void AddLookArea(GameObject* panel, const engine::Ref<engine::PlayerInput>& input) {
    engine::Image* area = UIFactory::Image(panel, MobileControls::kLookArea, glm::vec4(0.0f), {1.0f, 0.5f}, {0, 0},
                                           {960.0f, 1080.0f});
    auto* look = area->gameObject()->AddComponent<engine::TouchLookArea>();
    look->SetSensitivity(kLookSensitivity);
    // The area reports y up; the player input takes drags with y down.
    look->onLook().AddListener([input](glm::vec2 delta) {
        if (input) input->SetVirtualLook({delta.x, -delta.y});
    });
}

void AddStick(GameObject* panel, const engine::Ref<engine::PlayerInput>& input) {
    engine::Image* base = UIFactory::Image(panel, MobileControls::kMoveStick, kControlColour, {0.0f, 1.0f},
                                           {kMargin, -kMargin}, {kStickSize, kStickSize}, kStickSize * 0.5f);
    engine::Image* knob = UIFactory::Image(base->gameObject(), "Knob", kKnobColour, {0.5f, 0.5f}, {0, 0},
                                           {kKnobSize, kKnobSize}, kKnobSize * 0.5f);
    knob->SetRaycastTarget(false);
    auto* stick = base->gameObject()->AddComponent<engine::OnScreenStick>();
    stick->SetKnob(knob->rectTransform());
    stick->SetMovementRange((kStickSize - kKnobSize) * 0.5f);
    stick->onValueChanged().AddListener([input](glm::vec2 value) {
        if (input) input->SetVirtualMove(value);
    });
}

engine::OnScreenButton* AddRoundButton(GameObject* panel, const char* name, const std::string& caption,
                                       const glm::vec2& offset) {
    engine::Image* image = UIFactory::Image(panel, name, kControlColour, {1.0f, 1.0f}, offset,
                                            {kButtonSize, kButtonSize}, kButtonSize * 0.5f);
    UIFactory::Label(image->gameObject(), "Text", caption, 40.0f);
    return image->gameObject()->AddComponent<engine::OnScreenButton>();
}

void AddButton(GameObject* panel, const char* name, const std::string& caption, const std::string& action,
               const glm::vec2& offset, const engine::Ref<engine::PlayerInput>& input) {
    AddRoundButton(panel, name, caption, offset)->onPressedChanged().AddListener([input, action](bool pressed) {
        if (input) input->SetVirtualButton(action, pressed);
    });
}

// Slides are started by the E key, which a phone lacks: the button presses
// and releases it, as a keyboard would.
void AddKeyButton(GameObject* panel, const char* name, const std::string& caption, engine::KeyCode key,
                  const glm::vec2& offset) {
    AddRoundButton(panel, name, caption, offset)->onPressedChanged().AddListener([key](bool pressed) {
        engine::InputSystem::SimulateKey(key, pressed);
    });
}

}  // namespace

GameObject* MobileControls::Create(GameObject* canvas, engine::PlayerInput* playerInput) {
    if (!canvas) {
        engine::Debug::LogError("MobileControls: no canvas to place the controls under");
        return nullptr;
    }
    if (!playerInput) engine::Debug::LogError("MobileControls: no player input to drive; the controls do nothing");
    const engine::Ref<engine::PlayerInput> input(playerInput);
    if (input) input->SetTouchLookArea(glm::vec4(0.0f));

    GameObject* panel = UIFactory::Element(canvas, kPanel, {0.5f, 0.5f}, {0, 0}, {0, 0});
    panel->GetComponent<engine::RectTransform>()->Stretch();
    // The look area first, so that the stick and buttons lie over it.
    AddLookArea(panel, input);
    AddStick(panel, input);
    AddButton(panel, kJumpButton, "JUMP", "Jump", {-kMargin, -kMargin}, input);
    AddButton(panel, kSprintButton, "RUN", "Sprint", {-kMargin * 2.0f - kButtonSize, -kMargin}, input);
    AddKeyButton(panel, kRideButton, "RIDE", engine::KeyCode::E, {-kMargin, -kMargin * 2.0f - kButtonSize});
    return panel;
}
