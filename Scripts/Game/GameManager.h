#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Game/ParsedDocumentMemo.h"
#include "Scripts/Game/StageTitleUI.h"
#include "Scripts/Generation/PoolMapGenerator.h"
#include "Scripts/MapModel/PoolMapData.h"
#include "Scripts/Player/ThirdPersonController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Button.h"

// Runs the play of stages in the game scene: settles which stage to play,
// loads it step by step behind a black panel (clear, build, let physics
// settle, place the player, hand back control), opens the menu on Escape
// and shows the clear panel when the goal is reached.
class GameManager : public engine::Behaviour<GameManager> {
public:
    static inline engine::Ref<GameManager> Instance;
    static constexpr float kStartHeight = 1.5f;

    // --- Scene settings ---
    engine::Ref<PoolMapGenerator> generator;
    engine::Ref<engine::GameObject> canvasBlack;
    engine::Ref<engine::GameObject> canvasUI;
    engine::Ref<engine::GameObject> canvasUI_Mobile;
    engine::Ref<engine::GameObject> canvasMenu;
    engine::Ref<engine::GameObject> canvasGameClear;
    engine::Ref<StageTitleUI> stageTitleUI;
    // --- Sound --- Entry n - 1: the music clip of stage n.
    std::vector<int> stageBgmIndexes;
    engine::Ref<engine::Component> playerDebugDisplay;
    engine::Ref<engine::PlayerInput> playerInput;
    engine::Ref<ThirdPersonController> thirdPersonController;
    engine::Ref<engine::CharacterController> characterController;
    engine::Ref<engine::Button> buttonNextStage;
    engine::Ref<engine::Button> buttonGoTitle;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnGoalReached();
    void OpenMenu();
    void BackGame();
    void NextStage();
    void RetryStage();
    void StartFromBeginning();
    void GoTitle();
    void Push_Button_L1();
    void Push_Button_R1();
    int GetStageCount() const;

    bool isLoadingStage() const { return isLoadingStage_; }
    bool isMenuOpen() const { return isMenuOpen_; }
    bool isCleared() const { return isCleared_; }

private:
    void LoadCurrentStage();
    engine::Routine LoadStageRoutine();
    // The routine's steps; each false ends the load.
    bool BeginLoad();
    bool BuildStage();
    void FinishLoad();
    std::shared_ptr<PoolMapData> LoadStageJsonFromResources(int stageNo);
    // An error naming the stage and its document, then "Stage load failed: ".
    void ReportLoadStopped(const std::string& reason) const;
    static std::string StageResourcePath(int stageNo);
    void PlayStageBGM(int stageNo) const;
    void StopStageBGM() const;
    void FreezePlayer();
    void LogUIUnderPointer() const;

    bool isLoadingStage_ = false;
    bool isMenuOpen_ = false;
    bool isCleared_ = false;
    ParsedDocumentMemo stageDocuments_;
};
