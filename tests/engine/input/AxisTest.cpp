/*
 * Checks how named axes and buttons turn held keys and mouse movement into numbers. Tests queue
 * input, run a frame so that it takes effect, then query by axis name. Raw values jump straight to
 * -1, 0 or 1, while smoothed ones move by a rate times the frame's length, so those tests pass an
 * explicit frame time.
 */
#include <initializer_list>
#include <vector>

#include "InputTestSupport.h"
#include "engine/core/Time.h"

namespace input_test {
namespace {

// Keys held together and the axis values they must give. Opposite keys cancel to 0, and two keys
// for the same direction still give 1, not 2.
struct RawCase {
    std::vector<KeyCode> held;
    float horizontal;
    float vertical;
};

TEST_F(InputTest, RawAxesFollowTheHeldKeys) {
    const RawCase cases[] = {
        {{}, 0, 0},
        {{KeyCode::D}, 1, 0},
        {{KeyCode::A}, -1, 0},
        {{KeyCode::A, KeyCode::D}, 0, 0},
        {{KeyCode::RightArrow}, 1, 0},
        {{KeyCode::LeftArrow, KeyCode::A}, -1, 0},
        {{KeyCode::W}, 0, 1},
        {{KeyCode::DownArrow}, 0, -1},
        {{KeyCode::S, KeyCode::UpArrow}, 0, 0},
        {{KeyCode::W, KeyCode::D}, 1, 1},
    };
    for (const RawCase& c : cases) {
        for (KeyCode key : c.held) Press(key);
        Frame();
        SCOPED_TRACE(testing::Message() << c.held.size() << " keys, first " << (c.held.empty() ? "-" : engine::ToString(c.held[0])));
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
        // Released and stepped once more, so that the next case starts with no key held.
        for (KeyCode key : c.held) Release(key);
        Frame();
    }
}

TEST_F(InputTest, SmoothedAxisRisesBySensitivityFallsByGravityAndSnaps) {
    const float dt = 0.1f;  // sensitivity and gravity 3: 0.3 a frame
    Press(KeyCode::D);
    std::vector<float> values;
    for (int i = 0; i < 4; ++i) {
        Frame(dt);
        values.push_back(Input::GetAxis("Horizontal"));
    }
    Release(KeyCode::D);
    Frame(dt);
    values.push_back(Input::GetAxis("Horizontal"));
    Press(KeyCode::A);  // the other way: snaps through 0
    Frame(dt);
    values.push_back(Input::GetAxis("Horizontal"));
    // Three frames add 0.3 each; the fourth would reach 1.2 and is capped at 1. Releasing takes
    // off 0.3, leaving 0.7. Pressing the opposite key first resets the value to 0 and then moves
    // it to -0.3; without the snap it would be 0.4.
    const std::vector<float> expected{0.3f, 0.6f, 0.9f, 1.0f, 0.7f, -0.3f};
    ASSERT_EQ(values.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-5f) << "frame " << i;
}

TEST_F(InputTest, SmoothingFollowsRealTimeNotTheTimeScale) {
    engine::Time::SetTimeScale(0.0f);
    Press(KeyCode::W);
    Frame(0.1f);
    // With time standing still, 0.1 s of real time at rate 3 still gives 0.3.
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.3f, 1e-5f);
}

TEST_F(InputTest, MouseAxesAreTheFramesMovementTimesSensitivity) {
    InputSystem::SimulateMouseMove({20.0f, -10.0f});
    Frame();
    // A movement of 20 gives 2.0, so the default mouse sensitivity is 0.1. The raw value below is
    // scaled as well.
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 2.0f, 1e-5f);
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), -1.0f, 1e-5f);
    EXPECT_NEAR(Input::GetAxisRaw("Mouse X"), 2.0f, 1e-5f);
    Frame();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "per frame, not accumulated";
}

TEST_F(InputTest, JumpButtonIsSpace) {
    Press(KeyCode::Space);
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetButton("Jump"));
    Release(KeyCode::Space);
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_FALSE(Input::GetButton("Jump"));
}

TEST_F(InputTest, UnknownAxisReadsZeroAndIsReportedOnce) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Input::GetAxis("Fire9"), 0.0f);
        EXPECT_FALSE(Input::GetButton("Fire9"));
    }
    // Six queries of two kinds share one report, so polling a misspelt name each frame doesn't
    // flood the log.
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(engine::Debug::Contains("Input axis 'Fire9' is not set up", engine::LogLevel::Error));
}

TEST_F(InputTest, DefinedAxisReplacesTheOneOfItsName) {
    engine::InputAxis fast;
    fast.name = "Horizontal";
    fast.negativeKey = KeyCode::J;
    fast.positiveKey = KeyCode::L;
    fast.sensitivity = 10.0f;
    input->DefineAxis(fast);
    Press(KeyCode::L);
    // Were the old binding still in force, A would cancel L and the axis would read 0.
    Press(KeyCode::A);
    Frame(0.05f);
    // Sensitivity 10 over 0.05 s gives 0.5.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-5f) << "A is no longer bound";
    EXPECT_TRUE(Input::GetButton("Horizontal"));
}

}  // namespace
}  // namespace input_test
