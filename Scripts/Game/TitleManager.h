#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"

// The title scene: the title panel, stage selection, and the background load
// of the game scene behind a loading panel whose bar fills before the new
// scene is let in.
class TitleManager : public engine::Behaviour<TitleManager> {
public:
    static constexpr float kLoadedProgress = 0.9f;
    static constexpr double kFullBarHoldSeconds = 0.3;

    engine::Ref<engine::GameObject> canvasNowLoading;
    engine::Ref<engine::GameObject> canvasTitle;
    engine::Ref<engine::GameObject> canvasStageSelect;
    engine::Ref<engine::Slider> loadingSlider;

    void Start() override;

    void ShowTitle();
    void ButtonStart();
    void OnClickStage(int stageNo);
    void StageSelect(int index);
    void OnClickExit();
    void NewGame();
    void LoadGame();

    bool isLoading() const { return isLoading_; }

private:
    engine::Routine LoadSceneRoutine();
    void SetBar(float value);
    static void SetShown(const engine::Ref<engine::GameObject>& panel, bool shown);

    std::string gameSceneName = "GameScene";
    bool isLoading_ = false;
};
