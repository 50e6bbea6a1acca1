#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/input/PlayerInputReceiver.h"

// The player's current input as plain fields, read by the character
// controller. The action-based player input on the same object fills them;
// the on-screen controls reach them through that player input too.
class CharacterInputs : public engine::Behaviour<CharacterInputs>, public engine::PlayerInputReceiver {
public:
    glm::vec2 move{0.0f};  // x right, y forward
    glm::vec2 look{0.0f};  // x yaw, y pitch (positive looks down)
    bool jump = false;
    bool sprint = false;
    // Scales the walking speed with the length of move (sticks).
    bool analogMovement = false;

    void OnMove(glm::vec2 value) override { move = value; }
    void OnLook(glm::vec2 value) override { look = value; }
    void OnJump(bool pressed) override { jump = pressed; }
    void OnSprint(bool pressed) override { sprint = pressed; }
};
