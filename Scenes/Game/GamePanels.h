#pragma once

namespace engine {
class GameObject;
}
class GameManager;
class StageTitleUI;

// The game scene's interface layers, each on a canvas of its own so that a
// panel is shown and hidden by activating its canvas object.
class GamePanels {
public:
    // The fading "STAGE n" title under the banner.
    static StageTitleUI* StageTitle();
    // The black cover of a stage load.
    static engine::GameObject* Black();
    // The in-game menu and the stage-clear panel, their buttons wired to the
    // manager, drawn above the black cover.
    static engine::GameObject* Menu(GameManager* game);
    static engine::GameObject* Clear(GameManager* game);
};
