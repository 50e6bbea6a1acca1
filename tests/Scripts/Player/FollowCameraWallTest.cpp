#include "PlayerTestSupport.h"
#include "Support/CameraClearance.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/CameraProximityFade.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace player_test {
namespace {

// A wall across the way south of the player, its face 2.5 behind it: the
// follow camera, 4 back, would stand inside it. The render system runs
// headless, for the figure's fade.
class FollowCameraWallTest : public PlayerTest {
protected:
    static constexpr float kWallFace = -2.5f;

    FollowCameraWallTest() {
        engine::WindowSettings headless;
        headless.headless = true;
        engine::RenderSystem::Init(headless);
    }

    void SetUp() override {
        PlayerTest::SetUp();
        GameObject* wall = Floor({0.0f, 2.0f, kWallFace - 0.5f}, {20.0f, 4.0f, 1.0f});
        wall->SetName("Wall");
        fade = player->GetComponent<engine::CameraProximityFade>();
        ASSERT_NE(fade, nullptr);
    }

    std::vector<engine::MeshRenderer*> FigureParts() const {
        return player->GetComponentsInChildren<engine::MeshRenderer>();
    }
    // How far the camera stands from the box of the nearest part of the
    // figure, 0 inside one.
    float EyeToFigure() const {
        float nearest = 1e9f;
        for (const engine::MeshRenderer* part : FigureParts()) {
            const engine::Bounds box = part->bounds();
            nearest = std::min(nearest, glm::distance(Eye(), glm::clamp(Eye(), box.min(), box.max())));
        }
        return nearest;
    }
    // Whether any part of the figure is drawn at all.
    bool FigureDrawn() const {
        for (const engine::MeshRenderer* part : FigureParts())
            if (part->sharedMaterial()->visibility() > 0.0f) return true;
        return false;
    }

    glm::vec3 Eye() const { return mainCamera->transform()->position(); }
    glm::vec3 Root() const { return access->playerCameraRoot()->position(); }
    std::string Fault() const {
        return ViewFault(Eye(), Root(), NearPlaneReach(access->normalVCam()->lens()),
                         PlayerTemplate::kCameraObstacleLayers);
    }

    engine::CameraProximityFade* fade = nullptr;
};

TEST_F(FollowCameraWallTest, WalkingBackIntoAWallKeepsThePlayerInViewAndWalkingAwayEasesTheCameraOut) {
    inputs->move = {0.0f, -1.0f};  // toward the camera
    float nearest = 10.0f;
    for (int frame = 0; frame < 64; ++frame) {
        Frame();
        ASSERT_EQ(Fault(), "") << "frame " << frame;
        nearest = std::min(nearest, glm::length(Eye() - Root()));
    }
    EXPECT_NEAR(Position().z, kWallFace + capsule->radius(), 0.1f) << "stopped by the wall";
    EXPECT_LT(nearest, 0.5f) << "the camera came in between the player and the wall";

    inputs->move = {0.0f, 1.0f};
    float previous = glm::length(Eye() - Root());
    bool eased = false;
    for (int frame = 0; frame < 96; ++frame) {
        Frame();
        ASSERT_EQ(Fault(), "") << "frame " << frame << " out";
        const float distance = glm::length(Eye() - Root());
        eased = eased || (distance > previous + 1e-3f && distance < 3.5f);
        previous = distance;
    }
    EXPECT_TRUE(eased) << "stepped out over frames";
    const float fullDistance = glm::length(glm::vec3(0.6f, 0.3f, -4.0f));
    EXPECT_NEAR(previous, fullDistance, 0.2f) << "back on its rig, give or take the damping of the walk";
}

// Backed onto the wall and turned to face away from it, the player stands
// with its back flat on it: the camera is pulled in to inside the figure.
// On no frame is any of the figure drawn while the camera is inside a part
// of it or within the fade's hidden distance of one; walking away brings
// it back whole, never faster than the fade time allows.
TEST_F(FollowCameraWallTest, BackFlatOnTheWallTheFigureIsHiddenAndWalkingAwayBringsItBack) {
    int inside = 0;
    const auto watch = [&](const std::string& when) {
        const float distance = EyeToFigure();
        inside += distance == 0.0f;
        if (distance <= fade->hiddenDistance()) {
            EXPECT_FALSE(FigureDrawn()) << when << ", " << distance << " off";
        }
    };
    inputs->move = {0.0f, -1.0f};
    for (int frame = 0; frame < 64; ++frame) {
        Frame();
        watch("backing, frame " + std::to_string(frame));
    }
    inputs->move = glm::vec2(0.0f);
    player->transform()->SetRotation(engine::Quaternion::Identity());  // facing north, away from the wall
    for (int frame = 0; frame < 16; ++frame) {
        Frame();
        watch("back on the wall, frame " + std::to_string(frame));
    }
    EXPECT_GT(inside, 0) << "the camera came inside the figure";
    EXPECT_LT(glm::length(Eye() - Root()), 0.2f);
    EXPECT_FLOAT_EQ(fade->visibility(), 0.0f);

    inputs->move = {0.0f, 1.0f};
    const float mostPerFrame = kFrame / fade->fadeTime() + 1e-4f;
    float previous = fade->visibility();
    for (int frame = 0; frame < 64; ++frame) {
        Frame();
        watch("walking away, frame " + std::to_string(frame));
        if (fade->visibility() > 0.0f) {
            EXPECT_LE(std::fabs(fade->visibility() - previous), mostPerFrame) << "frame " << frame;
        }
        previous = fade->visibility();
    }
    EXPECT_FLOAT_EQ(fade->visibility(), 1.0f);
    for (const engine::MeshRenderer* part : FigureParts()) EXPECT_FLOAT_EQ(part->sharedMaterial()->visibility(), 1.0f);
}

TEST_F(FollowCameraWallTest, LookingUpFromTheFloorKeepsTheCameraAboveIt) {
    inputs->look = {0.0f, -400.0f};  // to the bottom clamp at once
    Frame();
    inputs->look = glm::vec2(0.0f);
    Frames(4);
    ASSERT_NEAR(access->cameraPitch(), controller->BottomClamp, 1e-3f);
    EXPECT_EQ(Fault(), "");
    EXPECT_GT(Eye().y, NearPlaneReach(access->normalVCam()->lens()));
}

// The ride camera is not pulled in: it shows the slide as it was shaped,
// even with a wall where it rides.
TEST_F(FollowCameraWallTest, TheSlideCameraKeepsItsRideView) {
    brain->SetDefaultBlend({engine::CameraBlendStyle::Cut, 0.0f});
    GameObject* slide = SliderBuilder::CreateSlider(StraightSlide(40, {0.0f, 0.5f, 0.0f}), nullptr);
    slide->GetComponent<engine::MeshCollider>()->SetEnabled(false);
    Frames(2);
    controller->StartSlide(slide->GetComponent<Slider>());
    Frames(3);
    ASSERT_EQ(brain->ActiveVirtualCamera(), access->slideVCam());
    const glm::vec3 rideView = Position() + player->transform()->rotation() * glm::vec3(0.0f, 1.8f, -3.2f);
    EXPECT_LT(glm::length(Eye() - rideView), 1e-3f);
    EXPECT_LT(Eye().z, kWallFace) << "behind the wall's face, as placed";
    EXPECT_FLOAT_EQ(fade->visibility(), 1.0f) << "the rider is drawn whole";
}

}  // namespace
}  // namespace player_test
