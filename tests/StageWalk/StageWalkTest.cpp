/*
 * Loads each stage in the headless game scene and lets a PathWalker steer the player to the goal.
 * The fixture prepares the log, the facilities and the stage choice and then starts the scene; the
 * test waits for the load, walks until the manager reports the stage cleared, and checks the clear
 * screen and the error count.
 */
#include <cstdio>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Scenes/Game/GameFacilities.h"
#include "Scenes/Game/GameScenes.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/GameStageContext.h"
#include "Scripts/MapModel/PoolMapStageLoader.h"
#include "Support/PathWalker.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

// Thirty frames a second: two physics steps of 0.02 s every three frames.
constexpr float kFrame = 1.0f / 30.0f;

// Each shipped stage loaded into the real game scene, headless, and walked
// from its start to its goal along the stored path by stick input alone.
class StageWalkTest : public ::testing::TestWithParam<int> {
protected:
    // The engine member already exists when this body runs. The log is emptied first, so that the
    // load message and the error count belong to this stage alone, and the stage index is set
    // before the scene starts.
    StageWalkTest() {
        engine::Debug::SetEcho(false);
        engine::Debug::Clear();
        GameFacilities::StartHeadless();
        GameStageContext::selectedStageIndex = GetParam();
        GameScenes::RegisterAll();
        GameScenes::StartIn(GameScenes::kGameScene);
    }
    ~StageWalkTest() override { engine::Debug::Clear(); }

    // The manager is null until the scene has created it, so that is tested first. The log message
    // confirms that the requested stage was the one loaded.
    static bool StageLoaded(int stageNo) {
        GameManager* gm = GameManager::Instance.get();
        return gm && gm->started() && !gm->isLoadingStage() &&
               engine::Debug::Contains("Loaded Stage: " + std::to_string(stageNo), engine::LogLevel::Info);
    }

    engine::Engine eng;
};

TEST_P(StageWalkTest, WalkingTheStoredPathReachesTheGoal) {
    const int stage = GetParam();
    // Allows 200 frames, about 6.7 s of game time, for loading.
    ASSERT_TRUE(eng.RunUntil([stage] { return StageLoaded(stage); }, 200, kFrame));
    GameManager* gm = GameManager::Instance.get();
    PoolMapBuilder* builder = gm->generator->builder.get();
    ASSERT_FALSE(builder->mapData->debugPathCells.empty());

    PathWalker walker(eng, *builder->playerObject, *builder->mapData, {.frameDelta = kFrame});
    const WalkReport report = walker.Walk([gm] { return gm->isCleared(); });
    std::printf("[   walk   ] stage %d: %s\n", stage, report.Describe().c_str());
    RecordProperty("frames", report.frames);
    ASSERT_TRUE(report.reached) << "stage " << stage << ": " << report.Describe();
    EXPECT_TRUE(gm->canvasGameClear->activeInHierarchy());
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 0);
}

// Range leaves out its end, hence the + 1: stages count from 1 to GetStageCount(). The count is
// read while tests are registered, before any fixture has built an engine.
INSTANTIATE_TEST_SUITE_P(ShippedStages, StageWalkTest, ::testing::Range(1, PoolMapStageLoader::GetStageCount() + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             char name[16];
                             // Two digits keep the names in order, so stage 3 becomes Stage03.
                             std::snprintf(name, sizeof name, "Stage%02d", info.param);
                             return std::string(name);
                         });

}  // namespace
