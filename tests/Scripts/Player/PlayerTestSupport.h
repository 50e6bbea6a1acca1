#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scenes/Player/PlayerTemplate.h"
#include "Scripts/Building/Slider.h"
#include "Scripts/Building/SliderBuilder.h"
#include "Scripts/Player/CharacterInputs.h"
#include "Scripts/Player/ThirdPersonController.h"
#include "ThirdPersonControllerTestAccess.h"
#include "Support/LogCapture.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Camera.h"

namespace player_test {

using engine::GameObject;

// Frames of 1/32 s: binary fractions, so timers reach 0 exactly, and a
// little over one physics step each.
constexpr float kFrame = 1.0f / 32.0f;

inline std::shared_ptr<SlideData> MakeSlide(std::vector<glm::vec3> points, const std::string& name = "Test") {
    auto slide = std::make_shared<SlideData>();
    slide->slideName = name;
    slide->points = std::move(points);
    return slide;
}

// A straight slide of n points, one unit apart, running down toward +z
// from start.
inline std::shared_ptr<SlideData> StraightSlide(int n, const glm::vec3& start, const std::string& name = "Test") {
    std::vector<glm::vec3> points;
    for (int i = 0; i < n; ++i) points.push_back(start + glm::vec3(0.0f, -0.05f * i, 1.0f * i));
    return MakeSlide(std::move(points), name);
}

// An engine with physics, input and the virtual cameras; a main camera with
// a brain; a wide floor on layer 0 with its top at y = 0; the player of the
// scene data standing at the origin. The player input is off so that tests
// write CharacterInputs themselves.
class PlayerTest : public ::testing::Test {
protected:
    PlayerTest() {
        eng.AddModule(std::make_shared<engine::PhysicsModule>());
        engine::InputSystem::Init();
        engine::VirtualCameraSystem::Init();
    }

    void SetUp() override {
        mainCamera = GameObject::Create("Main Camera");
        mainCamera->SetTag("MainCamera");
        mainCamera->AddComponent<engine::Camera>();
        brain = mainCamera->AddComponent<engine::CameraBrain>();
        Floor({0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f});
        player = PlayerTemplate::Spawn(glm::vec3(0.0f));
        player->GetComponent<engine::PlayerInput>()->SetEnabled(false);
        controller = player->GetComponent<ThirdPersonController>();
        inputs = player->GetComponent<CharacterInputs>();
        capsule = player->GetComponent<engine::CharacterController>();
        access = std::make_unique<ThirdPersonControllerTestAccess>(*controller);
    }

    GameObject* Floor(const glm::vec3& centre, const glm::vec3& size) {
        GameObject* go = GameObject::Create("Floor");
        go->transform()->SetPosition(centre);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }

    void Frame(float dt = kFrame) { eng.Step(dt); }
    void Frames(int n, float dt = kFrame) { eng.RunFrames(n, dt); }
    glm::vec3 Position() const { return player->transform()->position(); }
    bool AnimatorBool(const char* name) const {
        return controller->_animator->GetBool(engine::Animator::StringToHash(name));
    }
    float AnimatorFloat(const char* name) const {
        return controller->_animator->GetFloat(engine::Animator::StringToHash(name));
    }

    engine::Engine eng;
    GameObject* mainCamera = nullptr;
    engine::CameraBrain* brain = nullptr;
    GameObject* player = nullptr;
    ThirdPersonController* controller = nullptr;
    CharacterInputs* inputs = nullptr;
    engine::CharacterController* capsule = nullptr;
    std::unique_ptr<ThirdPersonControllerTestAccess> access;
    LogCapture capturedLog;
};

}  // namespace player_test
