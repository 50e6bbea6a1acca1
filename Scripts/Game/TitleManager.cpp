/*
 * Switches between the title, stage selection and loading panels and starts the game scene with
 * the chosen stage. A stage click stores its number in GameStageContext and then starts the load
 * coroutine, which keeps the new scene waiting until the bar has been full for a moment. Panels
 * and slider are optional; an unset one is skipped.
 */
#include "Scripts/Game/TitleManager.h"

#include <algorithm>

#include "Scripts/Game/AdController.h"
#include "Scripts/Game/GameStageContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"

void TitleManager::SetShown(const engine::Ref<engine::GameObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

void TitleManager::SetBar(float value) {
    if (loadingSlider) loadingSlider->SetValue(value);
}

void TitleManager::Start() {
    ShowTitle();
    SetShown(canvasNowLoading, false);
    SetBar(0.0f);
    if (AdController::Instance) AdController::Instance->ShowBannerAds();
}

void TitleManager::ShowTitle() {
    SetShown(canvasTitle, true);
    SetShown(canvasStageSelect, false);
    SetShown(canvasNowLoading, false);
}

void TitleManager::ButtonStart() {
    SetShown(canvasTitle, false);
    SetShown(canvasStageSelect, true);
}

void TitleManager::OnClickStage(int stageNo) { StageSelect(stageNo); }

void TitleManager::StageSelect(int index) {
    // Once a load has begun, another click neither starts a second one nor changes the stage
    // number that the game scene will read.
    if (isLoading_) return;
    GameStageContext::selectedStageIndex = index;
    StartCoroutine(LoadSceneRoutine());
}

void TitleManager::OnClickExit() { engine::Application::Quit(); }

void TitleManager::NewGame() { engine::Debug::Log("NewGame()"); }

void TitleManager::LoadGame() {}

engine::Routine TitleManager::LoadSceneRoutine() {
    isLoading_ = true;
    SetShown(canvasTitle, false);
    SetShown(canvasStageSelect, false);
    SetShown(canvasNowLoading, true);
    SetBar(0.0f);

    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(gameSceneName);
    if (!load) co_return;  // the scene manager has logged the unknown scene
    // Activation is held back so that the scene can't replace this one before the bar is seen
    // full.
    load->allowSceneActivation = false;

    while (load->progress() < kLoadedProgress) {
        // Progress is scaled so that kLoadedProgress means a full bar: 0.45 / 0.9 shows as 0.5.
        SetBar(std::clamp(load->progress() / kLoadedProgress, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
    SetBar(1.0f);
    co_await engine::WaitForSeconds(kFullBarHoldSeconds);
    load->allowSceneActivation = true;
}
