/*
 * Enabled player inputs sit in a registry that DeliverAll walks once a frame. Each one first picks
 * the scheme of the device used last, then reads the action values from the latched frame or from
 * the stored on-screen values, and sends them to the receivers on its object. Activity stamps tie
 * this together: devices and on-screen changes are compared by stamp, and the larger one is the
 * later.
 */
#include "engine/input/PlayerInput.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PlayerInputReceiver.h"
#include "engine/input/internal/ActivityClock.h"

namespace engine {
namespace {

// Holds plain pointers in the order of enabling, which is also the delivery order. Each object
// must leave before it is gone, so both OnDisable and the destructor erase it.
std::vector<PlayerInput*>& Registry() {
    static std::vector<PlayerInput*> inputs;
    return inputs;
}

bool Held(const InputFrameState& frame, KeyCode key) { return frame.KeyHeld(static_cast<int>(key)); }

float KeyPair(const InputFrameState& frame, KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt) {
    const float plus = Held(frame, positive) || Held(frame, positiveAlt) ? 1.0f : 0.0f;
    const float minus = Held(frame, negative) || Held(frame, negativeAlt) ? 1.0f : 0.0f;
    return plus - minus;
}

// Only shortens: (3, 4) becomes (0.6, 0.8), while (0.3, 0.4) and zero pass unchanged, so there is
// no division by zero.
glm::vec2 ClampLength(glm::vec2 value) {
    const float length = glm::length(value);
    return length > 1.0f ? value / length : value;
}

// The lower edges belong to the area and the upper ones do not, so areas side by side never share
// a point.
bool Contains(const glm::vec4& area, glm::vec2 point) {
    return point.x >= area.x && point.x < area.x + area.z && point.y >= area.y && point.y < area.y + area.w;
}

}  // namespace

PlayerInput::~PlayerInput() { std::erase(Registry(), this); }

void PlayerInput::OnEnable() {
    // A second entry would deliver twice a frame.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
    sentSinceEnabled_ = false;
}

void PlayerInput::OnDisable() {
    std::erase(Registry(), this);
    // A drag not yet delivered is dropped; the stick and button values are kept.
    virtualLook_ = glm::vec2(0.0f);
}

void PlayerInput::DeliverAll(const InputSystem& input) {
    // A receiver may enable, disable or destroy player inputs.
    const std::vector<PlayerInput*> inputs = Registry();
    // Looks the pointer up in the live registry before using it, since one destroyed during this
    // round may only be compared, not followed. Inputs enabled during the round wait for the next
    // frame.
    for (PlayerInput* playerInput : inputs)
        if (std::find(Registry().begin(), Registry().end(), playerInput) != Registry().end() &&
            playerInput->IsAlive() && playerInput->isActiveAndEnabled())
            playerInput->Deliver(input);
}

void PlayerInput::SwitchCurrentControlScheme(const std::string& scheme) {
    if (scheme != kKeyboardMouseScheme && scheme != kTouchScheme) {
        Debug::LogError("PlayerInput::SwitchCurrentControlScheme: no control scheme '" + scheme + "'");
        return;
    }
    scheme_ = scheme;
    // Only device use from now on switches it back.
    lastActivitySeen_ = ActivityClock::Next();
}

void PlayerInput::NoteVirtualChange() { virtualActivity_ = ActivityClock::Next(); }

void PlayerInput::SetVirtualMove(glm::vec2 value) {
    value = ClampLength(value);
    // Compared after limiting: (2, 0) and then (3, 0) are both (1, 0), so the second is no change
    // and does not claim the scheme for touch again.
    if (value == virtualMove_) return;
    virtualMove_ = value;
    NoteVirtualChange();
}

void PlayerInput::SetVirtualLook(glm::vec2 delta) {
    if (!isActiveAndEnabled() || delta == glm::vec2(0.0f)) return;
    virtualLook_ += delta;
    NoteVirtualChange();
}

void PlayerInput::SetVirtualButton(const std::string& action, bool pressed) {
    bool* button = action == "Jump" ? &virtualJump_ : action == "Sprint" ? &virtualSprint_ : nullptr;
    if (!button) {
        Debug::LogError("PlayerInput::SetVirtualButton: no button action '" + action + "'");
        return;
    }
    if (*button == pressed) return;
    *button = pressed;
    NoteVirtualChange();
}

// The scheme is settled before the values are read. The look sum is cleared before sending, so a
// drag added by a receiver counts for the next frame, and it is cleared under the keyboard scheme
// too, so no old drag piles up.
void PlayerInput::Deliver(const InputSystem& input) {
    FollowLastUsedDevice(input.frame());
    const ActionValues values = scheme_ == kTouchScheme ? TouchValues(input) : KeyboardMouseValues(input.frame());
    virtualLook_ = glm::vec2(0.0f);
    Send(values);
}

void PlayerInput::FollowLastUsedDevice(const InputFrameState& frame) {
    const std::uint64_t keyboardMouse = frame.keyboardMouseActivity();
    const std::uint64_t touch = std::max(frame.touchActivity(), virtualActivity_);
    const std::uint64_t latest = std::max(keyboardMouse, touch);
    // Without newer activity the scheme stays, including one forced by SwitchCurrentControlScheme.
    // With seen 10, keyboard 12 and touch 9, the latest is 12 and the keyboard scheme is taken.
    if (latest <= lastActivitySeen_) return;
    lastActivitySeen_ = latest;
    scheme_ = latest == keyboardMouse ? kKeyboardMouseScheme : kTouchScheme;
}

PlayerInput::ActionValues PlayerInput::KeyboardMouseValues(const InputFrameState& frame) const {
    ActionValues values;
    const glm::vec2 move(KeyPair(frame, KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow),
                         KeyPair(frame, KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow));
    // Zero has no direction to normalize and would give NaN. W with D gives about (0.71, 0.71), so
    // diagonals are no faster.
    values.move = move == glm::vec2(0.0f) ? move : glm::normalize(move);
    const glm::vec2 mouse = frame.mouseDeviceDelta();
    values.look = glm::vec2(mouse.x, -mouse.y);
    values.jump = Held(frame, KeyCode::Space);
    values.sprint = Held(frame, KeyCode::LeftShift);
    return values;
}

PlayerInput::ActionValues PlayerInput::TouchValues(const InputSystem& input) const {
    ActionValues values;
    values.move = virtualMove_;
    values.look = virtualLook_ + TouchLook(input);
    values.jump = virtualJump_;
    values.sprint = virtualSprint_;
    return values;
}

// The start position decides, so a drag that leaves the area goes on turning the view. On a 2000
// by 1000 screen a finger put down at (1500, 400) is at (0.75, 0.4), inside the default area.
// Several such fingers add up, and y is flipped to match the y-down look of the on-screen
// controls.
glm::vec2 PlayerInput::TouchLook(const InputSystem& input) const {
    if (touchLookArea_.z <= 0.0f || touchLookArea_.w <= 0.0f) return glm::vec2(0.0f);
    const glm::vec2 screen = input.screenSize();
    glm::vec2 drag(0.0f);
    for (const Touch& touch : input.frame().touches())
        if (Contains(touchLookArea_, touch.startPosition / screen)) drag += touch.deltaPosition;
    return glm::vec2(drag.x, -drag.y);
}

void PlayerInput::Send(const ActionValues& values) {
    // Collected first: a receiver may add or remove components.
    std::vector<std::pair<Ref<Component>, PlayerInputReceiver*>> receivers;
    for (const auto& component : gameObject()->components())
        if (auto* receiver = dynamic_cast<PlayerInputReceiver*>(component.get()); receiver && component->IsAlive())
            receivers.emplace_back(Ref<Component>(component.get()), receiver);

    // The first delivery after enabling sends everything, even values at rest, so receivers start
    // from a known state.
    const bool all = !sentSinceEnabled_;
    for (auto& [component, receiver] : receivers) {
        if (!component) continue;
        if (all || values.move != sent_.move) receiver->OnMove(values.move);
        // Sent without a change check: look is a movement, and two equal drags in a row are two
        // turns.
        receiver->OnLook(values.look);
        if (all || values.jump != sent_.jump) receiver->OnJump(values.jump);
        if (all || values.sprint != sent_.sprint) receiver->OnSprint(values.sprint);
    }
    // Stored after the loop, so all receivers are compared with the same previous values.
    sent_ = values;
    sentSinceEnabled_ = true;
}

}  // namespace engine
