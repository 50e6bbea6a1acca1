/*
 * Plays one session through the engine's own frame loop, from the title to a finished first stage
 * and into the second. The fixture's constructor starts the title scene; Click then drives the
 * buttons, and RunUntil steps frames until StageLoaded sees the wanted stage ready. Both stages
 * run under one GameManager and one map builder, whose pointers the test takes after the first
 * load and keeps using after the second.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Scenes/GameFacilities.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/GameStageContext.h"
#include "Scripts/Game/TitleManager.h"
#include "Scripts/MapModel/MapUtil.h"
#include "Support/LogCapture.h"
#include "Support/PathWalker.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The whole game on the real engine, headless: title, stage select, the
// background load, the stage load, a walk to the goal, the clear panel and
// the next stage.
class TitleToSecondStageTest : public ::testing::Test {
protected:
    TitleToSecondStageTest() {
        // The index is static and outlives a test, so it is set to 0 here; the later check for 1
        // then proves that the click chose the stage.
        GameStageContext::selectedStageIndex = 0;
        GameFacilities::StartHeadless();
        SceneRegistry::RegisterAll();
        SceneRegistry::StartIn(SceneNames::kTitleScene);
    }

    bool RunUntil(const std::function<bool()>& done, int frames) { return eng.RunUntil(done, frames, kFrame); }

    // Clicks the named button where it lies on the screen, as a mouse would.
    void Click(const std::string& buttonName) {
        engine::Button* target = nullptr;
        for (engine::Button* b : engine::FindObjectsOfType<engine::Button>())
            if (b->gameObject()->name() == buttonName) target = b;
        // A missing button ends only this method; the test body goes on to its own next assertion.
        ASSERT_NE(target, nullptr) << buttonName;
        engine::EventSystem::SimulateClick(engine::RectTransform::ScreenRectOf(*target->gameObject()).center());
        eng.RunFrames(2, kFrame);
    }

    static bool StageLoaded(int stageNo) {
        // Null counts as not loaded, so this can be polled before a manager exists. After NEXT
        // STAGE the flags can still describe the finished stage, and the numbered log line tells
        // the two loads apart.
        GameManager* gm = GameManager::Instance.get();
        return gm && gm->started() && !gm->isLoadingStage() &&
               engine::Debug::Contains("Loaded Stage: " + std::to_string(stageNo), engine::LogLevel::Info);
    }

    engine::Engine eng;
    LogCapture capturedLog;
};

TEST_F(TitleToSecondStageTest, ChooseStageOneWalkToTheGoalAndGoOnToStageTwo) {
    eng.RunFrames(2, kFrame);
    Click("ButtonStart");
    Click("ButtonStage1");
    ASSERT_EQ(GameStageContext::selectedStageIndex, 1);
    // At most 300 frames of 1/60 s, five seconds of game time.
    ASSERT_TRUE(RunUntil([] { return StageLoaded(1); }, 300));

    GameManager* gm = GameManager::Instance.get();
    PoolMapBuilder* builder = gm->generator->builder.get();
    const PoolMapData& map = *builder->mapData;
    ASSERT_FALSE(map.debugPathCells.empty());
    engine::GameObject* player = builder->playerObject.get();
    EXPECT_EQ(MapUtil::WorldToCell(player->transform()->position(), map.cellSize),
              MapUtil::WorldToCell(builder->GetStartWorldPosition(), map.cellSize));

    // Walked, not sprinted, along the stored path by stick input on the real physics.
    PathWalker walker(eng, *player, map, {.frameDelta = kFrame, .sprint = false});
    const WalkReport walk = walker.Walk([gm] { return gm->isCleared(); });
    ASSERT_TRUE(walk.reached) << walk.Describe();
    EXPECT_EQ(walk.standing, map.goalCell);
    EXPECT_TRUE(gm->canvasGameClear->activeInHierarchy());
    EXPECT_TRUE(engine::Debug::Contains("Game Clear!", engine::LogLevel::Info));

    Click("ButtonNEXT STAGE");
    EXPECT_EQ(GameStageContext::selectedStageIndex, 2);
    ASSERT_TRUE(RunUntil([] { return StageLoaded(2); }, 300));
    EXPECT_FALSE(gm->canvasGameClear->activeInHierarchy());
    EXPECT_EQ(builder->mapData->stageNo, 2);
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 0);
}

}  // namespace
