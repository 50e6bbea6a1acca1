/*
 * Checks that a debug panel's callback runs once a frame, without a visible window, until its id
 * is removed.
 */
#include <imgui/imgui.h>

#include "Support/LogCapture.h"
#include "Support/UITestSupport.h"
#include "engine/ui/DebugPanels.h"

namespace ui_test {
namespace {

using engine::DebugPanels;

TEST_F(UITest, PanelsRunEachFrameHeadlessUntilRemoved) {
    // The callback holds these locals by reference, so the panel must be removed before the test
    // returns.
    int frames = 0;
    bool windowOpen = false;
    const int id = DebugPanels::Add([&] {
        ++frames;
        windowOpen = ImGui::Begin("Generator");
        ImGui::Text("rooms: %d", 12);
        ImGui::End();
    });
    ASSERT_NE(id, 0);
    Frame();
    Frame();
    EXPECT_EQ(frames, 2);
    EXPECT_TRUE(windowOpen);
    EXPECT_FALSE(DebugPanels::WantsMouse());
    EXPECT_FALSE(DebugPanels::WantsKeyboard());
    DebugPanels::Remove(id);
    Frame();
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(Debug::Count(engine::LogLevel::Error), 0);
}

TEST(DebugPanels, WithoutAUISystemIsAnError) {
    const LogCapture capturedLog;
    engine::Engine eng;
    // Zero is the id of a failed Add, which is why the test above requires a nonzero one.
    EXPECT_EQ(DebugPanels::Add([] {}), 0);
    EXPECT_TRUE(Debug::Contains("no UISystem", engine::LogLevel::Error));
}

}  // namespace
}  // namespace ui_test
