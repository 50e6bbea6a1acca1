#pragma once

// The names the scenes are registered and loaded by.
struct SceneNames {
    static constexpr const char* kTitleScene = "TitleScene";
    static constexpr const char* kGameScene = "GameScene";
    // The developer's map picker.
    static constexpr const char* kMapSelectScene = "MapSelectScene";
};
