#pragma once

// Registers the game's scenes with the scene manager and starts the first.
class GameScenes {
public:
    static constexpr const char* kTitleScene = "TitleScene";
    static constexpr const char* kGameScene = "GameScene";
    static constexpr const char* kMapSelectScene = "MapSelectScene";

    // "TitleScene", "GameScene" and the developer's "MapSelectScene";
    // developer adds the tools (the title's map picker button, the debug line).
    static void RegisterAll(bool developer = false);
    // Switches to a registered scene at once (start-up, tests).
    static void StartIn(const char* sceneName);
};
