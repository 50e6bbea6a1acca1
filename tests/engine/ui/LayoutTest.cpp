/*
 * Checks how canvases turn screen pixels into their own units and how elements are placed by
 * anchors, pivot, size and limits. A test sets a headless screen size, builds elements through
 * UIFactory and compares their screen rectangles in pixels, with y growing downwards. Layout is
 * read straight after a change without running a frame, except for the orientation pin, which
 * needs one to notice that the screen has turned. The screen size and density are set through
 * static calls, not on a canvas.
 */
#include <cmath>

#include "Support/UITestSupport.h"
#include "engine/ui/OrientationPin.h"
#include "engine/ui/Screen.h"

namespace ui_test {
namespace {

// One screen to try against the 1920 x 1080 reference. A match of 0 follows the width, 1 follows
// the height, and values between blend the two.
struct ScreenCase {
    const char* name;
    glm::vec2 screen;
    float match;
    float scale;  // pixels per canvas unit
};

class CanvasScaleTest : public UITest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasScaleTest, ReferenceLayoutScalesToTheScreenAndKeepsItsAnchors) {
    const ScreenCase& c = GetParam();
    UISystem::SetHeadlessScreenSize(c.screen);
    GameObject* canvasObject = UIFactory::Canvas("Canvas", 0, {1920.0f, 1080.0f}, c.match);
    const Canvas* canvas = canvasObject->GetComponent<Canvas>();
    ASSERT_NEAR(canvas->scaleFactor(), c.scale, 1e-3f);
    const float s = c.scale;
    const float w = c.screen.x, h = c.screen.y;
    ExpectRect(canvas->pixelRect(), Rect(0, 0, w, h));

    // Pinned to the bottom-right corner, 40 units in.
    GameObject* corner = UIFactory::Element(canvasObject, "Corner", {1.0f, 1.0f}, {-40.0f, -40.0f}, {300.0f, 100.0f});
    // Element uses the anchor as the pivot too, so the offset runs to the element's own
    // bottom-right corner. Its left edge is therefore 40 + 300 units from the right: at scale 1
    // the rectangle is (1580, 940, 300, 100).
    ExpectRect(corner->GetComponent<RectTransform>()->screenRect(),
               Rect(w - 340.0f * s, h - 140.0f * s, 300.0f * s, 100.0f * s), 0.05f);

    // A bar across the top, 120 units tall.
    GameObject* bar = UIFactory::Element(canvasObject, "Bar", {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 120.0f});
    auto* barRect = bar->GetComponent<RectTransform>();
    // With the anchors apart, the size is added to the span between them, so a width of 0 means
    // the full width of the canvas.
    barRect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    ExpectRect(barRect->screenRect(), Rect(0, 0, w, 120.0f * s), 0.05f);

    // Stretched with margins, and a centred child inside it.
    GameObject* inset = UIFactory::Element(canvasObject, "Inset", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The margins go left, top, right, bottom: the width loses 10 + 30 units and the height 20 +
    // 40.
    inset->GetComponent<RectTransform>()->Stretch(10.0f, 20.0f, 30.0f, 40.0f);
    ExpectRect(inset->GetComponent<RectTransform>()->screenRect(),
               Rect(10.0f * s, 20.0f * s, w - 40.0f * s, h - 60.0f * s), 0.05f);
    GameObject* centred = UIFactory::Element(inset, "Centred", {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 50.0f});
    const glm::vec2 insetCentre(10.0f * s + (w - 40.0f * s) * 0.5f, 20.0f * s + (h - 60.0f * s) * 0.5f);
    const Rect inner = centred->GetComponent<RectTransform>()->screenRect();
    EXPECT_NEAR(inner.center().x, insetCentre.x, 0.05f);
    EXPECT_NEAR(inner.center().y, insetCentre.y, 0.05f);
    // The size is in canvas units, so it stays 200 at any scale while the screen rectangle
    // changes.
    EXPECT_NEAR(centred->GetComponent<RectTransform>()->size().x, 200.0f, 1e-3f);

    // Whatever the screen, the canvas spans it in its own units.
    EXPECT_NEAR(canvas->size().x * s, w, 0.05f);
    EXPECT_NEAR(canvas->size().y * s, h, 0.05f);
}

// The expected scale is 2 to the power of (1 - match) * log2(width / 1920) + match * log2(height /
// 1080). For the landscape phone that is the root of 1.25 * 1, about 1.118. The lambda names each
// case in the test output, so the names must be unique and hold letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaleTest,
    ::testing::Values(ScreenCase{"Reference", {1920, 1080}, 0.5f, 1.0f},
                      ScreenCase{"SmallDesktop", {1280, 720}, 0.5f, 2.0f / 3.0f},
                      ScreenCase{"FourK", {3840, 2160}, 0.5f, 2.0f},
                      // A 20:9 phone: half the width's and half the height's growth, in logarithms.
                      ScreenCase{"PhoneLandscape", {2400, 1080}, 0.5f, std::sqrt(2400.0f / 1920.0f)},
                      ScreenCase{"PhonePortraitByWidth", {1080, 2400}, 0.0f, 1080.0f / 1920.0f},
                      ScreenCase{"PhonePortraitByHeight", {1080, 2400}, 1.0f, 2400.0f / 1080.0f},
                      ScreenCase{"Square", {1000, 1000}, 0.25f,
                                 std::exp2(0.75f * std::log2(1000.0f / 1920.0f) + 0.25f * std::log2(1000.0f / 1080.0f))}),
    [](const auto& info) { return std::string(info.param.name); });

// A square reference under Expand: the shorter side is always 1080 units.
TEST_F(UITest, ExpandMakesTheShorterSideTheReferenceWhicheverWayTheScreenIsTurned) {
    auto* canvas = UIFactory::ShortSideCanvas("Canvas")->GetComponent<Canvas>();
    struct Case {
        glm::vec2 screen;
        glm::vec2 units;
    };
    // One canvas is kept through the turns, so each size must come from the current screen. At 720
    // x 1600 the scale is 720 / 1080 = 2/3, which makes the long side 1600 / (2/3) = 2400 units.
    for (const Case c : {Case{{1920, 1080}, {1920, 1080}}, Case{{2400, 1080}, {2400, 1080}},
                         Case{{1080, 2400}, {1080, 2400}}, Case{{720, 1600}, {1080, 2400}},
                         Case{{2560, 1440}, {1920, 1080}}, Case{{1000, 1000}, {1080, 1080}}}) {
        UISystem::SetHeadlessScreenSize(c.screen);
        EXPECT_NEAR(canvas->size().x, c.units.x, 0.05f) << c.screen.x << " x " << c.screen.y;
        EXPECT_NEAR(canvas->size().y, c.units.y, 0.05f) << c.screen.x << " x " << c.screen.y;
    }
}

// A bar across the screen that stops growing, and a button that grows to
// a finger's size on a dense display.
TEST_F(UITest, ElementsStayWithinTheirMaximumAndAboveTheirMinimumTouchSize) {
    GameObject* canvas = UIFactory::ShortSideCanvas("Canvas");
    auto* bar = UIFactory::Element(canvas, "Bar", {0.5f, 0.5f}, {0, 0}, {0, 0})->GetComponent<RectTransform>();
    bar->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    bar->SetSizeDelta({-80.0f, 40.0f});
    // A maximum of 0 leaves that axis unlimited: the bar keeps its height of 40. Upright, its
    // width is 1080 - 80 = 1000 and under the limit; on its side 2400 - 80 = 2320 is cut to 1100,
    // starting at 1200 - 550 = 650.
    bar->SetMaxSize({1100.0f, 0.0f});
    UISystem::SetHeadlessScreenSize({1080.0f, 2400.0f});
    ExpectRect(bar->screenRect(), Rect(40, 1180, 1000, 40));
    UISystem::SetHeadlessScreenSize({2400.0f, 1080.0f});
    ExpectRect(bar->screenRect(), Rect(650, 520, 1100, 40));  // centred on its anchors

    auto* button = UIFactory::Button(canvas, "Button", "GO", {0.0f, 0.0f}, {100, 100}, {300, 100})->GetComponent<RectTransform>();
    // At 160 dpi one dp is one pixel, so the 48 dp minimum is below the button's height of 100 and
    // changes nothing.
    engine::Screen::SetHeadlessDpi(160.0f);
    ExpectRect(button->screenRect(), Rect(100, 100, 300, 100));
    engine::Screen::SetHeadlessDpi(480.0f);  // 48 dp are 144 pixels
    ExpectRect(button->screenRect(), Rect(100, 100, 300, 144));  // grown from its pivot, the top-left corner
    engine::Screen::SetHeadlessDpi(0.0f);
    EXPECT_TRUE(Debug::Contains("Screen::SetHeadlessDpi: 0.000000 refused (it must be above 0)", engine::LogLevel::Error));
    EXPECT_EQ(engine::Screen::dpi(), 480.0f);
    // The density belongs to no object of this test, so it is put back here to keep 480 dpi from
    // reaching later tests.
    engine::Screen::SetHeadlessDpi(engine::Screen::kDefaultDpi);
}

TEST_F(UITest, AnOrientationPinMovesItsElementWhenTheScreenTurns) {
    GameObject* canvas = UIFactory::ShortSideCanvas("Canvas");
    GameObject* corner = UIFactory::Element(canvas, "Corner", {0, 0}, {0, 0}, {0, 0});
    // The first placement is for landscape and the second for portrait, each with anchor, position
    // and size. The matching one applies at once, as the rectangle is right before the first
    // Frame.
    corner->AddComponent<engine::OrientationPin>()->Set({{0.0f, 0.0f}, {30.0f, 30.0f}, {150.0f, 150.0f}},
                                                        {{0.0f, 0.0f}, {30.0f, 200.0f}, {150.0f, 150.0f}});
    auto* rect = corner->GetComponent<RectTransform>();
    ExpectRect(rect->screenRect(), Rect(30, 30, 150, 150));
    UISystem::SetHeadlessScreenSize({1080.0f, 2400.0f});
    Frame();
    ExpectRect(rect->screenRect(), Rect(30, 200, 150, 150));
    UISystem::SetHeadlessScreenSize({1080.0f, 1080.0f});
    Frame();
    ExpectRect(rect->screenRect(), Rect(30, 30, 150, 150));  // a square screen counts as landscape
}

TEST_F(UITest, ConstantPixelSizeIgnoresTheScreen) {
    UISystem::SetHeadlessScreenSize({800.0f, 600.0f});
    GameObject* canvasObject = MakeCanvas();
    auto* canvas = canvasObject->GetComponent<Canvas>();
    canvas->SetScaleMode(engine::CanvasScaleMode::ConstantPixelSize);
    canvas->SetConstantScaleFactor(2.0f);
    // The factor of 2 alone sets the pixels: position 10 becomes 20 and the size 50 x 20 becomes
    // 100 x 40, though the screen is far smaller than the reference.
    GameObject* box = UIFactory::Element(canvasObject, "Box", {0.0f, 0.0f}, {10.0f, 10.0f}, {50.0f, 20.0f});
    ExpectRect(box->GetComponent<RectTransform>()->screenRect(), Rect(20, 20, 100, 40));
}

TEST_F(UITest, PivotPlacesTheElementAroundItsAnchoredPosition) {
    GameObject* canvas = MakeCanvas();
    auto* rect = UIFactory::Element(canvas, "Box", {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 100.0f})
                     ->GetComponent<RectTransform>();
    rect->SetPivot({0.0f, 1.0f});  // bottom-left corner at the screen's centre
    // The pivot lands at (960 + 10, 540 - 20) = (970, 520). As it is the bottom-left corner, the
    // top is 100 higher, at 420.
    rect->SetAnchoredPosition({10.0f, -20.0f});
    ExpectRect(rect->screenRect(), Rect(970, 420, 200, 100));
}

TEST_F(UITest, ObjectsWithoutRectTransformFillTheirParent) {
    GameObject* canvas = MakeCanvas();
    GameObject* card = UIFactory::Element(canvas, "Card", {0.0f, 0.0f}, {100.0f, 100.0f}, {400.0f, 300.0f});
    // The group has no RectTransform, so its rectangle is the card's, and the child is anchored to
    // the card's bottom-right corner at (500, 400) through it.
    GameObject* group = GameObject::Create("Group");
    group->transform()->SetParent(card->transform(), false);
    GameObject* child = UIFactory::Element(group, "Child", {1.0f, 1.0f}, {0.0f, 0.0f}, {50.0f, 50.0f});
    ExpectRect(RectTransform::ScreenRectOf(*group), Rect(100, 100, 400, 300));
    ExpectRect(child->GetComponent<RectTransform>()->screenRect(), Rect(450, 350, 50, 50));
}

TEST_F(UITest, BadCanvasSettingsAreRefusedOrClamped) {
    auto* canvas = MakeCanvas()->GetComponent<Canvas>();
    // The scale divides by the reference, so a zero side is refused and the previous resolution
    // stays. An out-of-range match is clamped instead, and an empty screen size leaves the old one
    // in force.
    canvas->SetReferenceResolution({0.0f, 1080.0f});
    EXPECT_TRUE(Debug::Contains("refused", engine::LogLevel::Error));
    EXPECT_EQ(canvas->referenceResolution(), glm::vec2(1920.0f, 1080.0f));
    canvas->SetMatchWidthOrHeight(3.0f);
    EXPECT_EQ(canvas->matchWidthOrHeight(), 1.0f);
    UISystem::SetHeadlessScreenSize({0.0f, 10.0f});
    EXPECT_EQ(UISystem::ScreenSize(), glm::vec2(1920.0f, 1080.0f));
}

}  // namespace
}  // namespace ui_test
