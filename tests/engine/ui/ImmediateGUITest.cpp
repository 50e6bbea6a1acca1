/*
 * Checks how labels issued from code are gathered during a GUI pass and turned into glyph quads.
 * Frame runs the pass, which calls the OnGUI of enabled components and the registered callbacks;
 * LastFrameLabels then holds what that pass collected. Quads exist after a separate BuildFrame, so
 * the drawing test calls both in that order.
 */
#include "Support/UITestSupport.h"
#include "engine/ui/DebugGUI.h"
#include "engine/ui/ImmediateGUI.h"
#include "engine/ui/internal/UIDrawList.h"

namespace ui_test {
namespace {

using engine::DebugGUI;

class Readout : public engine::Behaviour<Readout>, public engine::ImmediateGUI {
public:
    std::string text = "x:1";
    void OnGUI() override { DebugGUI::Label(Rect(10, 10, 800, 50), text); }
};

TEST_F(UITest, LabelsAskedForDuringThePassAreCollectedInOrder) {
    auto* readout = GameObject::Create("Debug")->AddComponent<Readout>();
    // The component's label is expected before the callback's. The returned id is non-zero and is
    // the handle for removing the callback later.
    const int id = DebugGUI::AddCallback([] {
        engine::LabelStyle style;
        style.fontSize = 24.0f;
        style.alignment = engine::TextAnchor::MiddleCenter;
        DebugGUI::Label(Rect(0, 0, 200, 40), "fps", style);
    });
    ASSERT_NE(id, 0);
    Frame();
    const auto& labels = DebugGUI::LastFrameLabels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "x:1");
    EXPECT_EQ(labels[0].rect, Rect(10, 10, 800, 50));
    EXPECT_EQ(labels[1].text, "fps");
    EXPECT_EQ(labels[1].style.fontSize, 24.0f);
    EXPECT_EQ(ui->stats().labels, 2);

    // Each pass starts afresh.
    readout->text = "x:2";
    DebugGUI::RemoveCallback(id);
    Frame();
    ASSERT_EQ(DebugGUI::LastFrameLabels().size(), 1u);
    EXPECT_EQ(DebugGUI::LastFrameLabels()[0].text, "x:2");

    readout->SetEnabled(false);
    Frame();
    EXPECT_TRUE(DebugGUI::LastFrameLabels().empty());
}

TEST_F(UITest, LabelsBuildGlyphQuadsClippedAtTheBottom) {
    DebugGUI::AddCallback([] {
        engine::LabelStyle style;
        // A transparent shadow adds no quads, so the count is that of the letters: A and B are
        // drawn, while C and D fall below the 15-pixel rectangle.
        style.shadowColor.w = 0.0f;
        DebugGUI::Label(Rect(0, 0, 1000, 15), "AB\nCD", style);  // the second line starts below
    });
    Frame();
    ui->BuildFrame();
    EXPECT_EQ(ui->labelList().quadCount(), 2);
}

TEST_F(UITest, LabelOutsideThePassWarns) {
    DebugGUI::Label(Rect(0, 0, 100, 20), "stray");
    EXPECT_TRUE(Debug::Contains("stray", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace ui_test
