/*
 * Checks that a slider's value, its fill rectangle and its change events agree, using the progress
 * bar built by UIFactory. SetUp makes the bar, records what the listener hears and measures the
 * area the fill can cover. The tests then set values, ranges and directions or simulate pointers,
 * and compare the fill with that area.
 */
#include "Support/UITestSupport.h"

namespace ui_test {
namespace {

class ProgressBarTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // 1000 x 40 at the centre; the fill area is inset by the style's margin.
        bar = UIFactory::ProgressBar(MakeCanvas(), "Loading", {0.5f, 0.5f}, {0, 0}, {1000, 40});
        bar->onValueChanged().AddListener([this](float v) { heard.push_back(v); });
        // The fill's parent spans the whole range, so the expected fills are fractions of this
        // rectangle. It is measured once, so the tests must not move the bar or change the screen.
        area = bar->fillRect()->transform()->parent()->gameObject()->GetComponent<RectTransform>()->screenRect();
    }

    Rect FillRect() const { return bar->fillRect()->screenRect(); }

    engine::Slider* bar = nullptr;
    Rect area;
    std::vector<float> heard;
};

TEST_F(ProgressBarTest, ValueIsClampedAndTheFillCoversItsFraction) {
    struct Case {
        float set;
        float value;
    };
    for (const Case c : {Case{0.0f, 0.0f}, Case{0.5f, 0.5f}, Case{0.25f, 0.25f}, Case{1.7f, 1.0f}, Case{-3.0f, 0.0f},
                         Case{0.9f / 0.9f, 1.0f}}) {
        bar->SetValue(c.set);
        EXPECT_FLOAT_EQ(bar->value(), c.value) << c.set;
        const Rect fill = FillRect();
        EXPECT_NEAR(fill.x, area.x, 1e-3f) << c.set;
        EXPECT_NEAR(fill.width, area.width * c.value, 1e-3f) << c.set;
        EXPECT_NEAR(fill.height, area.height, 1e-3f) << c.set;
    }
    // The bar starts at 0, so setting 0 first is silent. The listener hears clamped values: 1.7
    // arrives as 1 and -3 as 0.
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.25f, 1.0f, 0.0f, 1.0f}));  // changes only
}

TEST_F(ProgressBarTest, AnEmptyBarDrawsNoFill) {
    bar->SetValue(0.0f);
    ui->BuildFrame();
    const int emptyQuads = ui->stats().quads;
    bar->SetValue(0.5f);
    ui->BuildFrame();
    EXPECT_EQ(ui->stats().quads, emptyQuads + 1);
}

TEST_F(ProgressBarTest, PointersLeaveAProgressBarAlone) {
    bar->SetValue(0.2f);
    // The bar spans 460 to 1460 across, so these pointers do land on it; it ignores them because
    // it is not interactable.
    EventSystem::SimulatePointerDown(0, {1400, 540});
    EventSystem::SimulatePointerMove(0, {1450, 540});
    EventSystem::SimulatePointerUp(0, {1450, 540});
    EXPECT_FLOAT_EQ(bar->value(), 0.2f);
}

TEST_F(ProgressBarTest, AnInteractableSliderFollowsThePointer) {
    bar->SetInteractable(true);
    EventSystem::SimulatePointerDown(0, {area.x + area.width * 0.75f, 540});
    EXPECT_NEAR(bar->value(), 0.75f, 1e-4f);
    // The drag goes on past the bar's end, and the value stops at the minimum.
    EventSystem::SimulatePointerMove(0, {area.x - 100.0f, 540});
    EXPECT_NEAR(bar->value(), 0.0f, 1e-4f);
    EventSystem::SimulatePointerUp(0, {area.x - 100.0f, 540});
}

TEST_F(ProgressBarTest, RangeAndDirection) {
    // The old value 0 lies below the new range and is pulled up to 10. The reversed range further
    // down is refused whole, so the maximum stays 20.
    bar->SetRange(10.0f, 20.0f);
    EXPECT_FLOAT_EQ(bar->value(), 10.0f);
    bar->SetValue(15.0f);
    EXPECT_FLOAT_EQ(bar->normalizedValue(), 0.5f);
    bar->SetRange(5.0f, 1.0f);
    EXPECT_TRUE(Debug::Contains("refused", engine::LogLevel::Error));
    EXPECT_FLOAT_EQ(bar->maxValue(), 20.0f);

    bar->SetDirection(engine::SliderDirection::RightToLeft);
    bar->SetNormalizedValue(0.25f);
    const Rect fill = FillRect();
    EXPECT_NEAR(fill.xMax(), area.xMax(), 1e-3f);
    EXPECT_NEAR(fill.width, area.width * 0.25f, 1e-3f);

    // The normalized value 0.25 survives the change of direction. The fill now grows from the
    // bottom edge, which is yMax because y grows downwards.
    bar->SetDirection(engine::SliderDirection::BottomToTop);
    const Rect up = FillRect();
    EXPECT_NEAR(up.yMax(), area.yMax(), 1e-3f);
    EXPECT_NEAR(up.height, area.height * 0.25f, 1e-3f);
    EXPECT_NEAR(up.width, area.width, 1e-3f);
}

}  // namespace
}  // namespace ui_test
