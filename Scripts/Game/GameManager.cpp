/*
 * Runs a stage from loading to clearing, and the menu around it. The stage to play is held in
 * GameStageContext::selectedStageIndex, which Start and NextStage adjust before calling
 * LoadCurrentStage. That starts a coroutine in which BeginLoad hides the scene and freezes the
 * player, BuildStage reads the document and hands it to the builder, and FinishLoad places the
 * player and gives control back. The flags for menu, cleared and loading decide which input and
 * requests are accepted in between.
 */
#include "Scripts/Game/GameManager.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "Scripts/Game/AdController.h"
#include "Scripts/Game/GameStageContext.h"
#include "Scripts/Game/SoundManager.h"
#include "Scripts/MapModel/PoolMapStageLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"

namespace {

// Panels and components may be left unassigned; a null reference is skipped here, so callers need
// no checks.
void SetShown(const engine::Ref<engine::GameObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

template <class T>
void Enable(const engine::Ref<T>& component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

void LockCursor(bool locked) {
    engine::Cursor::SetLockState(locked ? engine::CursorLockMode::Locked : engine::CursorLockMode::None);
    engine::Cursor::SetVisible(!locked);
}

}  // namespace

void GameManager::Awake() { Instance = this; }

void GameManager::Start() {
    // The mobile controls stay hidden until FinishLoad shows them.
    SetShown(canvasUI_Mobile, false);
    const int count = GetStageCount();
    if (count == 0) {
        engine::Debug::LogError("No stage json files found.");
        GameStageContext::selectedStageIndex = 0;
        return;
    }
    int& selected = GameStageContext::selectedStageIndex;
    // Stage numbers start at 1 and end at count: with 5 stages, a stored 0 becomes 1 and a stored
    // 9 becomes 5. The value 0 is kept for having no stages.
    if (selected <= 0) selected = 1;
    selected = std::min(selected, count);
    LoadCurrentStage();
}

void GameManager::Update() {
    // Once the goal is reached Escape no longer opens the menu, until a new load resets the flag.
    if (isCleared_) return;
    if (engine::Input::GetMouseButtonDown(0)) LogUIUnderPointer();
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        if (isMenuOpen_) {
            BackGame();
        } else {
            OpenMenu();
        }
    }
}

void GameManager::LogUIUnderPointer() const {
    // The input reports the pointer from the bottom-left corner, the interface from the top-left.
    const glm::vec2 mouse = engine::Input::mousePosition();
    // Flips y against the screen height: on a screen 1080 high, a mouse y of 1000 becomes 80.
    const glm::vec2 point(mouse.x, engine::UISystem::ScreenSize().y - mouse.y);
    const std::vector<engine::RaycastResult> hits = engine::EventSystem::RaycastAll(point);
    engine::Debug::Log("UI Raycast count: " + std::to_string(hits.size()));
    for (const engine::RaycastResult& hit : hits)
        engine::Debug::Log("Hit UI: " + (hit.gameObject ? hit.gameObject->name() : std::string()));
}

int GameManager::GetStageCount() const { return PoolMapStageLoader::GetStageCount(); }

void GameManager::LoadCurrentStage() {
    // A request made during a load is dropped, not queued.
    if (isLoadingStage_) return;
    StartCoroutine(LoadStageRoutine());
}

// Whatever stops it, the load ends with isLoadingStage_ cleared, so that
// the menu's buttons can start another.
engine::Routine GameManager::LoadStageRoutine() {
    try {
        // A step that returns false skips the rest and falls through to the flag reset at the end,
        // just as a caught exception does.
        if (BeginLoad()) {
            // The old map is cleared in BeginLoad, and a frame passes before the new one is built.
            co_await engine::NextFrame();
            if (BuildStage()) {
                // Another frame and a physics step go by between building the map and placing the
                // player on it.
                co_await engine::NextFrame();
                co_await engine::WaitForFixedUpdate();
                FinishLoad();
            }
        }
    } catch (const std::exception& error) {
        ReportLoadStopped(error.what());
    } catch (...) {
        ReportLoadStopped("an unknown error");
    }
    isLoadingStage_ = false;
}

void GameManager::ReportLoadStopped(const std::string& reason) const {
    // The generator holds the number this load began with; without a generator the selected stage
    // is named instead.
    const int stageNo = generator ? generator->stageNo : GameStageContext::selectedStageIndex;
    engine::Debug::LogError(fmt::format("Stage {} (Resources/{}.json) stopped loading: {}", stageNo,
                                        StageResourcePath(stageNo), reason));
    engine::Debug::LogError("Stage load failed: " + std::to_string(stageNo));
}

// The number is padded to at least two digits: 3 gives Stages/stage_03 and 12 gives
// Stages/stage_12.
std::string GameManager::StageResourcePath(int stageNo) { return fmt::format("Stages/stage_{:02d}", stageNo); }

void GameManager::FreezePlayer() {
    Enable(playerInput, false);
    Enable(thirdPersonController, false);
    Enable(characterController, false);
}

// Resets the menu and cleared state as well, so the buttons that start a load need not close their
// own panels. The black canvas shown here is taken away only by FinishLoad, so it remains when a
// load stops early.
bool GameManager::BeginLoad() {
    isMenuOpen_ = false;
    isCleared_ = false;
    isLoadingStage_ = true;
    SetShown(canvasBlack, true);
    SetShown(canvasMenu, false);
    SetShown(canvasGameClear, false);
    engine::Time::SetTimeScale(1.0f);
    FreezePlayer();
    if (!generator) {
        engine::Debug::LogError("Generator is not assigned.");
        return false;
    }
    // The number is copied here, and BuildStage reads this copy to choose the document.
    generator->stageNo = GameStageContext::selectedStageIndex;
    generator->ClearCurrentMap();
    return true;
}

bool GameManager::BuildStage() {
    // Checked again because a frame has passed since BeginLoad and the object may have gone in the
    // meantime.
    if (!generator) return false;
    std::shared_ptr<PoolMapData> map = LoadStageJsonFromResources(generator->stageNo);
    if (!map) {
        engine::Debug::LogError("Stage load failed: " + std::to_string(generator->stageNo));
        return false;
    }
    if (generator->builder) generator->builder->BuildMapFromData(std::move(map));
    return true;
}

void GameManager::FinishLoad() {
    PoolMapBuilder* builder = generator ? generator->builder.get() : nullptr;
    // The player is moved while the character controller is still off from FreezePlayer, so the
    // controller cannot interfere with the jump to the start. Control is given back only
    // afterwards.
    if (builder && builder->playerObject)
        builder->playerObject->transform()->SetPosition(builder->GetStartWorldPosition() + glm::vec3(0.0f, kStartHeight, 0.0f));
    Enable(characterController, true);
    Enable(thirdPersonController, true);
    Enable(playerInput, true);
    LockCursor(true);
    engine::Debug::Log("Loaded Stage: " + std::to_string(generator ? generator->stageNo : 0));
    PlayStageBGM(GameStageContext::selectedStageIndex);
    if (stageTitleUI) stageTitleUI->ShowStage(GameStageContext::selectedStageIndex);
    SetShown(canvasBlack, false);
    SetShown(canvasUI_Mobile, true);
    if (AdController::Instance) AdController::Instance->ShowBannerAds();
}

std::shared_ptr<PoolMapData> GameManager::LoadStageJsonFromResources(int stageNo) {
    const std::string path = StageResourcePath(stageNo);
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Debug::LogError("Stage json not found: Resources/" + path + ".json");
        return nullptr;
    }
    return stageDocuments_.Parse(*text, path);
}

void GameManager::PlayStageBGM(int stageNo) const {
    if (!SoundManager::Instance) {
        engine::Debug::LogWarning("SoundManager.Instance is null.");
        return;
    }
    // Stage numbers count from 1 and the list from 0, so stage 3 uses entry 2. A stage beyond the
    // list plays index 0.
    int index = 0;
    if (stageNo >= 1 && stageNo - 1 < static_cast<int>(stageBgmIndexes.size())) index = stageBgmIndexes[stageNo - 1];
    SoundManager::Instance->PlayBGM(index, true);
}

void GameManager::StopStageBGM() const {
    if (SoundManager::Instance) SoundManager::Instance->StopBGM();
}

// Setting the cleared flag makes Update ignore input, and the cursor is released for the clear
// panel. The character controller itself stays enabled.
void GameManager::OnGoalReached() {
    isCleared_ = true;
    SetShown(canvasGameClear, true);
    LockCursor(false);
    Enable(playerInput, false);
    Enable(thirdPersonController, false);
    engine::Debug::Log("Game Clear!");
}

// Opening the menu switches off the player's input but leaves the time scale alone, so the world
// goes on running behind it.
void GameManager::OpenMenu() {
    isMenuOpen_ = true;
    SetShown(canvasMenu, true);
    Enable(playerInput, false);
    LockCursor(false);
}

void GameManager::BackGame() {
    engine::Debug::Log("Push BackGame");
    isMenuOpen_ = false;
    SetShown(canvasMenu, false);
    Enable(playerInput, true);
    LockCursor(true);
    engine::Time::SetTimeScale(1.0f);
}

void GameManager::NextStage() {
    engine::Debug::Log("Push NextStage");
    engine::Time::SetTimeScale(1.0f);
    const int count = GetStageCount();
    if (count == 0) {
        engine::Debug::LogWarning("No stages found.");
        GameStageContext::selectedStageIndex = 0;
        return;
    }
    int& selected = GameStageContext::selectedStageIndex;
    // Wraps after the last stage: with 5 stages, 4 leads to 5 and 5 leads back to 1.
    selected = selected + 1 > count ? 1 : selected + 1;
    LoadCurrentStage();
}

// The selected index is unchanged, so the same stage is cleared and built again.
void GameManager::RetryStage() {
    engine::Time::SetTimeScale(1.0f);
    LoadCurrentStage();
}

void GameManager::StartFromBeginning() {
    isMenuOpen_ = false;
    isCleared_ = false;
    SetShown(canvasMenu, false);
    engine::Time::SetTimeScale(1.0f);
    LoadCurrentStage();
}

// Stops the music and restores the time scale before switching scenes. The selected stage index is
// left as it was.
void GameManager::GoTitle() {
    engine::Debug::Log("Pushd Go Title");
    StopStageBGM();
    engine::Time::SetTimeScale(1.0f);
    engine::SceneManager::LoadScene("TitleScene");
    engine::Debug::Log("Go Title");
}

void GameManager::Push_Button_L1() { engine::Debug::Log("Push_Button_L1"); }

void GameManager::Push_Button_R1() { engine::Debug::Log("Push_Button_R1"); }
