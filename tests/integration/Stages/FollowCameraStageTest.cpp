#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scenes/GameFacilities.h"
#include "Scenes/Player/PlayerTemplate.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/GameStageContext.h"
#include "Scripts/MapModel/PoolMapStageLoader.h"
#include "Scripts/Player/CharacterInputs.h"
#include "Scripts/Player/ThirdPersonController.h"
#include "Support/CameraClearance.h"
#include "Support/LogCapture.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/PlayerInput.h"
#include "engine/render/CameraProximityFade.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
// One frame of this look input turns the camera a quarter round
// (the controller's look sensitivity is 0.25).
constexpr float kQuarterTurnLook = 360.0f;
constexpr int kFramesPerHeading = 75;

// Each shipped stage in the real game scene, headless: from the start the
// player sprints toward the camera in four headings, so that the camera
// backs into whatever stands behind it, and then looks up and down. On
// every frame the main camera's near plane stays out of the level and
// nothing of it stands between the camera and the player, and nothing of
// the figure is drawn while the camera is pulled in to it.
class FollowCameraStageTest : public ::testing::TestWithParam<int> {
protected:
    FollowCameraStageTest() {
        GameFacilities::StartHeadless();
        GameStageContext::selectedStageIndex = GetParam();
        SceneRegistry::RegisterAll();
        SceneRegistry::StartIn(SceneNames::kGameScene);
    }

    static bool StageLoaded(int stageNo) {
        GameManager* gm = GameManager::Instance.get();
        return gm && gm->started() && !gm->isLoadingStage() &&
               engine::Debug::Contains("Loaded Stage: " + std::to_string(stageNo), engine::LogLevel::Info);
    }

    // Steps one frame with the given input and checks the view; counts the
    // frames on which the level stood in the rig's way.
    void Frame(const glm::vec2& move, const glm::vec2& look) {
        inputs->move = move;
        inputs->look = look;
        inputs->sprint = true;
        eng.Step(kFrame);
        ++frames;
        const glm::vec3 eye = camera->transform()->position();
        const glm::vec3 root = controller->CameraFollowTarget->transform()->position();
        const std::string fault = ViewFault(eye, root, reach, PlayerTemplate::kCameraObstacleLayers);
        if (!fault.empty() && faults++ < 3)
            ADD_FAILURE() << "stage " << GetParam() << ", frame " << frames << ": " << fault;
        // Where the rig would have put it along the same line, had nothing pulled it in.
        const glm::vec3 unpulled = root + glm::normalize(eye - root) * fullDistance;
        blocked += !ViewFault(unpulled, root, reach, PlayerTemplate::kCameraObstacleLayers).empty();
        CheckTheFigure(eye);
    }

    // Nothing of the figure is drawn while the camera is within the fade's
    // hidden distance of a part of it (inside it, or near enough for the
    // near plane to cut it open).
    void CheckTheFigure(const glm::vec3& eye) {
        float nearest = 1e9f;
        bool drawn = false;
        for (const engine::MeshRenderer* part : figure) {
            const engine::Bounds box = part->bounds();
            nearest = std::min(nearest, glm::distance(eye, glm::clamp(eye, box.min(), box.max())));
            drawn = drawn || part->sharedMaterial()->visibility() > 0.0f;
        }
        if (nearest > fade->hiddenDistance()) return;
        ++hidden;
        if (drawn && figureFaults++ < 3)
            ADD_FAILURE() << "stage " << GetParam() << ", frame " << frames << ": the figure is drawn with the camera "
                          << nearest << " from it";
    }

    engine::Engine eng;
    engine::GameObject* camera = nullptr;
    ThirdPersonController* controller = nullptr;
    CharacterInputs* inputs = nullptr;
    float reach = 0.0f;
    float fullDistance = 0.0f;
    const engine::CameraProximityFade* fade = nullptr;
    std::vector<engine::MeshRenderer*> figure;
    int frames = 0, faults = 0, blocked = 0, hidden = 0, figureFaults = 0;
    LogCapture capturedLog;
};

TEST_P(FollowCameraStageTest, BackingIntoTheLevelNeverHidesThePlayerOrOpensAWall) {
    const int stage = GetParam();
    ASSERT_TRUE(eng.RunUntil([stage] { return StageLoaded(stage); }, 200, kFrame));
    engine::GameObject* player = GameManager::Instance->generator->builder->playerObject.get();
    ASSERT_NE(player, nullptr);
    controller = player->GetComponent<ThirdPersonController>();
    inputs = player->GetComponent<CharacterInputs>();
    // Its mouse look would overwrite the look written here every frame.
    player->GetComponent<engine::PlayerInput>()->SetEnabled(false);
    camera = engine::GameObject::FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    engine::Transform* followObject = player->transform()->Find(PlayerTemplate::kFollowCamera);
    ASSERT_NE(followObject, nullptr);
    const auto* follow = followObject->gameObject()->GetComponent<engine::VirtualCamera>();
    reach = NearPlaneReach(follow->lens());
    const engine::ThirdPersonFollowSettings& rig = follow->thirdPersonFollow();
    fullDistance = glm::length(rig.shoulderOffset + glm::vec3(0.0f, rig.verticalArmLength, -rig.cameraDistance));
    fade = player->GetComponent<engine::CameraProximityFade>();
    ASSERT_NE(fade, nullptr);
    figure = player->GetComponentsInChildren<engine::MeshRenderer>();

    for (int heading = 0; heading < 4; ++heading) {
        Frame({0.0f, 0.0f}, {kQuarterTurnLook, 0.0f});
        for (int i = 0; i < kFramesPerHeading; ++i) Frame({0.0f, -1.0f}, {0.0f, 0.0f});
    }
    for (float pitchLook : {-400.0f, 800.0f}) {  // to either clamp
        Frame({0.0f, 0.0f}, {0.0f, pitchLook});
        for (int i = 0; i < 10; ++i) Frame({0.0f, 0.0f}, {0.0f, 0.0f});
    }
    std::printf("[  camera  ] stage %d: the level in the rig's way on %d of %d frames, the figure hidden on %d\n",
                stage, blocked, frames, hidden);
    EXPECT_EQ(faults, 0) << "of " << frames << " frames";
    EXPECT_EQ(figureFaults, 0) << "of " << hidden << " frames with the camera at the figure";
    EXPECT_GT(blocked, 0) << "the walk never backed the camera into anything";
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(ShippedStages, FollowCameraStageTest,
                         ::testing::Range(1, PoolMapStageLoader::GetStageCount() + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "Stage%02d", info.param);
                             return std::string(name);
                         });

}  // namespace
