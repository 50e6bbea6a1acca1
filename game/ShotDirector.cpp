#include "game/ShotDirector.h"

#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/TitleManager.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace {

constexpr int kSettleFrames = 12;
// The advert banner appears half a second in.
constexpr int kBannerFrames = 40;
// After the stage title has faded in, while it holds.
constexpr int kStageTitleFrames = 90;

}  // namespace

const std::vector<std::string>& ShotDirector::Screens() {
    static const std::vector<std::string> screens = {"title", "select", "loading", "stage", "menu", "clear"};
    return screens;
}

bool ShotDirector::Tick() {
    ++frame_;
    const bool ready = engine::SceneManager::GetActiveScene().name() == "GameScene" ? InStage() : InTitle();
    if (ready && settledAt_ < 0) settledAt_ = frame_;
    return settledAt_ >= 0 && frame_ >= settledAt_ + (show_ == "loading" ? 2 : kSettleFrames);
}

bool ShotDirector::InTitle() {
    auto* title = engine::FindObjectOfType<TitleManager>();
    if (!title || frame_ < 3) return false;
    if (show_ == "title" || show_.empty()) return frame_ >= kBannerFrames;
    if (show_ == "select") {
        title->ButtonStart();
        return true;
    }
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
    if (loadedAt_ < 0) loadedAt_ = frame_;
    if (frame_ < loadedAt_ + kStageTitleFrames) return false;
    if (!stageActed_) {
        stageActed_ = true;
        if (show_ == "menu") game->OpenMenu();
        if (show_ == "clear") game->OnGoalReached();
    }
    return true;
}
