#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsModule.h"

namespace physics_test {

using engine::Collider;
using engine::GameObject;

struct TriggerEvent {
    std::string kind;
    std::string other;  // name of the other collider's object
    std::int64_t frame;
};

// Records the trigger callbacks its object receives.
class TriggerLog : public engine::Behaviour<TriggerLog> {
public:
    std::vector<TriggerEvent> events;

    void OnTriggerEnter(Collider* other) override { Record("enter", other); }
    void OnTriggerStay(Collider* other) override { Record("stay", other); }
    void OnTriggerExit(Collider* other) override { Record("exit", other); }

    int Count(const std::string& kind) const {
        int n = 0;
        for (auto& e : events) n += e.kind == kind;
        return n;
    }
    std::vector<std::int64_t> FramesOf(const std::string& kind) const {
        std::vector<std::int64_t> frames;
        for (auto& e : events)
            if (e.kind == kind) frames.push_back(e.frame);
        return frames;
    }

private:
    void Record(const char* kind, Collider* other) {
        events.push_back({kind, other->gameObject()->name(), engine::Time::frameCount()});
    }
};

// Moves its object's controller at a constant velocity in every fixed step.
class Walker : public engine::Behaviour<Walker> {
public:
    glm::vec3 velocity{0.0f};
    void FixedUpdate() override {
        auto* controller = GetComponent<engine::CharacterController>();
        if (controller && controller->enabled()) controller->Move(velocity * engine::Time::deltaTime());
    }
};

// A fresh engine with the physics module; frames of 0.02 s make one fixed
// step each, so a frame count is a step count.
class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kStepFrame = 0.02f;

    PhysicsTest() {
        eng.AddModule(std::make_shared<engine::PhysicsModule>());
    }

    GameObject* Box(const std::string& name, const glm::vec3& position, const glm::vec3& size, bool trigger = false,
                    int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(position);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return go;
    }

    // A capsule 2 high and 1 wide standing with its feet at the position.
    engine::CharacterController* Player(const glm::vec3& feet, const std::string& name = "Player") {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(feet);
        auto* controller = go->AddComponent<engine::CharacterController>();
        controller->SetCenter({0.0f, 1.0f, 0.0f});
        controller->SetRadius(0.5f);
        controller->SetHeight(2.0f);
        controller->SetSkinWidth(0.05f);
        controller->SetStepOffset(0.3f);
        controller->SetSlopeLimit(45.0f);
        return controller;
    }

    engine::Engine eng;
    LogCapture capturedLog;
};

}  // namespace physics_test
