#include <memory>

#include "CameraTestSupport.h"
#include "Support/CameraClearance.h"
#include "engine/camera/Damper.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"

namespace camera_test {
namespace {

using engine::LayerMask;
using engine::Quaternion;

constexpr engine::LensSettings kLens{60.0f, 0.1f, 500.0f};
const glm::vec3 kTargetPosition{0.0f, 1.5f, 0.0f};
// The default rig seen from a level target facing north.
const glm::vec3 kRigOffset{0.5f, 0.0f, -2.0f};

// A follow camera with the default rig, undamped, kept out of colliders on
// every layer, around a target facing north; physics for the casts.
class FollowCollisionTest : public CameraTest {
protected:
    FollowCollisionTest() { eng.AddModule(std::make_shared<engine::PhysicsModule>()); }

    void SetUp() override {
        CameraTest::SetUp();
        target = Target("Target", kTargetPosition);
        vcam = GameObject::Create("Follow Camera")->AddComponent<VirtualCamera>();
        vcam->SetFollow(target->transform());
        vcam->SetLens(kLens);
        rig().damping = glm::vec3(0.0f);
        rig().collisionLayers = LayerMask::Everything;
    }

    engine::ThirdPersonFollowSettings& rig() { return vcam->thirdPersonFollow(); }

    GameObject* Box(const std::string& name, const glm::vec3& centre, const glm::vec3& size) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(centre);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }
    // A wall across the way behind the target, its face 1.5 behind it.
    GameObject* WallBehind() { return Box("Wall", {0.0f, 1.5f, -2.0f}, {10.0f, 10.0f, 1.0f}); }

    float Distance() const { return glm::length(CameraPosition() - kTargetPosition); }
    std::string Fault() const {
        return ViewFault(CameraPosition(), kTargetPosition, NearPlaneReach(kLens), LayerMask::Everything);
    }

    GameObject* target = nullptr;
    VirtualCamera* vcam = nullptr;
};

TEST_F(FollowCollisionTest, BackedAgainstAWallTheTargetIsSeenWithNoWallBetween) {
    WallBehind();
    Frame();
    EXPECT_EQ(Fault(), "");
    // Pulled in toward the target along the line to where the rig puts it,
    // no further than the sphere needs.
    ExpectNear(glm::normalize(CameraPosition() - kTargetPosition), glm::normalize(kRigOffset), 1e-4f, "on the line");
    EXPECT_NEAR(CameraPosition().z, -1.5f + rig().cameraRadius, 5e-3f) << "touching the wall";
    EXPECT_GT(glm::dot(camera->transform()->forward(), kTargetPosition - CameraPosition()), 0.0f) << "faces the target";
}

TEST_F(FollowCollisionTest, OnlySolidCollidersOnTheNamedLayersPullIn) {
    struct Case {
        const char* what;
        bool trigger;
        int wallLayer;
        int collisionLayers;
        bool pulledIn;
    };
    const int notEight = ~(1 << 8);
    const Case cases[] = {
        {"a wall on a named layer", false, 0, notEight, true},
        {"a trigger volume", true, 0, notEight, false},
        {"a wall on a layer left out", false, 8, notEight, false},
        {"no layers named, as by default", false, 0, LayerMask::Nothing, false},
    };
    EXPECT_EQ(engine::ThirdPersonFollowSettings().collisionLayers, LayerMask::Nothing) << "off by default";
    for (const Case& c : cases) {
        GameObject* wall = WallBehind();
        wall->SetLayer(c.wallLayer);
        wall->GetComponent<engine::BoxCollider>()->SetIsTrigger(c.trigger);
        rig().collisionLayers = c.collisionLayers;
        vcam->ResetDamping();  // no easing out of the case before
        Frame();
        const glm::vec3 expected = c.pulledIn ? CameraPosition() : kTargetPosition + kRigOffset;
        ExpectNear(CameraPosition(), expected, 1e-4f, c.what);
        EXPECT_EQ(Distance() < glm::length(kRigOffset) - 0.1f, c.pulledIn) << c.what;
        engine::DestroyImmediate(wall);
    }
}

TEST_F(FollowCollisionTest, EasesBackOutWhenTheWayClearsAndPullsInAtOnce) {
    GameObject* wall = WallBehind();
    const float dt = 0.05f;
    Frame(dt);
    const float pulledIn = Distance();
    const float full = glm::length(kRigOffset);
    ASSERT_LT(pulledIn, full - 0.3f);

    auto* box = wall->GetComponent<engine::BoxCollider>();
    box->SetEnabled(false);
    Frame(dt);
    const float fraction = engine::Damper::Fraction(rig().collisionEaseOutTime, dt);
    EXPECT_NEAR(Distance(), pulledIn + (full - pulledIn) * fraction, 1e-3f) << "the first step out";
    const int easeFrames = static_cast<int>(rig().collisionEaseOutTime / dt + 0.5f);
    for (int i = 1; i < easeFrames; ++i) Frame(dt);
    EXPECT_NEAR(full - Distance(), 0.01f * (full - pulledIn), 1e-3f) << "1% left after the ease-out time";

    box->SetEnabled(true);
    Frame(dt);
    EXPECT_NEAR(Distance(), pulledIn, 1e-3f) << "back in within one frame";
    EXPECT_EQ(Fault(), "");
}

TEST_F(FollowCollisionTest, CameraShownAgainIsNotHeldInByAWallThatHasGone) {
    brain->SetDefaultBlend({engine::CameraBlendStyle::Cut, 0.0f});
    GameObject* wall = WallBehind();
    VirtualCamera* other = FixedCamera("Other", 0, {0, 10, 0});
    Frame();
    other->SetPriority(50);
    Frame();
    engine::DestroyImmediate(wall);
    other->SetPriority(0);
    Frame();
    ExpectNear(CameraPosition(), kTargetPosition + kRigOffset, 1e-4f, "where the rig puts it, at once");
}

TEST_F(FollowCollisionTest, ANegativeRadiusIsReportedAndLeavesTheCameraOnItsRig) {
    WallBehind();
    rig().cameraRadius = -1.0f;
    Frame();
    EXPECT_TRUE(engine::Debug::Contains("SphereCast: the centre and radius must be finite", engine::LogLevel::Error));
    ExpectNear(CameraPosition(), kTargetPosition + kRigOffset, 1e-4f, "not pulled in");
}

// Blends between the follow camera and one standing beyond the wall behind
// the target, whose straight way crosses the wall: toward the follow camera
// every blended frame keeps out of the wall as the follow camera does;
// toward the other camera, or with collision off, the blend keeps its
// straight way.
TEST_F(FollowCollisionTest, BlendsTowardTheFollowCameraKeepOutOfTheLevel) {
    struct Case {
        const char* what;
        bool towardFollow;
        int collisionLayers;
    };
    const Case cases[] = {
        {"toward the follow camera", true, LayerMask::Everything},
        {"toward the follow camera, collision off", true, LayerMask::Nothing},
        {"away from the follow camera", false, LayerMask::Everything},
    };
    const glm::vec3 beyond{0.0f, 1.5f, -6.0f};
    const float dt = 1.0f / 60.0f;
    WallBehind();
    for (const Case& c : cases) {
        rig().collisionLayers = c.collisionLayers;
        VirtualCamera* other = FixedCamera("Beyond The Wall", c.towardFollow ? 50 : 0, beyond);
        Frame(dt);
        const glm::vec3 from = CameraPosition();
        other->SetPriority(c.towardFollow ? 0 : 50);
        int blended = 0;
        for (int frame = 0; frame < 40; ++frame) {
            Frame(dt);
            if (!brain->IsBlending()) continue;
            ++blended;
            const float weight = brain->defaultBlend().Weight(static_cast<float>(frame) * dt);
            const glm::vec3 to = c.towardFollow ? vcam->transform()->position() : beyond;
            const glm::vec3 straight = glm::mix(from, to, weight);
            if (c.towardFollow && c.collisionLayers != LayerMask::Nothing) {
                EXPECT_EQ(Fault(), "") << c.what << ", frame " << frame;
                EXPECT_LE(glm::length(CameraPosition() - kTargetPosition), glm::length(straight - kTargetPosition) + 1e-4f)
                    << c.what << ": only ever pulled in toward the target";
            } else {
                ExpectNear(CameraPosition(), straight, 1e-4f, std::string(c.what) + ", frame " + std::to_string(frame));
            }
        }
        EXPECT_GT(blended, 20) << c.what;
        engine::DestroyImmediate(other->gameObject());
        Frame(dt);
    }
}

// A 4 x 3 x 4 room, the target standing off its middle near a corner,
// turned every way it can be: never does the view cut into a wall, the
// floor or the ceiling, nor lose the target behind one.
TEST_F(FollowCollisionTest, TurningInASmallRoomNeverShowsTheInsideOfAWall) {
    const float half = 2.0f, height = 3.0f, thickness = 1.0f;
    Box("Floor", {0.0f, -0.5f, 0.0f}, {6.0f, thickness, 6.0f});
    Box("Ceiling", {0.0f, height + 0.5f, 0.0f}, {6.0f, thickness, 6.0f});
    Box("North", {0.0f, 1.5f, half + 0.5f}, {6.0f, 5.0f, thickness});
    Box("South", {0.0f, 1.5f, -half - 0.5f}, {6.0f, 5.0f, thickness});
    Box("East", {half + 0.5f, 1.5f, 0.0f}, {thickness, 5.0f, 6.0f});
    Box("West", {-half - 0.5f, 1.5f, 0.0f}, {thickness, 5.0f, 6.0f});
    const glm::vec3 spot{1.2f, 1.5f, -1.2f};
    target->transform()->SetPosition(spot);
    for (float pitch : {-30.0f, 0.0f, 40.0f, 70.0f}) {
        for (float yaw = 0.0f; yaw < 360.0f; yaw += 30.0f) {
            target->transform()->SetRotation(Quaternion::Euler(pitch, yaw, 0.0f));
            Frame();
            EXPECT_EQ(ViewFault(CameraPosition(), spot, NearPlaneReach(kLens), LayerMask::Everything), "")
                << "pitch " << pitch << ", yaw " << yaw;
        }
    }
}

}  // namespace
}  // namespace camera_test
