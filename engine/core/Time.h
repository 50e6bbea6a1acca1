#pragma once

#include <cstdint>

namespace engine {

// The frame clock. deltaTime is the scaled delta of the current frame (the
// fixed step inside FixedUpdate); time is the scaled game clock.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static double time();
    static double unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::int64_t frameCount();
    static bool inFixedTimeStep();

    static constexpr float kFixedStep = 0.02f;
    static constexpr float kMaximumDeltaTime = 0.3333333f;

private:
    friend class Engine;
    struct State {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        double fixedTime = 0.0;
        float timeScale = 1.0f;
        std::int64_t frameCount = 0;
        bool inFixedStep = false;
    };
    static State& state();
};

}  // namespace engine
