#pragma once

#include <glm/glm.hpp>

namespace engine {

// What a component implements to receive a PlayerInput's actions. The
// player input looks for receivers among the live components of its own
// object and calls each of them, in the input phase at the start of every
// frame in which it is enabled on an active object:
// - OnMove, OnJump and OnSprint when the value changed since the last
//   call, and once with the current values when the player input starts or
//   is enabled again;
// - OnLook every frame, zero when nothing turned the view.
// A disabled player input calls nothing; receivers keep what they were told
// last. Values: move is (right, forward) with length at most 1; look is in
// pixels of pointer movement, x to the right and y downward (so a positive
// y pitches the view down, like the mouse moving toward the user).
class PlayerInputReceiver {
public:
    virtual ~PlayerInputReceiver() = default;
    virtual void OnMove(glm::vec2 value) {}
    virtual void OnLook(glm::vec2 value) {}
    virtual void OnJump(bool pressed) {}
    virtual void OnSprint(bool pressed) {}
};

}  // namespace engine
