/*
 * Draws each interface twice, first with a GL core context and then with a GLES one, and expects
 * the same picture and the same amount of work. Each case supplies a window size and a function
 * that fills the scene, which runs afresh in each context.
 */
#include <functional>
#include <string>

#include "GLUIScenes.h"
#include "Support/ContextParity.h"
#include "Support/LogCapture.h"
#include "engine/render/Camera.h"

namespace ui_test {
namespace {

struct InterfaceCase {
    const char* name;
    glm::ivec2 size;
    std::function<void()> build;
};

// GoogleTest finds this by its name and prints the case by it instead of as raw bytes.
void PrintTo(const InterfaceCase& scene, std::ostream* out) { *out << scene.name; }

class GLUIContextParityTest : public ::testing::TestWithParam<InterfaceCase> {
protected:
    LogCapture capturedLog;
};

// The interface, the immediate labels and ImGui's panels through GLES 3.0
// against GL 3.3 core.
TEST_P(GLUIContextParityTest, GLESDrawsWhatGLCoreDraws) {
    SKIP_IN_THE_GLES_RUN();
    // Kept outside the loop because each ContextRun ends with its pass, while the comparison needs
    // both results.
    ScreenPicture pictures[2];
    engine::UIStats stats[2];
    for (int i = 0; i < 2; ++i) {
        ContextRun run(i == 0 ? engine::GLApi::Core : engine::GLApi::ES, GetParam().size.x, GetParam().size.y);
        if (!run.made()) GTEST_SKIP() << "no GL context could be made";
        UISystem* ui = UISystem::Init();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->AddComponent<engine::Camera>()->SetBackgroundColor({0.20f, 0.45f, 0.55f, 1.0f});
        // The builder needs the UISystem and must run before Capture steps the frames.
        GetParam().build();
        pictures[i] = run.Capture(GetParam().name, 2);  // ImGui lays a new window out on its first frame
        stats[i] = ui->stats();
        EXPECT_EQ(Debug::Count(engine::LogLevel::Error), 0);
    }
    ExpectSamePicture(pictures[0], pictures[1], GetParam().name);
    // Without this, two runs that drew nothing would count as equal.
    EXPECT_GT(stats[0].drawCalls, 0);
    EXPECT_EQ(stats[0].drawCalls, stats[1].drawCalls);
    EXPECT_EQ(stats[0].quads, stats[1].quads);
}

INSTANTIATE_TEST_SUITE_P(Interfaces, GLUIContextParityTest,
                         ::testing::Values(InterfaceCase{"ui_title_panel_and_debug", {960, 540},
                                                         [] {
                                                             // Puts canvas, ImGui panel and immediate label in
                                                             // one frame, so all three are compared together.
                                                             BuildTitlePanel();
                                                             AddGeneratorPanel();
                                                             AddPlayerLabel();
                                                         }},
                                           InterfaceCase{"ui_phone_controls", {1200, 540}, [] { BuildPhoneControls(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui_test
