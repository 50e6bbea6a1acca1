/*
 * Builds each scene twice, once in a GL core context and once in a GLES one, and expects the same
 * picture and the same draw, instance and triangle counts. The scenes are parameters, so a new one
 * needs only another SceneCase with a name and a build function.
 */
#include <functional>
#include <string>

#include "GLScenes.h"
#include "Support/ContextParity.h"
#include "Support/LogCapture.h"

namespace render_test {
namespace {

struct SceneCase {
    const char* name;
    std::function<void(RenderSystem&)> build;
};

// GoogleTest finds this overload by argument type and shows the scene's name when it prints the
// parameter.
void PrintTo(const SceneCase& scene, std::ostream* out) { *out << scene.name; }

class GLContextParityTest : public ::testing::TestWithParam<SceneCase> {
protected:
    LogCapture capturedLog;
};

// What phones draw with (GLES 3.0) against the desktop's GL 3.3 core.
TEST_P(GLContextParityTest, GLESDrawsWhatGLCoreDraws) {
    SKIP_IN_THE_GLES_RUN();
    ScreenPicture pictures[2];
    engine::RenderStats stats[2];
    for (int i = 0; i < 2; ++i) {
        // Lives for one pass of the loop, so the first run is destroyed before the second is made;
        // pictures and stats outlast both.
        ContextRun run(i == 0 ? engine::GLApi::Core : engine::GLApi::ES, 480, 320);
        if (!run.made()) GTEST_SKIP() << "no GL context could be made";
        GetParam().build(*run.render);
        pictures[i] = run.Capture(GetParam().name);
        stats[i] = run.render->Stats();
        EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 0);
    }
    ExpectSamePicture(pictures[0], pictures[1], GetParam().name);
    EXPECT_GT(stats[0].drawCalls, 0);
    EXPECT_EQ(stats[0].drawCalls, stats[1].drawCalls);
    EXPECT_EQ(stats[0].instances, stats[1].instances);
    EXPECT_EQ(stats[0].triangles, stats[1].triangles);
}

INSTANTIATE_TEST_SUITE_P(Scenes, GLContextParityTest,
                         ::testing::Values(SceneCase{"lit_cube", [](RenderSystem&) { BuildLitCube(); }},
                                           SceneCase{"pool_hall", [](RenderSystem& r) { BuildPoolHall(r); }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace render_test
