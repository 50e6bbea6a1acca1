/*
 * Builds clips in code, plays them through an animator on a small rig, and reads the local
 * positions, rotations and scales back from the transforms. The rig's parts and the animator come
 * from the base fixture, and time moves only when a test calls Evaluate. Where a test depends on a
 * resting pose, it sets that pose before it assigns the controller, because those values must
 * survive the clip or come back after it. The last test leaves the animator out and samples curves
 * directly.
 */
#include "Support/AnimationTestSupport.h"
#include "engine/math/Quaternion.h"

using namespace engine;

namespace {

class PoseTest : public AnimationTest {
protected:
    // Wraps the clip in a controller with a single state, which the animator enters without being
    // told to. No time passes here, so the pose is checked after a separate Evaluate.
    void Play(std::shared_ptr<AnimationClip> clip) {
        auto controller = AnimatorController::Create("Single");
        controller->AddState("Only", std::move(clip));
        animator->SetController(controller);
    }
};

TEST_F(PoseTest, ClipMovesTheTransformsAtItsPathsAndNothingElse) {
    // The leg has no curve, and its position is not zero, so a reset to the origin would fail the
    // exact comparison below just as a stray write would.
    leg->transform()->SetLocalPosition({0.5f, -1.0f, 0.0f});
    auto clip = AnimationClip::Create("Wave");
    clip->SetLength(1.0f);
    // At 0.5 of a one-second clip both curves are halfway between their two keys: 0 to 4 gives 2,
    // and 0 to 90 gives 45.
    clip->SetCurve("Arm", AnimatedProperty::PositionY, AnimationCurve({{0.0f, 0.0f}, {1.0f, 4.0f}}));
    clip->SetCurve("Arm/Hand", AnimatedProperty::EulerZ, AnimationCurve({{0.0f, 0.0f}, {1.0f, 90.0f}}));
    Play(clip);
    animator->Evaluate(0.5f);
    EXPECT_NEAR(arm->transform()->localPosition().y, 2.0f, 1e-4f);
    // Rotations are compared by the angle between them, because a quaternion and its negation have
    // different components but describe the same turn.
    EXPECT_NEAR(Quaternion::Angle(hand->transform()->localRotation(), Quaternion::Euler(0, 0, 45)), 0.0f, 0.05f);
    EXPECT_EQ(leg->transform()->localPosition(), glm::vec3(0.5f, -1.0f, 0.0f));
    EXPECT_EQ(rig->transform()->localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(hand->transform()->localPosition(), glm::vec3(0.0f));
}

TEST_F(PoseTest, ValuesWithoutCurvesKeepTheirRestingValue) {
    arm->transform()->SetLocalPosition({0.3f, 0.0f, -0.2f});
    arm->transform()->SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    auto clip = AnimationClip::Create("Lift");
    clip->SetLength(1.0f);
    clip->SetCurve("Arm", AnimatedProperty::PositionY, AnimationCurve::Constant(1.0f));
    // Only the X angle has a curve. The 30 about Y must be taken from the resting rotation, so the
    // expected result is Euler(20, 30, 0) and not Euler(20, 0, 0).
    clip->SetCurve("Arm", AnimatedProperty::EulerX, AnimationCurve::Constant(20.0f));
    Play(clip);
    animator->Evaluate(0.1f);
    const glm::vec3 p = arm->transform()->localPosition();
    EXPECT_NEAR(p.x, 0.3f, 1e-5f);
    EXPECT_NEAR(p.y, 1.0f, 1e-5f);
    EXPECT_NEAR(p.z, -0.2f, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(arm->transform()->localRotation(), Quaternion::Euler(20, 30, 0)), 0.0f, 0.05f);
}

TEST_F(PoseTest, BlendedRotationsMeetHalfwayAlongTheShorterArc) {
    auto left = AnimationClip::Create("Left");
    left->SetLength(1.0f);
    left->SetCurve("Arm", AnimatedProperty::EulerY, AnimationCurve::Constant(-40.0f));
    auto right = AnimationClip::Create("Right");
    right->SetLength(1.0f);
    // 400 degrees is the same turn as 40, but its quaternion has the opposite sign. Summed as it
    // stands with the one for -40, the halfway blend would cancel in w and give a half turn; the
    // sign has to be flipped first to reach the identity.
    right->SetCurve("Arm", AnimatedProperty::EulerY, AnimationCurve::Constant(320.0f + 80.0f));  // 40 degrees
    auto tree = BlendTree::Create("Mix");
    tree->AddChild(left, 0.0f);
    tree->AddChild(right, 1.0f);
    auto controller = AnimatorController::Create("Mixer");
    controller->AddParameter("Mix", AnimatorControllerParameterType::Float, 0.5f);
    controller->AddState("Blend", tree);
    animator->SetController(controller);
    animator->Evaluate(0.1f);
    EXPECT_NEAR(Quaternion::Angle(arm->transform()->localRotation(), Quaternion::Identity()), 0.0f, 0.05f);
    // The weights become 0.25 and 0.75, so the ideal angle is -40 * 0.25 + 40 * 0.75 = 20. A
    // normalised blend lands at about 20.6, which is why the tolerance is 1 here and not 0.05.
    animator->SetFloat(Hash("Mix"), 0.75f);
    animator->Evaluate(0.1f);
    EXPECT_NEAR(Quaternion::Angle(arm->transform()->localRotation(), Quaternion::Euler(0, 20, 0)), 0.0f, 1.0f);  // normalised blend, not slerp
}

TEST_F(PoseTest, QuaternionCurvesAndScaleCurvesApply) {
    const glm::quat turn = Quaternion::Euler(0, 90, 0);
    auto clip = AnimationClip::Create("Turn");
    clip->SetLength(1.0f);
    clip->SetCurve("Leg", AnimatedProperty::RotationX, AnimationCurve::Constant(turn.x));
    clip->SetCurve("Leg", AnimatedProperty::RotationY, AnimationCurve::Constant(turn.y));
    clip->SetCurve("Leg", AnimatedProperty::RotationZ, AnimationCurve::Constant(turn.z));
    clip->SetCurve("Leg", AnimatedProperty::RotationW, AnimationCurve::Constant(turn.w));
    // One call fills three axes: starting from ScaleX, the curves go to X, Y and Z in that order.
    clip->SetCurves("Leg", AnimatedProperty::ScaleX, AnimationCurve::Constant(2.0f), AnimationCurve::Constant(1.0f),
                    AnimationCurve::Constant(0.5f));
    // Mixing rotation kinds on one transform is refused.
    clip->SetCurve("Leg", AnimatedProperty::EulerX, AnimationCurve::Constant(10.0f));
    // The refusal is logged by SetCurve itself, before the clip is played. The rotation check
    // below then shows that the four quaternion curves are still in force.
    EXPECT_TRUE(Debug::Contains("cannot mix Euler and quaternion", LogLevel::Error));
    Play(clip);
    animator->Evaluate(0.1f);
    EXPECT_NEAR(Quaternion::Angle(leg->transform()->localRotation(), turn), 0.0f, 0.05f);
    EXPECT_EQ(leg->transform()->localScale(), glm::vec3(2.0f, 1.0f, 0.5f));
}

TEST_F(PoseTest, PathThatLeadsNowhereIsReportedOnceAndSkipped) {
    auto clip = Clip("Stray", 1.0f, true, 1.0f);
    clip->SetCurve("Arm/Finger", AnimatedProperty::PositionX, AnimationCurve::Constant(1.0f));
    Play(clip);
    // Three steps are needed to prove "once": a warning repeated at each Evaluate would be counted
    // three times.
    for (int i = 0; i < 3; ++i) animator->Evaluate(0.1f);
    EXPECT_EQ(Debug::Count(LogLevel::Warning), 1);
    EXPECT_TRUE(Debug::Contains("'Arm/Finger', which is not below it", LogLevel::Warning));
    // The helper clip's own curve, which holds the arm at x = 1, still applies although another
    // curve in the same clip has no target.
    EXPECT_FLOAT_EQ(arm->transform()->localPosition().x, 1.0f);
}

TEST_F(PoseTest, NewControllerPutsTheOldPoseBackAtRest) {
    arm->transform()->SetLocalPosition({0.25f, 0.0f, 0.0f});
    Play(Clip("Away", 1.0f, true, 7.0f));
    animator->Evaluate(0.1f);
    EXPECT_FLOAT_EQ(arm->transform()->localPosition().x, 7.0f);
    // Removing the controller restores the resting x at once, without waiting for the next
    // Evaluate.
    animator->SetController(nullptr);
    EXPECT_FLOAT_EQ(arm->transform()->localPosition().x, 0.25f);
    animator->Evaluate(0.1f);  // no controller: nothing moves, nothing breaks
    EXPECT_FLOAT_EQ(arm->transform()->localPosition().x, 0.25f);
}

TEST_F(PoseTest, CurveInterpolatesSmoothlyAndHoldsOutsideItsKeys) {
    // A key is time, value, incoming and outgoing tangent. Slope 1 at both ends makes a straight
    // line, so 0.5 maps to 0.5; flat tangents would give 0.3125 there.
    const AnimationCurve line({{0.0f, 0.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 1.0f, 1.0f}});
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 0.5f);
    // Outside the keys the end values are held. Extending the line instead would give -1 here and
    // 3 below.
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 2.0f);
    // A looping smooth curve leaves its seam at the slope it arrives with.
    const AnimationCurve wave = AnimationCurve::Smooth({{0.0f, 0.0f}, {0.25f, 1.0f}, {0.5f, 0.0f}, {0.75f, -1.0f}, {1.0f, 0.0f}}, true);
    EXPECT_FLOAT_EQ(wave.keys().front().outTangent, wave.keys().back().inTangent);
    // Equal tangents alone could both be zero. The positive slope shows that the wave really rises
    // through the seam.
    EXPECT_GT(wave.keys().front().outTangent, 0.0f);
    EXPECT_FLOAT_EQ(wave.Evaluate(0.25f), 1.0f);
    EXPECT_GT(wave.Evaluate(0.1f), 0.0f);
    EXPECT_LT(wave.Evaluate(0.6f), 0.0f);
}

}  // namespace
