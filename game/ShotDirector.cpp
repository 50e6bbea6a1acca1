/*
 * Steers the running game one tick per frame until the requested screen has stood long enough to
 * be captured. Tick picks a handler by the active scene's name; the handler presses what a player
 * would press and reports whether its screen stands. The first positive report fixes settledAt_,
 * and Tick returns true some frames later. Flags and frame counters are never reset, so one
 * director serves one run.
 */
#include "game/ShotDirector.h"

#include <algorithm>
#include <utility>

#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/TitleManager.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int kSettleFrames = 12;
// The advert banner appears half a second in.
constexpr int kBannerFrames = 40;
// After the stage title has faded in, while it holds.
constexpr int kStageTitleFrames = 90;

}  // namespace

const std::vector<std::string>& ShotDirector::Screens() {
    static const std::vector<std::string> screens = {"title", "select", "loading", "stage", "menu", "clear", "picker"};
    return screens;
}

bool ShotDirector::IsScreen(const std::string& show) {
    // At most one prefix is removed: "touch-stage" is looked up as "stage", while "touch-" alone
    // leaves an empty name and fails.
    const std::string name = show.rfind(kTouchPrefix, 0) == 0 ? show.substr(kTouchPrefix.size()) : show;
    return std::find(Screens().begin(), Screens().end(), name) != Screens().end();
}

ShotDirector::ShotDirector(std::string show, int stage) : show_(std::move(show)), stage_(stage) {
    touch_ = show_.rfind(kTouchPrefix, 0) == 0;
    if (touch_) show_ = show_.substr(kTouchPrefix.size());
}

bool ShotDirector::Tick() {
    ++frame_;
    if (touch_ && frame_ == 1) {
        // Seen by the input system only (touch becomes the input in use); no
        // interface element is pressed.
        engine::InputSystem::SimulateTouch(0, engine::TouchPhase::Began, {2.0f, 2.0f});
        engine::InputSystem::SimulateTouch(0, engine::TouchPhase::Ended, {2.0f, 2.0f});
    }
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    const bool ready = scene == "GameScene" ? InStage() : scene == "MapSelectScene" ? InPicker() : InTitle();
    // Set once and kept, even if a handler later reports false. "title" is ready at frame 40 at
    // the earliest, so Tick is true from frame 52.
    if (ready && settledAt_ < 0) settledAt_ = frame_;
    return settledAt_ >= 0 && frame_ >= settledAt_ + (show_ == "loading" ? 2 : kSettleFrames);
}

bool ShotDirector::InTitle() {
    auto* title = engine::FindObjectOfType<TitleManager>();
    if (!title || frame_ < 3) return false;
    if (show_ == "title" || show_.empty()) return frame_ >= kBannerFrames;
    if (show_ == "picker") {
        if (!titleActed_) engine::SceneManager::LoadScene("MapSelectScene");
        titleActed_ = true;
        return false;
    }
    if (show_ == "select") {
        title->ButtonStart();
        return true;
    }
    // Pressed once only. For "stage", "menu" and "clear" the false below keeps the ticks going
    // until GameScene is active and InStage takes over.
    if (!titleActed_) {
        titleActed_ = true;
        title->ButtonStart();
        title->OnClickStage(stage_ > 0 ? stage_ : 1);
    }
    return show_ == "loading";
}

bool ShotDirector::InStage() {
    GameManager* game = GameManager::Instance.get();
    if (!game || !game->started() || game->isLoadingStage()) return false;
    // Counts from the first frame with the stage loaded: loaded at 100, the menu or goal is
    // triggered at 190 and Tick is true at 202.
    if (loadedAt_ < 0) loadedAt_ = frame_;
    if (frame_ < loadedAt_ + kStageTitleFrames) return false;
    if (!stageActed_) {
        stageActed_ = true;
        if (show_ == "menu") game->OpenMenu();
        if (show_ == "clear") game->OnGoalReached();
    }
    return true;
}

bool ShotDirector::InPicker() {
    if (pickerActed_) return frame_ >= kBannerFrames;
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
        if (button->gameObject()->name().rfind("MapButton", 0) != 0) continue;
        engine::EventSystem::SimulateClick(engine::RectTransform::ScreenRectOf(*button->gameObject()).center());
        pickerActed_ = true;
        return false;
    }
    // No map button exists yet, so pickerActed_ stays false and the next tick searches again.
    return false;
}
