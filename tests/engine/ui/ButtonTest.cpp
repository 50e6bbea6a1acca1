/*
 * Sends simulated pointers at screen positions through the event system and checks how buttons,
 * sticks and look areas respond. Each fixture builds a canvas and its controls in SetUp and
 * registers listeners that record clicks, values and presses in its fields, which the tests then
 * compare. Positions are in pixels with y running down, so they have to agree with the sizes and
 * places given in SetUp. A pointer keeps its id from press to release, which is how several
 * fingers are told apart.
 */
#include "Support/UITestSupport.h"
#include "engine/core/Lifecycle.h"
#include "engine/ui/TouchLookArea.h"

namespace ui_test {
namespace {

// The mouse can hover without pressing. The small numbers used beside it in these tests are finger
// ids.
constexpr int kMouse = engine::PointerEventData::kMousePointerId;

class ButtonTest : public UITest {
protected:
    // The base SetUp runs first, since the canvas and the button are built on what it prepares.
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
        // Centred at (960, 540), 480 x 110.
        button = UIFactory::Button(canvas, "Start", "START", {0.5f, 0.5f});
        // The listener counts into the fixture and not into the button, so clicks on a copy of the
        // button are counted here too.
        button->AddListener([this] { ++clicks; });
    }

    GameObject* canvas = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
};

// One pointer's journey through three screen points and the number of clicks it should cause. The
// name becomes part of the test's name, so it must be unique and made of letters and digits.
struct PointerPath {
    const char* name;
    glm::vec2 down;
    glm::vec2 via;
    glm::vec2 up;
    int clicks;
};

class ButtonPathTest : public ButtonTest, public ::testing::WithParamInterface<PointerPath> {};

TEST_P(ButtonPathTest, ClickNeedsPressAndReleaseOnTheButton) {
    const PointerPath& path = GetParam();
    // The rule must be the same for the mouse and for fingers. All three use the same button, so
    // the count is cleared before each.
    for (int pointer : {kMouse, 0, 3}) {
        clicks = 0;
        EventSystem::SimulatePointerDown(pointer, path.down);
        EventSystem::SimulatePointerMove(pointer, path.via);
        EventSystem::SimulatePointerUp(pointer, path.up);
        EXPECT_EQ(clicks, path.clicks) << "pointer " << pointer;
    }
}

// The button covers x from 720 to 1200 and y from 485 to 595. OutAndBack leaves it at x = 1500 and
// still clicks, because only the places of press and release count; PressOutside ends on the
// button but did not start there.
INSTANTIATE_TEST_SUITE_P(Paths, ButtonPathTest,
                         ::testing::Values(PointerPath{"Tap", {960, 540}, {960, 540}, {960, 540}, 1},
                                           PointerPath{"SlideWithin", {740, 500}, {1100, 580}, {1180, 590}, 1},
                                           PointerPath{"DragOut", {960, 540}, {960, 800}, {960, 800}, 0},
                                           PointerPath{"OutAndBack", {960, 540}, {1500, 540}, {960, 540}, 1},
                                           PointerPath{"PressOutside", {960, 800}, {960, 540}, {960, 540}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, ListenersRunInOrderOncePerClick) {
    std::vector<int> order;
    button->onClick().AddListener([&] { order.push_back(1); });
    button->onClick().AddListener([&] { order.push_back(2); });
    EventSystem::SimulateClick({960, 540});
    EXPECT_EQ(clicks, 1);
    // The fixture's own listener was added before these two and counts separately, so only their
    // order shows here.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(ButtonTest, NoClickWhenSwitchedOffHiddenOrUnderANonInteractableGroup) {
    button->SetInteractable(false);
    EventSystem::SimulateClick({960, 540});
    // Each obstacle is removed before the next is tried, so every click is blocked by one cause
    // alone.
    button->SetInteractable(true);

    auto* group = canvas->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EventSystem::SimulateClick({960, 540});
    group->SetInteractable(true);

    button->gameObject()->SetActive(false);
    EventSystem::SimulateClick({960, 540});
    button->gameObject()->SetActive(true);

    button->SetEnabled(false);
    EventSystem::SimulateClick({960, 540});
    button->SetEnabled(true);
    EXPECT_EQ(clicks, 0);

    // Shows that the button works once everything is restored; without this, a button that never
    // clicked would pass too.
    EventSystem::SimulateClick({960, 540});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, APanelInFrontShieldsTheButton) {
    // Added to the canvas after the button, so it lies in front and takes the pointer first.
    GameObject* menu = UIFactory::Panel(canvas, "Menu");
    EventSystem::SimulateClick({960, 540});
    EXPECT_EQ(clicks, 0);
    menu->SetActive(false);
    EventSystem::SimulateClick({960, 540});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ClickingTheCaptionClicksTheButton) {
    const auto hits = EventSystem::RaycastAll({960, 540});
    // There is a caption at this point as well, but the only hit is the button's object: the text
    // does not take the pointer for itself.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name(), "Start");
    EXPECT_EQ(button->gameObject()->GetComponentInChildren<engine::Text>()->text(), "START");
}

TEST_F(ButtonTest, TintFollowsHoverPressAndDisable) {
    engine::Graphic* face = button->targetGraphic();
    ASSERT_NE(face, nullptr);
    const engine::ColorBlock& tints = button->colors();
    EXPECT_EQ(face->tint(), tints.normalColor);
    EventSystem::SimulatePointerMove(kMouse, {960, 540});
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(face->tint(), tints.highlightedColor);
    EventSystem::SimulatePointerDown(kMouse, {960, 540});
    EXPECT_EQ(face->tint(), tints.pressedColor);
    EventSystem::SimulatePointerUp(kMouse, {960, 540});
    // The mouse is still over the button after the release, so the tint goes back to highlighted
    // and not to normal.
    EXPECT_EQ(face->tint(), tints.highlightedColor);
    EventSystem::SimulatePointerMove(kMouse, {100, 100});
    EXPECT_EQ(face->tint(), tints.normalColor);
    button->SetInteractable(false);
    EXPECT_EQ(face->tint(), tints.disabledColor);
    // A finger presses without hovering.
    button->SetInteractable(true);
    // The mouse was left at (100, 100), so a highlight here could only come from the finger.
    EventSystem::SimulatePointerDown(0, {960, 540});
    EXPECT_TRUE(button->isPressed());
    EXPECT_FALSE(button->isHighlighted());
    EventSystem::SimulatePointerUp(0, {960, 540});
    EXPECT_FALSE(button->isPressed());
}

TEST_F(ButtonTest, CapturedPointersAreReported) {
    EventSystem::SimulatePointerDown(0, {960, 540});
    // Lands on the canvas away from the button. With nothing there to take the press, the pointer
    // is not captured.
    EventSystem::SimulatePointerDown(1, {100, 100});
    EXPECT_TRUE(EventSystem::IsPointerCaptured(0));
    EXPECT_FALSE(EventSystem::IsPointerCaptured(1));
    EventSystem::SimulatePointerUp(0, {960, 540});
    EXPECT_FALSE(EventSystem::IsPointerCaptured(0));
}

TEST_F(ButtonTest, ACopiedButtonKeepsItsListenersAndLook) {
    GameObject* copy = engine::Instantiate(button->gameObject(), canvas->transform());
    auto* copied = copy->GetComponent<engine::Button>();
    ASSERT_NE(copied, button);
    // The copy must tint its own image; a reference still leading to the original would colour the
    // wrong button.
    EXPECT_EQ(copied->targetGraphic(), copy->GetComponent<engine::Image>());
    // Both buttons lie on the same spot, so the original is hidden and the click can only reach
    // the copy.
    button->gameObject()->SetActive(false);
    EventSystem::SimulateClick({960, 540});
    EXPECT_EQ(clicks, 1);
}

// Twin sticks and a button worked by three fingers at once.
class TouchControlsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        GameObject* canvas = MakeCanvas();
        stick = UIFactory::Stick(canvas, "Move", {0.0f, 0.0f}, {150, 650}, 300.0f);  // centred at (300, 800)
        // Centred at (1400, 540), it spans x from 900 to 1900 over the full height and so lies
        // under the jump button as well.
        look = Box(canvas, "Look", {1400, 540}, {1000, 1080})->gameObject()->AddComponent<engine::TouchLookArea>();
        // Centred at (1700, 900) and added after the look area, so that a press there goes to the
        // button in front.
        jump = UIFactory::TouchButton(canvas, "Jump", "JUMP", {0.0f, 0.0f}, {1600, 800}, 200.0f);
        stick->onValueChanged().AddListener([this](glm::vec2 v) { values.push_back(v); });
        look->onLook().AddListener([this](glm::vec2 d) { lookSum += d; });
        jump->onPressedChanged().AddListener([this](bool pressed) { presses.push_back(pressed); });
    }

    engine::OnScreenStick* stick = nullptr;
    engine::TouchLookArea* look = nullptr;
    engine::OnScreenButton* jump = nullptr;
    std::vector<glm::vec2> values;
    glm::vec2 lookSum{0.0f};
    std::vector<bool> presses;
};

TEST_F(TouchControlsTest, StickReadsLikeAGamepadAndClampsToTheUnitCircle) {
    EventSystem::SimulatePointerDown(0, {300, 800});
    EXPECT_TRUE(stick->isHeld());
    EventSystem::SimulatePointerMove(0, {350, 800});
    // 50 pixels give 0.5, so the full range is 100 pixels from the centre.
    EXPECT_NEAR(stick->value().x, 0.5f, 1e-5f);
    EXPECT_NEAR(stick->value().y, 0.0f, 1e-5f);
    EventSystem::SimulatePointerMove(0, {300, 500});  // far up, beyond the range
    EXPECT_NEAR(stick->value().x, 0.0f, 1e-5f);
    // 300 pixels up is cut to 1. The value counts up as positive while the knob's position counts
    // down, hence its -100.
    EXPECT_NEAR(stick->value().y, 1.0f, 1e-5f);
    EXPECT_NEAR(stick->knob()->anchoredPosition().y, -100.0f, 1e-3f);  // screen y runs down
    EventSystem::SimulatePointerMove(0, {600, 1100});                   // diagonal, down-right
    // The offset (300, 300) is shortened as a whole, to about (0.71, -0.71); limiting x and y
    // separately would give a length of 1.41.
    EXPECT_NEAR(glm::length(stick->value()), 1.0f, 1e-5f);
    EXPECT_NEAR(stick->value().x, -stick->value().y, 1e-5f);
    EventSystem::SimulatePointerUp(0, {600, 1100});
    EXPECT_EQ(stick->value(), glm::vec2(0.0f));
    EXPECT_FALSE(stick->isHeld());
    // The release is announced too, so a listener that only stores the latest value does not keep
    // steering.
    EXPECT_EQ(values.back(), glm::vec2(0.0f));
    EXPECT_EQ(stick->knob()->anchoredPosition(), glm::vec2(0.0f));
}

TEST_F(TouchControlsTest, ThreeFingersDriveStickLookAndButtonAtOnce) {
    EventSystem::SimulatePointerDown(0, {300, 800});   // stick
    EventSystem::SimulatePointerDown(1, {1200, 400});  // look
    EventSystem::SimulatePointerDown(2, {1700, 900});  // jump
    EXPECT_TRUE(jump->isPressed());
    EventSystem::SimulatePointerMove(0, {300, 750});
    EventSystem::SimulatePointerMove(1, {1230, 390});
    // A second finger on the stick does not steal it.
    EventSystem::SimulatePointerDown(3, {250, 800});
    // If this finger had taken over, x would now be -1; the checks below still find the first
    // finger's 50 pixels up.
    EventSystem::SimulatePointerMove(3, {200, 800});
    EXPECT_NEAR(stick->value().y, 0.5f, 1e-5f);
    EXPECT_NEAR(stick->value().x, 0.0f, 1e-5f);
    // The finger moved by (30, -10) on the screen, and the sign of y is turned over.
    EXPECT_EQ(lookSum, glm::vec2(30.0f, 10.0f));  // y up
    EventSystem::SimulatePointerUp(2, {1700, 900});
    EXPECT_FALSE(jump->isPressed());
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(stick->isHeld());
    // Lifting the finger that was ignored must not let go of the stick.
    EventSystem::SimulatePointerUp(3, {200, 800});
    EXPECT_TRUE(stick->isHeld());
    EventSystem::SimulatePointerUp(0, {300, 750});
    EXPECT_FALSE(stick->isHeld());
}

TEST_F(TouchControlsTest, HidingTheControlsReleasesThem) {
    EventSystem::SimulatePointerDown(0, {300, 800});
    EventSystem::SimulatePointerMove(0, {400, 800});
    EventSystem::SimulatePointerDown(1, {1700, 900});
    // The stick's parent is the canvas, so this hides all the controls while both fingers are
    // still down.
    stick->gameObject()->transform()->parent()->gameObject()->SetActive(false);
    EXPECT_EQ(stick->value(), glm::vec2(0.0f));
    EXPECT_FALSE(jump->isPressed());
    // No finger was lifted, yet the listener hears of the release exactly once, so whatever the
    // button drives does not stay on.
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace ui_test
