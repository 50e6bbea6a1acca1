#pragma once

// The title scene: the game's name, the stage select with one button per
// shipped stage, and the loading panel with its bar, run by TitleManager.
class TitleScene {
public:
    // Builds the scene's objects (called by the scene manager).
    // withDeveloperTools adds a button to the map picker scene.
    static void Build(bool withDeveloperTools);
};
