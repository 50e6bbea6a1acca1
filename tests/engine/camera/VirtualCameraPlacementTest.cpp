/*
 * Checks where a virtual camera puts the rendered camera: behind a followed target on the
 * third-person rig, at an offset under hard lock, or turned toward a look-at target by the
 * composer. The placement tests build targets and virtual cameras, call Frame so that the brain
 * carries the active one's pose to the camera, then read that camera. Expected poses are worked
 * vectors, and eased ones rest on the rule that 1% of the gap is left once the damping time has
 * passed. The last test runs no frame and only looks at what an instantiated rig follows.
 */
#include "CameraTestSupport.h"
#include "engine/camera/Damper.h"

namespace camera_test {
namespace {

using engine::CameraAim;
using engine::CameraBody;
using engine::Quaternion;

class PlacementTest : public CameraTest {
protected:
    // A shown follow camera with the default rig and no damping.
    VirtualCamera* FollowCamera(GameObject* target) {
        auto* vcam = GameObject::Create("Follow Camera")->AddComponent<VirtualCamera>();
        vcam->SetFollow(target->transform());
        // With zero damping a single Frame reaches the rig position, so tests can compare exact
        // places; those about easing set their own damping afterwards.
        vcam->thirdPersonFollow().damping = glm::vec3(0.0f);
        return vcam;
    }
};

TEST_F(PlacementTest, ThirdPersonRigStandsBehindAndAboveTheShoulder) {
    // Rig: shoulder (0.5, -0.4, 0), arm 0.4, distance 2.
    struct Case {
        const char* what;
        glm::vec3 pitchYawRoll;
        glm::vec3 expectedOffset;
    };
    // The shoulder turns with yaw only, while the arm and the distance also turn with pitch.
    // Looking straight down, the 2 units back become 2 up, giving -0.4 + 2 = 1.6, and the 0.4 arm
    // tips over to 0.4 ahead.
    const Case cases[] = {
        {"level, facing north", {0, 0, 0}, {0.5f, 0.0f, -2.0f}},
        {"level, facing east", {0, 90, 0}, {-2.0f, 0.0f, -0.5f}},
        {"looking straight down: over the top", {90, 0, 0}, {0.5f, 1.6f, 0.4f}},
    };
    const glm::vec3 targetPosition{1, 2, 3};
    GameObject* target = Target("Target", targetPosition);
    FollowCamera(target);
    for (const Case& c : cases) {
        target->transform()->SetRotation(Quaternion::Euler(c.pitchYawRoll));
        Frame();
        ExpectNear(CameraPosition(), targetPosition + c.expectedOffset, 1e-4f, c.what);
        EXPECT_LT(Quaternion::Angle(camera->transform()->rotation(), target->transform()->rotation()), 1e-3f)
            << c.what << ": aims as the target is turned";
    }
}

TEST_F(PlacementTest, DampingClosesTheGapAlongEachOfTheTargetsAxes) {
    GameObject* target = Target("Target", {0, 0, 0});
    VirtualCamera* vcam = FollowCamera(target);
    vcam->thirdPersonFollow().damping = glm::vec3(0.0f, 0.0f, 0.3f);
    Frame(0.05f);
    const glm::vec3 start = CameraPosition();

    target->transform()->SetPosition({1, 0, 1});  // one to the side, one ahead
    Frame(0.05f);
    const float firstFraction = engine::Damper::Fraction(0.3f, 0.05f);
    ExpectNear(CameraPosition() - start, {1.0f, 0.0f, firstFraction}, 1e-4f, "side at once, ahead eased");
    // One eased frame has already run, so five more make 6 * 0.05 = 0.3 s, exactly the damping
    // time on the forward axis.
    for (int i = 0; i < 5; ++i) Frame(0.05f);
    EXPECT_NEAR(start.z + 1.0f - CameraPosition().z, 0.01f, 1e-4f) << "1% left after the damping time";
}

TEST_F(PlacementTest, CameraShownAgainStartsWithoutDamping) {
    brain->SetDefaultBlend({engine::CameraBlendStyle::Cut, 0.0f});
    GameObject* target = Target("Target", {0, 0, 0});
    VirtualCamera* vcam = FollowCamera(target);
    // Damping this slow could not cover the 20 unit move below in one frame, so arriving exactly
    // shows that the camera did not ease from its old place.
    vcam->thirdPersonFollow().damping = glm::vec3(1.0f);
    VirtualCamera* other = FixedCamera("Other", 0, {0, 10, 0});
    Frame();
    ASSERT_EQ(brain->ActiveVirtualCamera(), vcam);
    other->SetPriority(50);
    Frame();
    ASSERT_EQ(brain->ActiveVirtualCamera(), other);
    target->transform()->SetPosition({20, 0, 0});
    other->SetPriority(0);
    Frame();
    ExpectNear(CameraPosition(), glm::vec3(20.5f, 0.0f, -2.0f), 1e-4f, "placed on its target at once");
}

TEST_F(PlacementTest, HardLockKeepsTheOffsetInTheTargetsAxes) {
    GameObject* target = Target("SlideCameraRoot", {1, 2, 3}, Quaternion::Euler(0, 90, 0));
    auto* vcam = GameObject::Create("Slide Camera")->AddComponent<VirtualCamera>();
    vcam->SetFollow(target->transform());
    vcam->SetBody(CameraBody::HardLockToTarget);
    vcam->SetHardLockOffset({0, 1, -2});
    Frame();
    // A quarter turn to the east takes the offset's -2 along z to -2 along x: (1 - 2, 2 + 1, 3) =
    // (-1, 3, 3).
    ExpectNear(CameraPosition(), glm::vec3(-1, 3, 3), 1e-4f, "offset turned with the target");
    target->transform()->SetPosition({5, 5, 5});
    Frame();
    ExpectNear(CameraPosition(), glm::vec3(3, 6, 5), 1e-4f, "no lag");
}

TEST_F(PlacementTest, ComposerAimsAtTheLookAtTarget) {
    GameObject* lookTarget = Target("SlideLookTarget", {10, 0, 0});
    VirtualCamera* vcam = FixedCamera("Slide Camera", 10, {0, 0, 0});
    vcam->SetAim(CameraAim::Composer);
    vcam->SetLookAt(lookTarget->transform());
    Frame();
    ExpectNear(camera->transform()->forward(), {1, 0, 0}, 1e-4f, "faces the target");

    // Damping is set only after the first aim has settled, so the quarter turn from +x to +z is
    // the whole gap that gets eased.
    vcam->SetAimDamping(0.5f);
    lookTarget->transform()->SetPosition({0, 0, 10});
    const glm::quat wanted = Quaternion::LookRotation({0, 0, 1});
    const float before = Quaternion::Angle(camera->transform()->rotation(), wanted);
    Frame(0.1f);
    const float after = Quaternion::Angle(camera->transform()->rotation(), wanted);
    EXPECT_GT(after, 0.0f);
    EXPECT_LT(after, before);
    // Five frames of 0.1 s in all make up the 0.5 s damping time, leaving a hundredth of the
    // starting angle.
    for (int i = 0; i < 4; ++i) Frame(0.1f);
    EXPECT_NEAR(Quaternion::Angle(camera->transform()->rotation(), wanted), before * 0.01f, 0.05f);

    vcam->SetLookAt(nullptr);
    const glm::quat held = camera->transform()->rotation();
    Frame();
    EXPECT_LT(Quaternion::Angle(camera->transform()->rotation(), held), 1e-3f) << "no target: keeps its rotation";
}

TEST_F(PlacementTest, CopiesFollowTheirOwnTargets) {
    GameObject* rig = GameObject::CreateTemplate("Rig");
    GameObject* targetInRig = GameObject::CreateTemplate("Target");
    targetInRig->transform()->SetParent(rig->transform());
    auto* vcam = rig->AddComponent<VirtualCamera>();
    // The followed target lies inside the template's own hierarchy, so instantiating has to
    // redirect the reference to the copied child; otherwise every copy would follow the template's
    // target.
    vcam->SetFollow(targetInRig->transform());
    vcam->SetPriority(42);

    GameObject* copy = engine::Instantiate(rig, glm::vec3(5, 0, 0), glm::quat(1, 0, 0, 0));
    auto* copied = copy->GetComponent<VirtualCamera>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->priority(), 42);
    EXPECT_EQ(copied->follow(), copy->transform()->Find("Target"));
}

}  // namespace
}  // namespace camera_test
