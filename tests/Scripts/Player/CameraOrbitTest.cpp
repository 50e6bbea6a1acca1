/*
 * Checks how look input turns the follow camera: the input threshold, the lock, the pitch limits,
 * the wrapping of the yaw and the state after the first frame. The table tests run one frame to
 * let the controller start, set input and angles, run a second frame and compare. Private state is
 * reached through the access object.
 */
#include "PlayerTestSupport.h"
#include "engine/math/Quaternion.h"

namespace player_test {
namespace {

// The expected values are changes in degrees, not final angles: a look of 40 gives 10, and one of
// 0.1, just enough to count, gives 0.025.
struct LookCase {
    const char* name;
    glm::vec2 look;
    bool locked;
    float yawChange;
    float pitchChange;
};

// Look input is scaled by the mobile sensitivity 0.25, with no frame-time factor.
const LookCase kLookCases[] = {
    {"JustBelowTheThresholdIsIgnored", {0.0994f, 0.0f}, false, 0.0f, 0.0f},
    {"AtTheThresholdTurnsTheYaw", {0.1f, 0.0f}, false, 0.025f, 0.0f},
    {"PitchTurnsToo", {0.0f, 0.1f}, false, 0.0f, 0.025f},
    {"LargeInputIsNotScaledByTheFrameTime", {40.0f, -20.0f}, false, 10.0f, -5.0f},
    {"LockedCameraIgnoresLook", {40.0f, 20.0f}, true, 0.0f, 0.0f},
};

class LookTest : public PlayerTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(LookTest, OneFrameOfLook) {
    const LookCase& c = GetParam();
    // The controller sets its starting yaw in this frame, so the angles to compare with are read
    // after it.
    Frame();
    const float yaw = access->cameraYaw();
    const float pitch = access->cameraPitch();
    inputs->look = c.look;
    controller->LockCameraPosition = c.locked;
    Frame();
    EXPECT_NEAR(access->cameraYaw() - yaw, c.yawChange, 1e-5f);
    EXPECT_NEAR(access->cameraPitch() - pitch, c.pitchChange, 1e-5f);
}

// Test names come from the table, so an entry's name must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Threshold, LookTest, ::testing::ValuesIn(kLookCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct OrbitCase {
    const char* name;
    float yaw, pitch;
    glm::vec2 look;
    float expectedYaw, expectedPitch;
};

// The looks of 40 add or take 10 degrees. Pitch 65 would reach 75 and stops at 70; yaw 355 reaches
// 365 and wraps to 5; yaw 200 reaches 210 and is left alone, since it is within one turn.
const OrbitCase kOrbitCases[] = {
    {"PitchStopsAtTheTopClamp", 0.0f, 65.0f, {0.0f, 40.0f}, 0.0f, 70.0f},
    {"PitchStopsAtTheBottomClamp", 0.0f, -25.0f, {0.0f, -40.0f}, 0.0f, -30.0f},
    {"YawWrapsOncePastPlus360", 355.0f, 0.0f, {40.0f, 0.0f}, 5.0f, 0.0f},
    {"YawWrapsOncePastMinus360", -355.0f, 0.0f, {-40.0f, 0.0f}, -5.0f, 0.0f},
    {"YawWithinTheTurnIsKept", 200.0f, 0.0f, {40.0f, 0.0f}, 210.0f, 0.0f},
};

class OrbitTest : public PlayerTest, public ::testing::WithParamInterface<OrbitCase> {};

TEST_P(OrbitTest, ClampsPitchAndWrapsYaw) {
    const OrbitCase& c = GetParam();
    Frame();
    // Set after the first frame, which would otherwise replace the yaw with that of the follow
    // target.
    access->cameraYaw() = c.yaw;
    access->cameraPitch() = c.pitch;
    inputs->look = c.look;
    Frame();
    EXPECT_NEAR(access->cameraYaw(), c.expectedYaw, 1e-4f);
    EXPECT_NEAR(access->cameraPitch(), c.expectedPitch, 1e-4f);
    // The angles must also reach the follow target, with pitch as the first Euler angle and yaw as
    // the second.
    const glm::quat expected = engine::Quaternion::Euler(c.expectedPitch, c.expectedYaw, 0.0f);
    EXPECT_LT(engine::Quaternion::Angle(controller->CameraFollowTarget->transform()->rotation(), expected), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Limits, OrbitTest, ::testing::ValuesIn(kOrbitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClampAngleTest, WrapsOnceThenClamps) {
    struct Case {
        float angle, min, max, expected;
    };
    // Just one turn is added or taken: -730 becomes -370, with limits wide enough not to hide it.
    // Exactly 360 is not wrapped, so it clamps to 70 where a wrapped 0 would have stayed 0.
    const Case cases[] = {{-370.0f, -30.0f, 70.0f, -10.0f}, {370.0f, -30.0f, 70.0f, 10.0f},
                          {-730.0f, -1e9f, 1e9f, -370.0f},  {100.0f, -30.0f, 70.0f, 70.0f},
                          {360.0f, -30.0f, 70.0f, 70.0f},   {-40.0f, -30.0f, 70.0f, -30.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ThirdPersonControllerTestAccess::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

TEST_F(PlayerTest, StartTakesTheYawOfTheFollowTargetAndPutsTheCameraRootInPlace) {
    // A yaw of -45 is read back as 315. The pitch of 25 is there to show that it is ignored.
    controller->CameraFollowTarget->transform()->SetRotation(engine::Quaternion::Euler(25.0f, -45.0f, 0.0f));
    // Misplaced on purpose, so that the position checked below can only come from the controller.
    access->playerCameraRoot()->SetLocalPosition({3.0f, 3.0f, 3.0f});
    Frame();
    EXPECT_NEAR(access->cameraYaw(), 315.0f, 1e-3f) << "in [0, 360)";
    EXPECT_EQ(access->cameraPitch(), 0.0f) << "the pitch is not read";
    EXPECT_NEAR(glm::length(access->playerCameraRoot()->localPosition() - glm::vec3(0.0f, 1.375f, 0.0f)), 0.0f, 1e-5f);
    // The higher priority makes the normal camera the active one at the start.
    EXPECT_EQ(access->normalVCam()->priority(), 20);
    EXPECT_EQ(access->slideVCam()->priority(), 5);
    EXPECT_EQ(brain->ActiveVirtualCamera(), access->normalVCam());
}

TEST_F(PlayerTest, ControlSchemeTellsWhetherTheMouseIsInUse) {
    auto* playerInput = player->GetComponent<engine::PlayerInput>();
    Frame();
    EXPECT_TRUE(access->IsCurrentDeviceMouse());
    playerInput->SwitchCurrentControlScheme(engine::PlayerInput::kTouchScheme);
    // No frame runs after the switch, so the answer has to follow the control scheme at once.
    EXPECT_FALSE(access->IsCurrentDeviceMouse());
}

}  // namespace
}  // namespace player_test
