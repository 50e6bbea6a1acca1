/*
 * Gives render tests an engine, a headless render system and short ways to fill a scene. SetUp
 * creates the render system on the engine the fixture owns; a test then adds a camera and objects
 * and calls Frame to step once and read the statistics.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Support/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/geometry/Mesh.h"
#include "engine/geometry/MeshPrimitives.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace render_test {

using engine::Camera;
using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;
using engine::RenderSystem;

// An engine with a headless render system.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WindowSettings settings;
        settings.headless = true;
        settings.width = 1280;
        settings.height = 720;
        render = RenderSystem::Init(settings);
        // A failed assertion in SetUp keeps GoogleTest from running the test body, so tests can
        // use render without a null check.
        ASSERT_NE(render, nullptr);
    }

    // A camera tagged "MainCamera" at position, looking at target.
    Camera* AddCamera(const glm::vec3& position, const glm::vec3& target, const std::string& name = "Main Camera") {
        GameObject* go = GameObject::Create(name);
        go->SetTag("MainCamera");
        go->transform()->SetPosition(position);
        go->transform()->SetRotation(engine::Quaternion::LookRotation(target - position));
        return go->AddComponent<Camera>();
    }

    // The object is not marked static and keeps its default scale, unlike one made by Add in
    // GLScenes.h.
    MeshRenderer* AddObject(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                            const glm::vec3& position, const std::string& name = "Tile") {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        MeshRenderer* renderer = go->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    // Steps a fixed 1/60 second, so results do not hang on real time. The stats come back by
    // reference; copy them to compare two frames.
    const engine::RenderStats& Frame() {
        eng.Step(1.0f / 60.0f);
        return render->Stats();
    }

    // Constructed with the fixture, so it exists before SetUp calls Init.
    engine::Engine eng;
    RenderSystem* render = nullptr;
    LogCapture capturedLog;
};

}  // namespace render_test
