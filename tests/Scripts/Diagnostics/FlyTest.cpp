/*
 * Checks how the Fly component turns keys and mouse movement into motion of the object it sits on.
 * The fixture builds an engine with physics, two move axes and an eye. Tests feed in simulated
 * input, run frames of one physics step, and compare the displacement or the facing with
 * worked-out numbers. A simulated key stays down until it is released, so the order of key changes
 * and steps decides what is measured.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "Scripts/Diagnostics/Fly.h"
#include "Support/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsModule.h"

namespace {

using engine::KeyCode;

// The expected distances need this step to be 0.02 s: normal speed is 10 units a second, so one
// frame moves 0.2.
constexpr float kFrame = engine::Time::kFixedStep;  // one physics step a frame
constexpr float kEps = 1e-3f;
constexpr float kPixelsPerDegree = 2.0f;  // 0.1 axis per pixel, 5 degrees per unit

// Builds an axis that gains or loses its full value within a frame: at 1000 a second, a step of
// 0.02 s allows a change of 20, far more than the 1 it has to travel.
engine::InputAxis InstantAxis(const char* name, KeyCode negative, KeyCode positive) {
    engine::InputAxis axis;
    axis.name = name;
    axis.negativeKey = negative;
    axis.positiveKey = positive;
    axis.sensitivity = 1000.0f;
    axis.gravity = 1000.0f;
    return axis;
}

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
    EXPECT_NEAR(actual.z, expected.z, kEps);
}

// An eye with Fly at (0, 10, 0) facing East; the move axes reach full
// value in one frame, so each physics step moves a known distance.
class FlyTest : public ::testing::Test {
protected:
    // The input system must exist before axes are defined on it. No frame runs here, so a test's
    // first step is also the first one Fly sees.
    FlyTest() {
        eng.AddModule(std::make_shared<engine::PhysicsModule>());
        engine::InputSystem* input = engine::InputSystem::Init();
        input->DefineAxis(InstantAxis("Horizontal", KeyCode::A, KeyCode::D));
        input->DefineAxis(InstantAxis("Vertical", KeyCode::S, KeyCode::W));
        eye = engine::GameObject::Create("Eye");
        eye->transform()->SetPosition({0.0f, 10.0f, 0.0f});
        eye->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
        fly = eye->AddComponent<Fly>();
    }

    static void Keys(const std::vector<KeyCode>& keys, bool down) {
        for (KeyCode key : keys) engine::InputSystem::SimulateKey(key, down);
    }
    // The displacement of one frame.
    glm::vec3 Step() {
        const glm::vec3 before = Position();
        eng.Step(kFrame);
        return Position() - before;
    }
    void Look(float rightDegrees, float upDegrees) {
        // The move must be queued before the step that reads it. Look(10, 0) sends 20 pixels,
        // which makes 2 axis units and so 10 degrees.
        engine::InputSystem::SimulateMouseMove(glm::vec2(rightDegrees, upDegrees) * kPixelsPerDegree);
        eng.Step(kFrame);
    }
    // Needs two frames, one with Q down and one with it up, because the mode flips on the release.
    void ReleaseQ() {
        Keys({KeyCode::Q}, true);
        eng.Step(kFrame);
        Keys({KeyCode::Q}, false);
        eng.Step(kFrame);
    }
    glm::vec3 Position() const { return eye->transform()->position(); }
    glm::vec3 Forward() const { return eye->transform()->forward(); }

    engine::Engine eng;
    engine::GameObject* eye = nullptr;
    Fly* fly = nullptr;
    LogCapture capturedLog;
};

struct KeyCase {
    const char* name;
    std::vector<KeyCode> keys;
    glm::vec3 move;  // world displacement of one step, facing East
};

class FlyKeyTest : public FlyTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(FlyKeyTest, OneStepMovesAlongTheEyesOwnAxes) {
    Keys(GetParam().keys, true);
    ExpectVec(Step(), GetParam().move);
}

// Facing East, forward is +x and right is -z, hence the signs for W and D. W with F gives a full
// 0.2 on both axes, not a shortened diagonal. The names end up in the test names, where gtest
// takes letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, FlyKeyTest,
    ::testing::Values(KeyCase{"None", {}, {0.0f, 0.0f, 0.0f}}, KeyCase{"W", {KeyCode::W}, {0.2f, 0.0f, 0.0f}},
                      KeyCase{"S", {KeyCode::S}, {-0.2f, 0.0f, 0.0f}},
                      KeyCase{"D", {KeyCode::D}, {0.0f, 0.0f, -0.2f}},
                      KeyCase{"F", {KeyCode::F}, {0.0f, -0.2f, 0.0f}},
                      KeyCase{"R", {KeyCode::R}, {0.0f, 0.2f, 0.0f}},
                      KeyCase{"FAndR", {KeyCode::F, KeyCode::R}, {0.0f, 0.0f, 0.0f}},
                      KeyCase{"WAndF", {KeyCode::W, KeyCode::F}, {0.2f, -0.2f, 0.0f}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST_F(FlyTest, LocksTheCursorWhenItStarts) {
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
    eng.Step(kFrame);
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked);
}

TEST_F(FlyTest, MouseTurnsYawAndPitchWithMouseUpLookingUp) {
    Look(10.0f, 0.0f);
    ExpectVec(Forward(), {std::cos(glm::radians(10.0f)), 0.0f, -std::sin(glm::radians(10.0f))});
    Look(0.0f, 30.0f);
    EXPECT_NEAR(Forward().y, std::sin(glm::radians(30.0f)), kEps);
    EXPECT_NEAR(eye->transform()->localEulerAngles().x, 330.0f, kEps);
}

// Past a limit the accumulator stops, so the first turn back leaves it at once.
TEST_F(FlyTest, PitchStopsAtStraightUpAndDown) {
    // Both signs run on the same eye: 400 degrees up ends at 90, turning back gives 85, and 400
    // down from there ends at -90.
    for (const float sign : {1.0f, -1.0f}) {
        Look(0.0f, sign * 400.0f);
        EXPECT_NEAR(Forward().y, sign, kEps);
        Look(0.0f, -sign * 5.0f);
        // The sine of 85 degrees is the cosine of 5, about 0.996. That is 0.004 short of 1, so a
        // view still stuck at the limit would fail.
        EXPECT_NEAR(Forward().y, sign * std::cos(glm::radians(5.0f)), kEps);
    }
}

TEST_F(FlyTest, JumpHoldsTheHeightWhileFlyingForwardLookingUp) {
    Look(0.0f, 30.0f);
    Keys({KeyCode::W}, true);
    EXPECT_NEAR(Step().y, 0.2f * std::sin(glm::radians(30.0f)), kEps);
    Keys({KeyCode::Space}, true);
    const glm::vec3 level = Step();
    // Only the height is cancelled: the climb of 0.1 goes, while the 0.173 ahead stays and is not
    // stretched back to 0.2.
    EXPECT_NEAR(level.y, 0.0f, kEps);
    EXPECT_NEAR(level.x, 0.2f * std::cos(glm::radians(30.0f)), kEps);
}

// The boost timer starts at 1 and grows by the step time while Shift is held.
TEST_F(FlyTest, ShiftBoostGrowsWhileHeldAndDecaysToOneAfter) {
    Keys({KeyCode::W, KeyCode::LeftShift}, true);
    // The timer grows before it is used: (1 + 0.02) * 25 units a second gives 0.51 in this step.
    EXPECT_NEAR(Step().x, 1.02f * 25.0f * kFrame, kEps);
    for (int i = 1; i < 100; ++i) eng.Step(kFrame);  // the timer is now 3
    Keys({KeyCode::LeftShift}, false);
    EXPECT_NEAR(Step().x, 0.2f, kEps);  // normal speed; the timer halves to 1.5
    Keys({KeyCode::LeftShift}, true);
    EXPECT_NEAR(Step().x, 1.52f * 25.0f * kFrame, kEps);
    Keys({KeyCode::LeftShift}, false);
    eng.RunFrames(2, kFrame);  // 1.52 -> 1 (not 0.76), then stays at 1
    Keys({KeyCode::LeftShift}, true);
    EXPECT_NEAR(Step().x, 1.02f * 25.0f * kFrame, kEps);
}

TEST_F(FlyTest, BoostLimitsEachComponentSoADiagonalIsLonger) {
    fly->maxShift = 20.0f;
    // Each key asks for 1.02 * 25 = 25.5 units a second and is cut to 20 on its own axis. The step
    // is 0.4 along both, about 0.57 long.
    Keys({KeyCode::W, KeyCode::D, KeyCode::LeftShift}, true);
    const glm::vec3 move = Step();
    ExpectVec(move, {20.0f * kFrame, 0.0f, -20.0f * kFrame});
    EXPECT_GT(glm::length(move), fly->maxShift * kFrame);
}

TEST_F(FlyTest, ReleasingQFlipsWalkerMode) {
    Keys({KeyCode::Q}, true);
    eng.Step(kFrame);
    EXPECT_FALSE(fly->walkerMode);
    Keys({KeyCode::Q}, false);
    eng.Step(kFrame);
    EXPECT_TRUE(fly->walkerMode);
    ReleaseQ();
    EXPECT_FALSE(fly->walkerMode);
}

// Walking: the step's vertical part is dropped (so looking down shortens it),
// F and R do nothing, the capsule sinks at a constant speed onto the floor.
TEST_F(FlyTest, WalkerModeWalksLevelAndSinksOntoTheFloor) {
    auto* capsule = eye->AddComponent<engine::CharacterController>();
    capsule->SetHeight(1.8f);  // centred on the eye, which pitches
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<engine::BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
    ReleaseQ();
    ASSERT_TRUE(fly->walkerMode);
    Look(0.0f, -45.0f);

    Keys({KeyCode::W, KeyCode::R}, true);
    const float ahead = 0.2f * std::cos(glm::radians(45.0f));
    // Two equal steps of 0.4 down show a constant speed; a fall under gravity would be longer the
    // second time.
    ExpectVec(Step(), {ahead, -20.0f * kFrame, 0.0f});
    ExpectVec(Step(), {ahead, -20.0f * kFrame, 0.0f});
    // The drop of about 9.1 units takes some 23 steps at 0.4 each, so 40 more are enough to land.
    // The walk covers under 6 units meanwhile, well inside the floor's 50 to each side.
    eng.RunFrames(40, kFrame);
    EXPECT_NEAR(Position().y, 0.9f + capsule->skinWidth(), 0.05f);
    const glm::vec3 onFloor = Step();
    EXPECT_NEAR(onFloor.x, ahead, kEps);
    EXPECT_NEAR(onFloor.y, 0.0f, 0.01f);
}

TEST_F(FlyTest, WalkerModeWithoutACapsuleStandsStill) {
    ReleaseQ();
    ASSERT_TRUE(fly->walkerMode);
    Keys({KeyCode::W}, true);
    ExpectVec(Step(), glm::vec3(0.0f));
}

}  // namespace
