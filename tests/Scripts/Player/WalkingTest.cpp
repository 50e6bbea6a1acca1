/*
 * Checks walking, jumping, falling and the ground check by writing CharacterInputs, stepping the
 * engine a counted number of frames and reading the controller's speeds and timers, the animator
 * values and the player's position. The expected numbers depend on the frame length: timers are
 * counted down and gravity is added once a frame, so a jump or a fall is expected in one exact
 * frame. Changing kFrame, a timeout or the order of steps inside a frame shifts these counts.
 */
#include <cmath>

#include "PlayerTestSupport.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Gizmos.h"

namespace player_test {
namespace {

// Frames count from 1 and an input is written just before its frame runs. A releaseFrame of 0
// therefore never matches and the key stays down.
struct JumpCase {
    const char* name;
    int pressFrame;
    int releaseFrame;  // 0: held throughout
    int jumpFrame;     // 0: no jump
};

// The jump timer starts at 0.5 s and reaches 0 after frame 16 of 1/32 s.
const JumpCase kJumpCases[] = {
    {"HeldFromTheStartJumpsOnceTheTimeoutIsOver", 1, 0, 17},
    {"PressedLateJumpsAtOnce", 20, 0, 20},
    {"ReleasedBeforeTheTimeoutNeverJumps", 1, 10, 0},
    {"PressedOnTheLastTimeoutFrameWaitsOneFrame", 16, 0, 17},
};

class JumpTest : public PlayerTest, public ::testing::WithParamInterface<JumpCase> {};

// The vertical speed is negative while the player is pressed to the ground, so the first positive
// value marks the take-off frame. A press in frame 16 still waits for frame 17, since the timer
// only reaches 0 at the end of frame 16; a press in frame 20 finds it already at 0.
TEST_P(JumpTest, RequestIsKeptWhileGroundedUntilTheTimeoutAllowsIt) {
    const JumpCase& c = GetParam();
    int jumpedAt = 0;
    for (int frame = 1; frame <= 30 && jumpedAt == 0; ++frame) {
        if (frame == c.pressFrame) inputs->jump = true;
        if (frame == c.releaseFrame) inputs->jump = false;
        Frame();
        if (access->verticalVelocity() > 0.0f) jumpedAt = frame;
    }
    EXPECT_EQ(jumpedAt, c.jumpFrame);
    if (c.jumpFrame == 0) return;
    EXPECT_TRUE(AnimatorBool("Jump"));
    // Take-off at sqrt(1.2 * 2.8 * 15) = 7.10 units per second, less one frame of gravity.
    EXPECT_NEAR(access->verticalVelocity(), std::sqrt(1.2f * 2.8f * 15.0f) - 15.0f * kFrame, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Timeouts, JumpTest, ::testing::ValuesIn(kJumpCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, AJumpClearsTheRequestInTheAirAndRisesAboutOnePointFourTimesTheJumpHeight) {
    inputs->jump = true;
    float highest = 0.0f;
    bool clearedInTheAir = false;
    for (int frame = 0; frame < 90; ++frame) {
        Frame();
        highest = std::max(highest, Position().y);
        if (!controller->Grounded && !inputs->jump) clearedInTheAir = true;
    }
    EXPECT_TRUE(clearedInTheAir);
    EXPECT_NEAR(highest, 1.4f * controller->JumpHeight, 0.15f);
    EXPECT_TRUE(controller->Grounded) << "landed again";
    EXPECT_FALSE(inputs->jump) << "a held key does not jump again after landing";
    EXPECT_LT(access->verticalVelocity(), 0.0f);
}

TEST_F(PlayerTest, LeavingTheGroundSetsFreeFallOnlyAfterTheFallTimeout) {
    // High enough that the player is still in the air after the seven frames of the test.
    player->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    // Frame 1 still believes the initial Grounded; the 0.15 s timer then runs
    // from frame 2 and goes below 0 in frame 6.
    for (int frame = 1; frame <= 6; ++frame) {
        Frame();
        SCOPED_TRACE(frame);
        EXPECT_FALSE(AnimatorBool("FreeFall"));
        EXPECT_FALSE(AnimatorBool("Jump"));
    }
    // Five frames take 5 / 32 = 0.15625 s from the 0.15 s timer, leaving it just below 0. The
    // animator flag follows one frame later, in frame 7.
    EXPECT_LT(access->fallTimeoutDelta(), 0.0f);
    Frame();
    EXPECT_TRUE(AnimatorBool("FreeFall"));
    EXPECT_FALSE(AnimatorBool("Jump")) << "falling is no jump";
    EXPECT_FALSE(controller->Grounded);
}

// Eight seconds at 15 units per second squared add about 120 units per second, past the 100 asked
// for. The fall covers roughly 480 units, so the player must start this high: after a landing the
// speed would be back near -2.
TEST_F(PlayerTest, FallingKeepsAcceleratingPastTheTerminalSpeed) {
    player->transform()->SetPosition({0.0f, 500.0f, 0.0f});
    Frames(8 * 32);  // 8 s of free fall
    EXPECT_LT(access->verticalVelocity(), -100.0f) << "the +53 test only limits rising";
}

struct PushCase {
    float frame;
    float pressed;  // -2 + Gravity * dt
};
// With a gravity of -15: -2 - 15 / 32 = -2.46875 and -2 - 15 / 60 = -2.25. The value is set afresh
// while grounded, so it does not build up over the 20 frames.
const PushCase kPushCases[] = {{1.0f / 32.0f, -2.46875f}, {1.0f / 60.0f, -2.25f}};

class GroundPushTest : public PlayerTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(GroundPushTest, GroundedVerticalSpeedPressesTheCapsuleDown) {
    const float y = Position().y;
    Frames(20, GetParam().frame);
    EXPECT_TRUE(controller->Grounded);
    EXPECT_NEAR(access->verticalVelocity(), GetParam().pressed, 1e-5f);
    EXPECT_NEAR(Position().y, y, 0.03f) << "pressed against the floor, not sinking";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, GroundPushTest, ::testing::ValuesIn(kPushCases));

// A tolerance of 0 asks for float equality with the settled speed; a positive one is for a speed
// that is only approached.
struct SpeedCase {
    const char* name;
    float deflection;
    bool sprint;
    bool analog;
    float settled;
    float tolerance;
};

// Walking speed is 2.0, so a stick at 0.96 aims for 1.92, near enough to 2.0 to be set to exactly
// that. Half a stick aims for 1.0, outside that band, and keeps easing, hence its tolerance. With
// analog off, the stick gives only the direction.
const SpeedCase kSpeedCases[] = {
    {"FullStickWalks", 1.0f, false, true, 2.0f, 0.0f},
    {"HalfStickWalksAtHalfSpeed", 0.5f, false, true, 1.0f, 0.005f},
    {"NearlyFullStickSnapsIntoTheBand", 0.96f, false, true, 2.0f, 0.0f},
    {"DigitalInputIgnoresTheStickLength", 0.5f, false, false, 2.0f, 0.0f},
    {"SprintRuns", 1.0f, true, true, 5.335f, 0.0f},
};

class SpeedTest : public PlayerTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedTest, SpeedSettles) {
    const SpeedCase& c = GetParam();
    inputs->move = {0.0f, c.deflection};
    inputs->sprint = c.sprint;
    inputs->analogMovement = c.analog;
    Frames(96);
    if (c.tolerance == 0.0f)
        EXPECT_FLOAT_EQ(access->speed(), c.settled);
    else
        EXPECT_NEAR(access->speed(), c.settled, c.tolerance);
    const glm::vec3 v = capsule->velocity();
    // Compares the controller's own number with the horizontal speed the capsule really had, so an
    // obstacle or a wrongly scaled move would show.
    EXPECT_NEAR(glm::length(glm::vec2(v.x, v.z)), access->speed(), 0.01f);
    EXPECT_NEAR(Position().x, 0.0f, 1e-3f) << "straight ahead, North";
}

INSTANTIATE_TEST_SUITE_P(Sticks, SpeedTest, ::testing::ValuesIn(kSpeedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, ReleasingTheInputEasesDownInThousandthsAndCoastsAlongTheLastHeading) {
    inputs->move = {1.0f, 0.0f};  // East
    Frames(64);
    ASSERT_FLOAT_EQ(access->speed(), 2.0f);
    inputs->move = {0.0f, 0.0f};
    float previous = access->speed();
    float x = Position().x;
    int frames = 0;
    // The speed has to fall in every frame until it is exactly 0; the limit of 100 ends the loop
    // if it never gets there. In the frame that reaches 0 no movement is asked for.
    while (access->speed() > 0.0f && frames < 100) {
        Frame();
        ++frames;
        const float s = access->speed();
        EXPECT_LT(s, previous);
        EXPECT_NEAR(s * 1000.0f, std::round(s * 1000.0f), 1e-3f) << "rounded to thousandths";
        if (s > 0.0f) {
            EXPECT_GT(Position().x, x) << "still moving East while slowing";
        }
        previous = s;
        x = Position().x;
    }
    EXPECT_EQ(access->speed(), 0.0f);
    EXPECT_LT(frames, 40);
    EXPECT_GT(frames, 5) << "eased, not stopped at once";
    EXPECT_NEAR(player->transform()->eulerAngles().y, 90.0f, 1.0f) << "keeps facing the last heading";
}

TEST_F(PlayerTest, MovesRelativeToTheCameraAndTurnsTowardTheTravel) {
    Frame();                      // the start sequence reads the yaw from the follow target
    access->cameraYaw() = 90.0f;  // the camera looks East
    // Lets the follow camera and the brain take up the new yaw before the stick is pushed, since
    // the travel direction is taken relative to the camera.
    Frames(4);
    EXPECT_NEAR(mainCamera->transform()->eulerAngles().y, 90.0f, 0.01f) << "the brain shows the follow camera";
    inputs->move = {0.0f, 1.0f};  // forward for the camera
    Frames(64);
    EXPECT_NEAR(player->transform()->eulerAngles().y, 90.0f, 0.5f);
    // Two seconds at 2 units per second would give 4; the lower bound leaves room for speeding up
    // and turning.
    EXPECT_GT(Position().x, 3.0f);
    EXPECT_NEAR(Position().z, 0.0f, 0.1f);
    EXPECT_NEAR(AnimatorFloat("Speed"), 2.0f, 0.01f);
    EXPECT_FLOAT_EQ(AnimatorFloat("MotionSpeed"), 1.0f);
}

// Adding the controller brings the capsule and the PlayerInput along, but not CharacterInputs or a
// follow target. Both gaps must be logged as errors, and five frames must still run through.
TEST_F(PlayerTest, AnIncompletePlayerObjectIsReportedAndDoesNotCrash) {
    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<ThirdPersonController>();
    EXPECT_NE(bare->GetComponent<engine::CharacterController>(), nullptr) << "brings its required components";
    EXPECT_NE(bare->GetComponent<engine::PlayerInput>(), nullptr);
    Frames(5);
    EXPECT_TRUE(engine::Debug::Contains("ThirdPersonController: no CharacterInputs on Bare", engine::LogLevel::Error));
    EXPECT_TRUE(engine::Debug::Contains("ThirdPersonController: CameraFollowTarget is not set", engine::LogLevel::Error));
}

TEST_F(PlayerTest, GroundCheckSphereIsDrawnGreenWhileGroundedAndRedInTheAir) {
    engine::Gizmos::SetEnabled(true);
    Frames(4);
    for (const bool airborne : {false, true}) {
        if (airborne) {
            player->transform()->SetPosition({0.0f, 10.0f, 0.0f});
            // Moving the transform does not renew the ground check; the frames do. The player
            // falls meanwhile, so the centre below is computed from the position after them.
            Frames(2);
        }
        engine::Gizmos::Collect();
        const auto& shapes = engine::Gizmos::Commands();
        ASSERT_FALSE(shapes.empty());
        const glm::vec4 expected = airborne ? glm::vec4(1, 0, 0, 0.35f) : glm::vec4(0, 1, 0, 0.35f);
        EXPECT_EQ(shapes.front().color, expected);
        const glm::vec3 centre = Position() + glm::vec3(0.0f, 0.14f, 0.0f);
        EXPECT_NEAR(glm::length(shapes.front().a - centre), controller->GroundedRadius, 1e-4f);
    }
    // The switch is static and would otherwise stay on for the tests that run later in the same
    // process.
    engine::Gizmos::SetEnabled(false);
}

}  // namespace
}  // namespace player_test
