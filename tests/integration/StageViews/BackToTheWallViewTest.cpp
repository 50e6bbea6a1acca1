#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include "Scenes/Player/PlayerTemplate.h"
#include "Scenes/World/PoolHallStage.h"
#include "Scripts/MapModel/PoolMapStageLoader.h"
#include "Scripts/Player/CharacterInputs.h"
#include "Scripts/Player/ThirdPersonController.h"
#include "Support/LogCapture.h"
#include "Support/OffscreenRender.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"

namespace {

using engine::GameObject;

constexpr float kFrame = 1.0f / 30.0f;
// One unit of look input turns the camera this many degrees.
constexpr float kLookDegrees = 0.25f;

std::vector<unsigned char> Pixels(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &w, &h, &channels, 3);
    if (!data) return {};
    std::vector<unsigned char> pixels(data, data + static_cast<size_t>(w) * h * 3);
    stbi_image_free(data);
    return pixels;
}

// A shipped stage, as the game builds it, on a real GL context with the
// player of the scene data and the game's camera.
class BackToTheWallViewTest : public ::testing::Test {
protected:
    BackToTheWallViewTest() {
        eng.AddModule(std::make_shared<engine::PhysicsModule>());
        engine::InputSystem::Init();
        engine::VirtualCameraSystem::Init();
    }

    void SetUp() override {
        render = InitOffscreenRender(480, 270);
        ASSERT_NE(render, nullptr);
        if (render->isHeadless()) GTEST_SKIP() << "no GL context could be made";
        auto map = PoolMapStageLoader::Load(1);
        ASSERT_NE(map, nullptr);
        stage = std::make_unique<PoolHallStage>(static_cast<float>(map->cellSize));
        stage->Build(map);
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<engine::Camera>()->SetClipPlanes(0.1f, 600.0f);
        eye->AddComponent<engine::CameraBrain>();
        camera = eye->transform();
        player = PlayerTemplate::SpawnAtStart(stage->builder());
        player->GetComponent<engine::PlayerInput>()->SetEnabled(false);
        controller = player->GetComponent<ThirdPersonController>();
        inputs = player->GetComponent<CharacterInputs>();
        Walk(glm::vec2(0.0f), 1.5f);  // landed at the start
    }

    glm::vec3 Feet() const { return player->transform()->position(); }

    // The way from the player's chest to the nearest wall of the four
    // headings, and how far that wall stands.
    glm::vec3 NearestWall(float& distance) const {
        glm::vec3 best(0.0f);
        distance = 1e9f;
        for (const glm::vec3 d : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
            engine::RaycastHit hit;
            if (engine::Physics::Raycast(Feet() + glm::vec3(0.0f, 1.4f, 0.0f), d, 50.0f,
                                         PlayerTemplate::kCameraObstacleLayers, hit,
                                         engine::QueryTriggerInteraction::Ignore) &&
                hit.distance < distance) {
                distance = hit.distance;
                best = d;
            }
        }
        return best;
    }

    // Turns the camera to look along the heading in one frame.
    void LookAlong(const glm::vec3& heading) {
        const float yaw = glm::degrees(std::atan2(heading.x, heading.z));
        float turn = std::fmod(yaw - camera->eulerAngles().y + 540.0f, 360.0f) - 180.0f;
        inputs->look = {turn / kLookDegrees, 0.0f};
        eng.Step(kFrame);
        inputs->look = glm::vec2(0.0f);
    }

    // Runs the game with the stick held for a while, drawing nothing: only
    // the pictures' frames are looked at.
    void Walk(const glm::vec2& move, float seconds) {
        auto* lens = camera->gameObject()->GetComponent<engine::Camera>();
        lens->SetEnabled(false);
        inputs->move = move;
        eng.RunFrames(static_cast<int>(seconds / kFrame), kFrame);
        inputs->move = glm::vec2(0.0f);
        lens->SetEnabled(true);
    }
    // Half a second standing, drawn: the camera and the figure's fade settle.
    void Settle() { eng.RunFrames(15, kFrame); }

    // Walks back toward the camera until the wall that far away stops the
    // player, then stands with its back to it.
    void BackOntoTheWall(const glm::vec3& toWall, float distance) {
        LookAlong(-toWall);
        Walk({0.0f, -1.0f}, distance / controller->MoveSpeed + 1.0f);
        player->transform()->SetRotation(engine::Quaternion::LookRotation(-toWall));
        Settle();
    }

    std::vector<unsigned char> Shoot(const std::string& name) {
        const auto file = OffscreenArtifact(name);
        std::filesystem::remove(file);
        engine::ScreenCapture::CaptureScreenshot(file.string());
        eng.Step(kFrame);
        return Pixels(file);
    }

    // How many pixels of the frame the figure changes: the frame as shot,
    // against one shot with the figure switched off and the game held
    // still, so that nothing else moves between the two.
    int FigurePixels(const std::string& name) {
        engine::Time::SetTimeScale(0.0f);
        const std::vector<unsigned char> seen = Shoot(name + ".png");
        const auto parts = player->GetComponentsInChildren<engine::MeshRenderer>();
        for (engine::MeshRenderer* part : parts) part->SetEnabled(false);
        const std::vector<unsigned char> without = Shoot(name + "_without_figure.png");
        for (engine::MeshRenderer* part : parts) part->SetEnabled(true);
        engine::Time::SetTimeScale(1.0f);
        EXPECT_FALSE(seen.empty());
        EXPECT_EQ(seen.size(), without.size());
        int differing = 0;
        for (size_t i = 0; i + 2 < std::min(seen.size(), without.size()); i += 3)
            differing += seen[i] != without[i] || seen[i + 1] != without[i + 1] || seen[i + 2] != without[i + 2];
        return differing;
    }

    engine::Engine eng;
    engine::RenderSystem* render = nullptr;
    std::unique_ptr<PoolHallStage> stage;
    engine::Transform* camera = nullptr;
    GameObject* player = nullptr;
    ThirdPersonController* controller = nullptr;
    CharacterInputs* inputs = nullptr;
    LogCapture capturedLog;
};

// Stage 1 from its start: the player backs onto the nearest wall and turns
// its back flat on it, the camera pulled in to inside the figure. Nothing
// of the figure is drawn then; walking away, the figure comes back into view.
TEST_F(BackToTheWallViewTest, BackFlatOnAWallNothingOfTheFigureIsDrawnAndWalkingAwayShowsIt) {
    float distance = 0.0f;
    const glm::vec3 toWall = NearestWall(distance);
    ASSERT_LT(distance, 40.0f) << "a wall in one of the four headings";
    BackOntoTheWall(toWall, distance);
    const glm::vec3 chest = controller->CameraFollowTarget->transform()->position();
    ASSERT_LT(glm::length(camera->position() - chest), 0.3f) << "the camera is pulled in to the chest";
    EXPECT_EQ(FigurePixels("back_to_the_wall"), 0) << "pixels of the figure drawn";

    Walk({0.0f, 1.0f}, 1.5f);
    Settle();
    EXPECT_GT(FigurePixels("walked_off_the_wall"), 480 * 270 / 50) << "the figure is in view again";
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 0);
}

}  // namespace
