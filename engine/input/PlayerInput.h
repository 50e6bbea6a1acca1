#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class InputFrameState;
class InputSystem;

// Action-based input of a player: the actions "Move" (W/A/S/D or the arrow
// keys, a vector of length 1 when any is held), "Look" (mouse movement in
// pixels), "Jump" (Space) and "Sprint" (left Shift) with the keyboard and
// mouse; on a touch screen, the on-screen controls feed the same actions
// through the SetVirtual calls, and a finger dragged from inside the touch
// look area turns the view.
//
// Two control schemes, "KeyboardMouse" and "Touch": the actions come from
// the devices of the current scheme, which switches to the scheme of the
// device used last (a key or mouse button pressed, the mouse moved or
// scrolled; a finger down or moving, or an on-screen control changing).
//
// The values go to the PlayerInputReceiver components of the same object;
// see there for when. Disabled (or on an inactive object) it sends nothing.
class PlayerInput : public Behaviour<PlayerInput> {
public:
    static constexpr const char* kKeyboardMouseScheme = "KeyboardMouse";
    static constexpr const char* kTouchScheme = "Touch";

    PlayerInput() = default;
    PlayerInput(const PlayerInput& other) = default;
    ~PlayerInput() override;

    const std::string& currentControlScheme() const { return scheme_; }
    // Forces a scheme until a device of the other one is used; an unknown name is refused.
    void SwitchCurrentControlScheme(const std::string& scheme);

    // On-screen controls. Move: a stick's deflection, (right, forward),
    // limited to length 1, kept until set again. Look: a drag in pixels
    // (x right, y down), added up until the next frame's delivery; ignored
    // while the player input is disabled. Buttons: "Jump" or "Sprint", held
    // until released. A change switches the scheme to "Touch".
    void SetVirtualMove(glm::vec2 value);
    void SetVirtualLook(glm::vec2 delta);
    void SetVirtualButton(const std::string& action, bool pressed);

    // Where a finger must come down for its drag to turn the view, as
    // fractions of the screen from the bottom-left corner: (x, y, width,
    // height). The right half by default; a zero width turns it off (for
    // on-screen controls that feed SetVirtualLook themselves).
    const glm::vec4& touchLookArea() const { return touchLookArea_; }
    void SetTouchLookArea(const glm::vec4& area) { touchLookArea_ = area; }

    void OnEnable() override;
    void OnDisable() override;

    // Engine internals: the input system delivers every enabled player
    // input's actions in the input phase.
    static void DeliverAll(const InputSystem& input);

private:
    struct ActionValues {
        glm::vec2 move{0.0f};
        glm::vec2 look{0.0f};
        bool jump = false;
        bool sprint = false;
    };

    void Deliver(const InputSystem& input);
    void FollowLastUsedDevice(const InputFrameState& frame);
    ActionValues KeyboardMouseValues(const InputFrameState& frame) const;
    ActionValues TouchValues(const InputSystem& input) const;
    glm::vec2 TouchLook(const InputSystem& input) const;
    void Send(const ActionValues& values);
    void NoteVirtualChange();

    std::string scheme_ = kKeyboardMouseScheme;
    std::uint64_t lastActivitySeen_ = 0;
    glm::vec4 touchLookArea_{0.5f, 0.0f, 0.5f, 1.0f};
    glm::vec2 virtualMove_{0.0f};
    glm::vec2 virtualLook_{0.0f};
    bool virtualJump_ = false;
    bool virtualSprint_ = false;
    std::uint64_t virtualActivity_ = 0;
    ActionValues sent_;
    bool sentSinceEnabled_ = false;
};

}  // namespace engine
