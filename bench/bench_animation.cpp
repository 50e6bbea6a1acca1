// Cost of one character animator per frame: the swimmer figure's
// locomotion blend tree (two gait clips blended, footstep events) and its
// jump cross-fades, evaluated at 60 frames a second.
#include <benchmark/benchmark.h>

#include "Scenes/Character/CharacterAnimations.h"
#include "Scenes/Character/CharacterFigure.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class StepCounter : public engine::Behaviour<StepCounter>, public engine::AnimationEventReceiver {
public:
    int events = 0;
    void OnAnimationEvent(const engine::AnimationEvent&) override { ++events; }
};

struct Character {
    engine::Engine eng;
    engine::Animator* animator = nullptr;
    StepCounter* counter = nullptr;

    Character() {
        engine::Debug::SetEcho(false);
        engine::GameObject* figure = engine::Instantiate(CharacterFigure::CreateTemplate("Swimmer"), glm::vec3(0.0f),
                                                         engine::Quaternion::Identity());
        animator = figure->GetComponent<engine::Animator>();
        counter = figure->AddComponent<StepCounter>();
        // Evaluated by hand below, not also by the frame loop.
        animator->SetEnabled(false);
    }
};

void BM_CharacterLocomotion(benchmark::State& state) {
    Character c;
    const int speed = engine::Animator::StringToHash(CharacterAnimations::kSpeed);
    float t = 0.0f;
    for (auto _ : state) {
        // Sweeps back and forth between walking and running.
        t += kFrame;
        c.animator->SetFloat(speed, 3.6f + 1.5f * std::sin(t));
        c.animator->Evaluate(kFrame);
    }
    benchmark::DoNotOptimize(c.counter->events);
}
BENCHMARK(BM_CharacterLocomotion);

void BM_CharacterJumpCycle(benchmark::State& state) {
    Character c;
    const int jump = engine::Animator::StringToHash(CharacterAnimations::kJump);
    const int grounded = engine::Animator::StringToHash(CharacterAnimations::kGrounded);
    const int speed = engine::Animator::StringToHash(CharacterAnimations::kSpeed);
    c.animator->SetFloat(speed, CharacterAnimations::kRunSpeed);
    int frame = 0;
    for (auto _ : state) {
        // A jump every two seconds: take-off, a second in the air, landing.
        const int phase = frame++ % 120;
        c.animator->SetBool(jump, phase >= 1 && phase < 60);
        c.animator->SetBool(grounded, phase < 3 || phase >= 60);
        c.animator->Evaluate(kFrame);
    }
    benchmark::DoNotOptimize(c.counter->events);
}
BENCHMARK(BM_CharacterJumpCycle);

}  // namespace

BENCHMARK_MAIN();
