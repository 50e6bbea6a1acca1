#pragma once

// The game scene: the game manager, the generator with its builder and
// build root, the player and its camera, the stage title and the black,
// touch-control, menu and clear panels, run by GameManager.
class GameScene {
public:
    // developer adds the debug line (F3).
    static void Build(bool developer);
};
