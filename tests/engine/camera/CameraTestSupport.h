/*
 * Gives the camera tests an engine with a main camera and brain, helpers that place virtual
 * cameras and targets, and a way to advance time frame by frame. A test sets up its objects, calls
 * Frame, then reads the brain or CameraPosition.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "Support/LogCapture.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

namespace camera_test {

using engine::CameraBrain;
using engine::GameObject;
using engine::VirtualCamera;

// Each axis is checked by itself and none stops the test, so one failure can show all the
// components that are off.
inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// An engine with the virtual camera system and a main camera with a brain.
class CameraTest : public ::testing::Test {
protected:
    // ASSERT returns from the function it stands in, which a constructor doesn't allow, so the
    // setup is done here. The system is started before the brain is added, because a brain without
    // one logs a warning.
    void SetUp() override {
        ASSERT_NE(engine::VirtualCameraSystem::Init(), nullptr);
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<engine::Camera>();
        brain = go->AddComponent<CameraBrain>();
    }

    // A virtual camera standing still at position, looking along +z.
    VirtualCamera* FixedCamera(const std::string& name, int priority, const glm::vec3& position) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* vcam = go->AddComponent<VirtualCamera>();
        // With neither body nor aim, nothing moves the camera off the position set above, so tests
        // can expect exact places.
        vcam->SetBody(engine::CameraBody::None);
        vcam->SetAim(engine::CameraAim::None);
        vcam->SetPriority(priority);
        return vcam;
    }

    // glm::quat takes w first, so the default is the identity rotation.
    GameObject* Target(const std::string& name, const glm::vec3& position, const glm::quat& rotation = glm::quat(1, 0, 0, 0)) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPositionAndRotation(position, rotation);
        return go;
    }

    // Blend tests pass their own step, as 1/60 is not exact in binary.
    void Frame(float deltaSeconds = 1.0f / 60.0f) { eng.Step(deltaSeconds); }
    glm::vec3 CameraPosition() const { return camera->transform()->position(); }

    // Exists before SetUp runs, since the objects created there need a running engine.
    engine::Engine eng;
    engine::Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    LogCapture capturedLog;
};

}  // namespace camera_test
