/*
 * Builds a small object hierarchy inside a live engine before each test body, with an Animator and
 * an event recorder side by side on the root object. Tests make clips with Clip, play them through
 * the animator, then read the result from the child transforms, the recorded events or the clip
 * weights. The engine has to exist before the first object is created, which the order of the
 * fixture's members ensures.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/LogCapture.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/BlendTree.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

// Keeps every animation event its object receives.
class EventLog : public engine::Behaviour<EventLog>, public engine::AnimationEventReceiver {
public:
    std::vector<engine::AnimationEvent> events;

    void OnAnimationEvent(const engine::AnimationEvent& e) override { events.push_back(e); }
    // Matches the whole name, case included. The list is not emptied here, so counts run over the
    // whole test: after Tick, Step, Tick the count for "Tick" is 2.
    int Count(const std::string& functionName) const {
        int n = 0;
        for (const auto& e : events) n += e.functionName == functionName ? 1 : 0;
        return n;
    }
};

// A small rig: "Rig" with children "Arm" (holding "Hand") and "Leg".
class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        rig = engine::GameObject::Create("Rig");
        arm = Child(rig, "Arm");
        hand = Child(arm, "Hand");
        leg = Child(rig, "Leg");
        animator = rig->AddComponent<engine::Animator>();
        log = rig->AddComponent<EventLog>();
    }

    static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }

    // A clip of the given length holding "Arm" at x = armX, with events
    // named functionName at the given times.
    static std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length, bool looping,
                                                       float armX = 0.0f, const std::vector<float>& eventTimes = {},
                                                       const std::string& functionName = "Tick") {
        auto clip = engine::AnimationClip::Create(name);
        clip->SetLength(length);
        clip->SetLooping(looping);
        // A constant curve gives the same x at whatever time the clip is sampled, so playback
        // timing cannot shift the expected arm position.
        clip->SetCurve("Arm", engine::AnimatedProperty::PositionX, engine::AnimationCurve::Constant(armX));
        // Times are passed on without a check against length, and a repeated time adds a second
        // event: {0.25, 0.25} makes two.
        for (float t : eventTimes) {
            engine::AnimationEvent e;
            e.time = t;
            e.functionName = functionName;
            clip->AddEvent(e);
        }
        return clip;
    }

    static int Hash(const char* name) { return engine::Animator::StringToHash(name); }

    // Compares by pointer, so two clips sharing a name stay distinct. The first match wins, and 0
    // can mean either an absent clip or one listed at zero weight.
    float WeightOf(const std::vector<engine::AnimatorClipInfo>& infos, const engine::AnimationClip* clip) const {
        for (const auto& info : infos)
            if (info.clip == clip) return info.weight;
        return 0.0f;
    }

    engine::Engine eng;
    engine::GameObject* rig = nullptr;
    engine::GameObject* arm = nullptr;
    engine::GameObject* hand = nullptr;
    engine::GameObject* leg = nullptr;
    engine::Animator* animator = nullptr;
    EventLog* log = nullptr;
    LogCapture capturedLog;
};
