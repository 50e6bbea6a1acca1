#pragma once

#include <string>

#include "Scenes/GameFacilities.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/GameStageContext.h"
#include "Support/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

// One shipped stage loaded into the real game scene, headless, at thirty
// frames a second: two physics steps of 0.02 s every three frames.
class GameStage {
public:
    static constexpr float kFrame = 1.0f / 30.0f;

    explicit GameStage(int stageNo) : stageNo_(stageNo) {
        GameFacilities::StartHeadless();
        GameStageContext::selectedStageIndex = stageNo;
        SceneRegistry::RegisterAll();
        SceneRegistry::StartIn(SceneNames::kGameScene);
    }

    // Runs frames until the stage load has handed control to the player.
    bool Load() {
        return eng.RunUntil([this] { return Loaded(); }, 200, kFrame);
    }

    GameManager& manager() const { return *GameManager::Instance.get(); }
    PoolMapBuilder& builder() const { return *manager().generator->builder.get(); }

    engine::Engine eng;

private:
    bool Loaded() const {
        GameManager* gm = GameManager::Instance.get();
        return gm && gm->started() && !gm->isLoadingStage() &&
               engine::Debug::Contains("Loaded Stage: " + std::to_string(stageNo_), engine::LogLevel::Info);
    }

    int stageNo_;
    LogCapture capturedLog;
};
