#include "Scenes/SceneRegistry.h"

#include "Scenes/Game/GameScene.h"
#include "Scenes/MapSelect/MapSelectScene.h"
#include "Scenes/Title/TitleScene.h"
#include "Scripts/Game/GameStageContext.h"
#include "Scripts/MapModel/PoolMapStageLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Font.h"

namespace {

// What the title's background load of the game scene does first, one item
// a frame: the type and the chosen stage's document.
std::vector<std::function<void()>> GamePreload() {
    return {[] { engine::Font::Default(); }, [] { engine::Font::DefaultBold(); },
            [] { PoolMapStageLoader::Exists(GameStageContext::selectedStageIndex); }};
}

}  // namespace

void SceneRegistry::RegisterAll(bool developer) {
    engine::SceneManager::Register(SceneNames::kTitleScene, {[developer] { TitleScene::Build(developer); }, {}});
    engine::SceneManager::Register(SceneNames::kGameScene, {[developer] { GameScene::Build(developer); }, GamePreload()});
    engine::SceneManager::Register(SceneNames::kMapSelectScene, {[] { MapSelectScene::Build(); }, {}});
}

void SceneRegistry::StartIn(const char* sceneName) { engine::Engine::Current().scenes().LoadNow(sceneName); }
