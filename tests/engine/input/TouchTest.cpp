/*
 * Feeds raw finger events to InputSystem and checks the touch list that Input then reports.
 * Finger() queues an event under the device's own finger number, Frame() moves on by a frame, and
 * the touches are read after that. Several events can arrive before one Frame(), so the tests also
 * cover how these are merged or spread over frames. The device's numbers never appear in the
 * results, which use small reused ids.
 */
#include <functional>

#include "InputTestSupport.h"

namespace input_test {
namespace {

using engine::Touch;
using engine::TouchPhase;

void Finger(int finger, TouchPhase phase, glm::vec2 position) { InputSystem::SimulateTouch(finger, phase, position); }

TEST_F(InputTest, TouchGoesThroughItsPhases) {
    Finger(7, TouchPhase::Began, {100, 50});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch touch = Input::GetTouch(0);
    EXPECT_EQ(touch.phase, TouchPhase::Began);
    EXPECT_EQ(touch.fingerId, 0) << "small ids, not the device's";
    EXPECT_EQ(touch.position, glm::vec2(100, 50));

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // Two moves in one frame are merged. The delta runs from the position at the last frame, (120,
    // 40) - (100, 50) = (20, -10), not from the last event, which would give (10, -5).
    Finger(7, TouchPhase::Moved, {110, 45});
    Finger(7, TouchPhase::Moved, {120, 40});
    Frame();
    touch = Input::GetTouch(0);
    EXPECT_EQ(touch.phase, TouchPhase::Moved);
    EXPECT_EQ(touch.deltaPosition, glm::vec2(20, -10));
    EXPECT_EQ(touch.position, glm::vec2(120, 40));
    EXPECT_EQ(touch.startPosition, glm::vec2(100, 50));

    // A lifted finger stays listed for one frame so that a reader can see Ended, and is gone in
    // the next.
    Finger(7, TouchPhase::Ended, {120, 40});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// What the interface shows follows the device used last; a phone has only touch.
TEST_F(InputTest, TouchIsTheInputInUseFromAFingerUntilTheKeyboardOrMouse) {
    input->SetTouchOnly(false);
    EXPECT_FALSE(Input::touchInUse()) << "a computer starts with the keyboard and mouse";
    struct Step {
        const char* what;
        std::function<void()> use;
        bool touch;
    };
    // The steps build on one another: finger 1 stays down from the first row to the seventh, so
    // their order matters. Lifting it does not take the input back from the mouse, and in the last
    // row the wheel comes after the finger in the same frame and wins.
    const Step steps[] = {
        {"a finger down", [] { Finger(1, TouchPhase::Began, {5, 5}); }, true},
        {"the finger held still", [] {}, true},
        {"a key pressed by an on-screen control", [] { InputSystem::SimulateKey(KeyCode::E, true, true); }, true},
        {"a key", [] { Press(KeyCode::W); }, false},
        {"the finger moving", [] { Finger(1, TouchPhase::Moved, {9, 5}); }, true},
        {"the mouse moving", [] { InputSystem::SimulateMouseMove({3, 0}); }, false},
        {"the finger lifted", [] { Finger(1, TouchPhase::Ended, {9, 5}); }, false},
        {"the wheel", [] { Finger(2, TouchPhase::Began, {5, 5}); InputSystem::SimulateMouseScroll({0, 1}); }, false},
    };
    for (const Step& step : steps) {
        step.use();
        Frame();
        EXPECT_EQ(Input::touchInUse(), step.touch) << step.what;
    }
    input->SetTouchOnly(true);
    EXPECT_TRUE(Input::touchInUse()) << "on a phone, always";
    EXPECT_TRUE(input->touchOnly());
}

TEST_F(InputTest, FingerIdsAreReusedLowestFirst) {
    Finger(101, TouchPhase::Began, {10, 10});
    Finger(202, TouchPhase::Began, {20, 20});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    // One frame shows Ended and the second drops the touch, which frees id 0. Device finger 202
    // keeps id 1 but moves to index 0, so an index is not a lasting name for a finger.
    Finger(101, TouchPhase::Ended, {10, 10});
    Frame();
    Frame();
    Finger(303, TouchPhase::Began, {30, 30});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "the freed id";
}

TEST_F(InputTest, TapBetweenTwoFramesShowsBeganThenEnded) {
    Finger(1, TouchPhase::Began, {5, 5});
    Finger(1, TouchPhase::Ended, {5, 5});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, CanceledTouchesEndTooAndFocusLossCancelsAll) {
    Finger(1, TouchPhase::Began, {5, 5});
    Finger(2, TouchPhase::Began, {6, 6});
    Frame();
    Finger(1, TouchPhase::Canceled, {5, 5});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    // Finger 1 has already shown Canceled, so it drops out in this frame and only finger 2 is left
    // to be canceled.
    InputSystem::SimulateFocusLost();
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TouchOutOfRangeIsAnError) {
    Frame();
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(engine::Debug::Contains("Input::GetTouch: index 0 out of range", engine::LogLevel::Error));
}

}  // namespace
}  // namespace input_test
