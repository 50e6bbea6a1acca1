/*
 * Assembles the playable scene in one pass and leaves its pieces in GameManager's fields. The
 * generator comes first, since the player is handed to its builder; the player comes next, since
 * the touch controls take its input. The panels' buttons call back into the manager through a
 * plain pointer, so it has to outlive them.
 */
#include "Scenes/Game/GameScene.h"

#include "Scenes/Common/SceneEssentials.h"
#include "Scenes/Game/GamePanels.h"
#include "Scenes/Player/MobileControls.h"
#include "Scenes/Player/PlayerTemplate.h"
#include "Scripts/Diagnostics/DebugLineToggle.h"
#include "Scripts/Game/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"

namespace {

// Below the stage title, the panels and the black cover.
constexpr int kMobileOrder = 5;

// Stage n plays music clip stageBgm[n - 1]: the three stage tunes in turn.
const std::vector<int> kStageBgm = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1};

// Needs the generator and its builder in place. The player goes to both sides: the builder gets
// the object, the manager its components.
void WirePlayer(GameManager* game, PoolMapGenerator* generator) {
    engine::GameObject* player = engine::Instantiate(PlayerTemplate::Create());
    player->SetName("Player");
    generator->builder->playerObject = player;
    game->playerInput = player->GetComponent<engine::PlayerInput>();
    game->thirdPersonController = player->GetComponent<ThirdPersonController>();
    game->characterController = player->GetComponent<engine::CharacterController>();
}

}  // namespace

void GameScene::Build(bool developer) {
    SceneEssentials::PlaceSingletons();
    SceneEssentials::MainCamera();
    SceneEssentials::Lighting();

    auto* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    game->generator = SceneEssentials::Generator();
    game->stageBgmIndexes = kStageBgm;
    WirePlayer(game, game->generator.get());

    game->stageTitleUI = GamePanels::StageTitle();
    // Reads the playerInput that WirePlayer stored; placed before that call, the controls would
    // have no input to drive.
    game->canvasUI_Mobile = MobileControls::Create(engine::UIFactory::ShortSideCanvas("Canvas Mobile", kMobileOrder),
                                                   game->playerInput.get(), [game] { game->OpenMenu(); });
    game->canvasMenu = GamePanels::Menu(game);
    game->canvasGameClear = GamePanels::Clear(game);
    game->canvasBlack = GamePanels::Black();
    // The panel's canvas starts inactive, so the search has to include inactive objects. Front and
    // back rely on the order GamePanels::Clear lists its buttons in: NEXT STAGE first, TITLE last.
    const std::vector<engine::Button*> clearButtons = game->canvasGameClear->GetComponentsInChildren<engine::Button>(true);
    game->buttonNextStage = clearButtons.front();
    game->buttonGoTitle = clearButtons.back();
    if (developer) game->playerDebugDisplay = SceneEssentials::DebugLine(game->generator->builder->playerObject.get());
}
