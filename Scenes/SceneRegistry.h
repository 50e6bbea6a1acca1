#pragma once

#include "Scenes/Common/SceneNames.h"

// Registers the game's scenes with the scene manager and starts the first.
class SceneRegistry {
public:
    // "TitleScene", "GameScene" and the developer's "MapSelectScene";
    // developer adds the tools (the title's map picker button, the debug line).
    static void RegisterAll(bool developer = false);
    // Switches to a registered scene (one of SceneNames) at once (start-up, tests).
    static void StartIn(const char* sceneName);
};
