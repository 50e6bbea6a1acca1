/*
 * Checks which virtual camera the brain shows and how the main camera gets there. Tests create
 * virtual cameras with priorities, advance the engine with Frame, then read the active camera and
 * the main camera's transform or lens. Changes to priority or activity take effect at the next
 * Frame, and a blend shows its starting point on the frame of the switch, so a blend test needs
 * one frame more than its time suggests. Two tests at the end build their own engine to check
 * warnings about setup.
 */
#include "CameraTestSupport.h"
#include "Support/LogCapture.h"
#include "engine/render/RenderSystem.h"

namespace camera_test {
namespace {

using engine::CameraBlendDefinition;
using engine::CameraBlendStyle;

// The two spots differ on every axis, so a blend that leaves out a component is noticed.
const glm::vec3 kNormalSpot{0.0f, 2.0f, -4.0f};
const glm::vec3 kSlideSpot{10.0f, 0.0f, 0.0f};

TEST_F(CameraTest, HighestPriorityCameraIsShownAndPriorityChangesSwitchIt) {
    // A cut puts the camera at its new place within one frame, so positions can be checked at
    // once.
    brain->SetDefaultBlend({CameraBlendStyle::Cut, 0.0f});
    VirtualCamera* normal = FixedCamera("Normal", 20, kNormalSpot);
    VirtualCamera* slide = FixedCamera("Slide", 5, kSlideSpot);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), normal);
    ExpectNear(CameraPosition(), kNormalSpot, 1e-5f, "normal camera");

    // A ride: the slide camera goes above the normal one.
    normal->SetPriority(5);
    slide->SetPriority(30);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), slide);
    ExpectNear(CameraPosition(), kSlideSpot, 1e-5f, "slide camera");

    // The ride ends.
    normal->SetPriority(20);
    slide->SetPriority(5);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), normal);

    // Raising one to 30 over the other's 20 is enough.
    slide->SetPriority(30);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), slide);
}

TEST_F(CameraTest, TiesGoToTheCameraMadeLiveLast) {
    brain->SetDefaultBlend({CameraBlendStyle::Cut, 0.0f});
    VirtualCamera* first = FixedCamera("First", 10, {1, 0, 0});
    VirtualCamera* second = FixedCamera("Second", 10, {2, 0, 0});
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), second);
    // Switching the object off and on makes this camera live again, now later than the second, so
    // it wins the tie.
    first->gameObject()->SetActive(false);
    first->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), first);
    first->SetEnabled(false);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), second) << "a disabled camera is not live";
}

TEST_F(CameraTest, BlendEasesInAndOutOverItsTime) {
    VirtualCamera* normal = FixedCamera("Normal", 20, kNormalSpot);
    VirtualCamera* slide = FixedCamera("Slide", 5, kSlideSpot);
    // An eighth of a second is exact in binary, so four steps add up to 0.5 without rounding. The
    // blend is the brain's default, as the test sets none.
    const float dt = 0.125f;
    Frame(dt);
    EXPECT_FALSE(brain->IsBlending()) << "the first camera is cut to";
    ExpectNear(CameraPosition(), kNormalSpot, 1e-5f, "first camera");

    slide->SetPriority(30);
    // At a quarter, 3/16 - 2/64 = 0.15625, which puts the camera at (1.5625, 1.6875, -3.375).
    const float easeWeights[] = {0.0f, 0.15625f, 0.5f, 0.84375f};  // 3t² − 2t³ at t = 0, ¼, ½, ¾
    for (float weight : easeWeights) {
        Frame(dt);
        SCOPED_TRACE(weight);
        EXPECT_TRUE(brain->IsBlending());
        // The new camera counts as active from the first blended frame, although the picture is
        // still at the old spot.
        EXPECT_EQ(brain->ActiveVirtualCamera(), slide);
        ExpectNear(CameraPosition(), glm::mix(kNormalSpot, kSlideSpot, weight), 1e-4f, "blended position");
    }
    Frame(dt);
    EXPECT_FALSE(brain->IsBlending()) << "0.5 s after the switch";
    ExpectNear(CameraPosition(), kSlideSpot, 1e-5f, "arrived");
    (void)normal;
}

TEST_F(CameraTest, BlendStylesAndTimeAreSettings) {
    FixedCamera("Normal", 20, kNormalSpot);
    VirtualCamera* slide = FixedCamera("Slide", 5, kSlideSpot);
    brain->SetDefaultBlend({CameraBlendStyle::Linear, 1.0f});
    Frame(0.25f);
    slide->SetPriority(30);
    Frame(0.25f);
    // The frame before showed weight 0, so this one is 0.25 s into a one-second blend: (2.5, 1.5,
    // -3).
    Frame(0.25f);
    ExpectNear(CameraPosition(), glm::mix(kNormalSpot, kSlideSpot, 0.25f), 1e-4f, "linear, a quarter in");

    // The time of 1.0 has no effect on a cut. The linear blend is still running here, and the
    // switch must end it.
    brain->SetDefaultBlend({CameraBlendStyle::Cut, 1.0f});
    slide->SetPriority(0);
    Frame(0.25f);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(CameraPosition(), kNormalSpot, 1e-5f, "cut");
}

TEST_F(CameraTest, InterruptedBlendStartsFromWhatWasShown) {
    brain->SetDefaultBlend({CameraBlendStyle::Linear, 1.0f});
    VirtualCamera* normal = FixedCamera("Normal", 20, kNormalSpot);
    VirtualCamera* slide = FixedCamera("Slide", 5, kSlideSpot);
    Frame(0.5f);
    slide->SetPriority(30);
    Frame(0.25f);
    Frame(0.25f);
    const glm::vec3 quarterWay = glm::mix(kNormalSpot, kSlideSpot, 0.25f);
    // The blend is stopped at (2.5, 1.5, -3), a place where neither camera stands, so a jump to
    // either one would show.
    ExpectNear(CameraPosition(), quarterWay, 1e-4f, "a quarter in");
    slide->SetPriority(5);
    Frame(0.25f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), normal);
    ExpectNear(CameraPosition(), quarterWay, 1e-4f, "no jump when the blend turns back");
    // Two frames: the engine caps one frame's delta at a third of a second.
    Frame(0.25f);
    Frame(0.25f);
    // Half a second into the way back, counted from the interrupted place and not from the slide
    // spot: (1.25, 1.75, -3.5).
    ExpectNear(CameraPosition(), glm::mix(quarterWay, kNormalSpot, 0.5f), 1e-4f, "on the way back");
}

TEST_F(CameraTest, LensIsGivenToTheCameraAndBlended) {
    VirtualCamera* wide = FixedCamera("Wide", 20, kNormalSpot);
    VirtualCamera* narrow = FixedCamera("Narrow", 5, kSlideSpot);
    wide->SetLens({80.0f, 0.1f, 500.0f});
    narrow->SetLens({40.0f, 0.1f, 500.0f});
    brain->SetDefaultBlend({CameraBlendStyle::Linear, 1.0f});
    Frame(0.5f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 80.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.1f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 500.0f);
    narrow->SetPriority(30);
    Frame(0.25f);
    Frame(0.25f);
    // The three frames after the switch stand at 0, 0.25 and 0.5 s, and halfway between 80 and 40
    // is 60.
    Frame(0.25f);
    EXPECT_NEAR(camera->fieldOfView(), 60.0f, 1e-3f) << "half way, frames under the engine's delta cap";

    // Field of view 0 and a near plane of 1 behind a far plane of 0.5 are both invalid. A refused
    // lens leaves the earlier one in place.
    narrow->SetLens({0.0f, 1.0f, 0.5f});
    EXPECT_TRUE(engine::Debug::Contains("lens refused", engine::LogLevel::Error));
    EXPECT_FLOAT_EQ(narrow->lens().fieldOfView, 40.0f);
}

TEST_F(CameraTest, LosingTheShownCameraFallsBackOrHolds) {
    brain->SetDefaultBlend({CameraBlendStyle::Cut, 0.0f});
    VirtualCamera* normal = FixedCamera("Normal", 20, kNormalSpot);
    VirtualCamera* slide = FixedCamera("Slide", 30, kSlideSpot);
    Frame();
    ASSERT_EQ(brain->ActiveVirtualCamera(), slide);
    // The slide pointer must not be used after this line, as its object is gone.
    engine::DestroyImmediate(slide->gameObject());
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), normal);
    // No live camera is left now: the active camera becomes null, and the main camera keeps its
    // last position.
    normal->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    ExpectNear(CameraPosition(), kNormalSpot, 1e-5f, "the camera stays where it was");
}

// Turns the follow target in LateUpdate, as the player's camera step does.
class LateTurner : public engine::Behaviour<LateTurner> {
public:
    // Must be set before the first frame, since LateUpdate uses it without a check.
    engine::Transform* target = nullptr;
    float yaw = 0.0f;
    void LateUpdate() override {
        yaw += 10.0f;
        target->SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    }
};

TEST_F(CameraTest, BrainRunsAfterEveryLateUpdateOfTheFrame) {
    GameObject* target = Target("CameraFollowTarget", {0, 1, 0});
    auto* vcam = GameObject::Create("Follow")->AddComponent<VirtualCamera>();
    vcam->SetFollow(target->transform());
    // Being created after the brain's object, it would also run after the brain if creation order
    // decided. The camera would then lag a whole yaw step of 10 behind, far over the tolerance.
    auto* turner = GameObject::Create("Player")->AddComponent<LateTurner>();  // after the brain's object
    turner->target = target->transform();
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_LT(engine::Quaternion::Angle(camera->transform()->rotation(), target->transform()->rotation()), 1e-3f)
            << "frame " << i;
    }
}

TEST(VirtualCameraSystemOrder, WarnsWhenAddedAfterTheRenderSystem) {
    // Declared before the engine and so destroyed after it, which lets it cover the engine's whole
    // life. CameraTest isn't used because its SetUp already starts the camera system.
    const LogCapture capturedLog;
    engine::Engine eng;
    engine::WindowSettings headless;
    headless.headless = true;
    engine::RenderSystem::Init(headless);
    // The order of these two Init calls is what the test is about: the warning is expected when
    // the render system comes first.
    engine::VirtualCameraSystem::Init();
    EXPECT_TRUE(engine::Debug::Contains("a frame late", engine::LogLevel::Warning));
}

TEST(CameraBrainWithoutSystem, WarnsThatTheCameraWillNotMove) {
    const LogCapture capturedLog;
    engine::Engine eng;
    // The warning is expected as soon as the component is added; no frame is run.
    GameObject::Create("Main Camera")->AddComponent<CameraBrain>();
    EXPECT_TRUE(engine::Debug::Contains("no VirtualCameraSystem is running", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace camera_test
