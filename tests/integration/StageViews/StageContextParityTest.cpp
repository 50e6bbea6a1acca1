/*
 * Draws one stage start twice, first through GL core and then through GLES, and compares the
 * pictures and the render counts. Each round makes its own context, engine and stage, so only the
 * results in the two arrays outlast it for the comparison.
 */
#include <memory>

#include "StageStartView.h"
#include "Support/ContextParity.h"
#include "Support/LogCapture.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsModule.h"

namespace {

class StageContextParityTest : public ::testing::TestWithParam<int> {
protected:
    LogCapture capturedLog;
};

// Each shipped stage from its start, on GLES 3.0 as phones draw it and on
// GL 3.3 core.
TEST_P(StageContextParityTest, GLESDrawsWhatGLCoreDraws) {
    SKIP_IN_THE_GLES_RUN();
    const std::string name = "stage_" + std::to_string(GetParam());
    ScreenPicture pictures[2];
    engine::RenderStats stats[2];
    for (int i = 0; i < 2; ++i) {
        // Declared before the stage, so the stage is destroyed first, while the run's engine still
        // exists.
        ContextRun run(i == 0 ? engine::GLApi::Core : engine::GLApi::ES, 480, 270);
        if (!run.made()) GTEST_SKIP() << "no GL context could be made";
        run.eng.AddModule(std::make_shared<engine::PhysicsModule>());
        const auto stage = BuildStageStartView(GetParam());
        ASSERT_NE(stage, nullptr);
        pictures[i] = run.Capture(name, 2);
        stats[i] = run.render->Stats();
        EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 0);
    }
    ExpectSamePicture(pictures[0], pictures[1], name);
    EXPECT_GT(stats[0].drawCalls, 0);
    EXPECT_EQ(stats[0].drawCalls, stats[1].drawCalls);
    EXPECT_EQ(stats[0].instances, stats[1].instances);
    EXPECT_EQ(stats[0].triangles, stats[1].triangles);
}

// The end of Range is excluded: these are stages 1 to 10.
INSTANTIATE_TEST_SUITE_P(ShippedStages, StageContextParityTest, ::testing::Range(1, 11),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

}  // namespace
