/*
 * Plays each stage number as a test of its own: the stage is loaded, a walker follows the path
 * cells stored in its map, and the run passes once the game counts as cleared, its clear canvas is
 * showing and the log holds no errors. Loading has to come first, because the walker is built from
 * the builder's player object and map data.
 */
#include <cstdio>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Scripts/MapModel/PoolMapStageLoader.h"
#include "GameStage.h"
#include "Support/PathWalker.h"

namespace {

// Each shipped stage loaded into the real game scene, headless, and walked
// from its start to its goal along the stored path by stick input alone.
class StageWalkTest : public ::testing::TestWithParam<int> {
protected:
    GameStage stage{GetParam()};
};

TEST_P(StageWalkTest, WalkingTheStoredPathReachesTheGoal) {
    const int stageNo = GetParam();
    ASSERT_TRUE(stage.Load());
    GameManager* gm = &stage.manager();
    PoolMapBuilder* builder = &stage.builder();
    ASSERT_FALSE(builder->mapData->debugPathCells.empty());

    PathWalker walker(stage.eng, *builder->playerObject, *builder->mapData, {.frameDelta = GameStage::kFrame});
    const WalkReport report = walker.Walk([gm] { return gm->isCleared(); });
    std::printf("[   walk   ] stage %d: %s\n", stageNo, report.Describe().c_str());
    RecordProperty("frames", report.frames);
    ASSERT_TRUE(report.reached) << "stage " << stageNo << ": " << report.Describe();
    EXPECT_TRUE(gm->canvasGameClear->activeInHierarchy());
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 0);
}

// Range leaves out its end value, so the + 1 brings in the last stage: a count of 3 gives 1, 2 and
// 3.
INSTANTIATE_TEST_SUITE_P(ShippedStages, StageWalkTest, ::testing::Range(1, PoolMapStageLoader::GetStageCount() + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "Stage%02d", info.param);
                             return std::string(name);
                         });

}  // namespace
