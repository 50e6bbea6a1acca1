#pragma once

#include <functional>

namespace engine {
class GameObject;
class PlayerInput;
}  // namespace engine

// The touch controls of the game scene: a move stick at the bottom left,
// jump and sprint buttons at the bottom right with a ride button (the E key)
// above them, a look area over the right half of the screen and a menu
// button in the top-left corner (below the advert banner on an upright
// screen). They feed the player's PlayerInput through its on-screen calls,
// so they reach CharacterInputs' move, look, jump and sprint like the
// keyboard and mouse do (and switch it to the "Touch" scheme). They draw
// and take fingers only while touch is the input in use.
class MobileControls {
public:
    static constexpr const char* kPanel = "MobileControls";
    static constexpr const char* kMoveStick = "MoveStick";
    static constexpr const char* kLookArea = "LookArea";
    static constexpr const char* kJumpButton = "JumpButton";
    static constexpr const char* kSprintButton = "SprintButton";
    static constexpr const char* kRideButton = "RideButton";
    static constexpr const char* kMenuButton = "MenuButton";

    // The panel "MobileControls" under canvas (a canvas object or an element
    // below one), driving input; a tap on the menu button calls openMenu.
    // The player input's own touch look area is turned off, the look area
    // here taking its place.
    static engine::GameObject* Create(engine::GameObject* canvas, engine::PlayerInput* input,
                                      std::function<void()> openMenu = {});
};
