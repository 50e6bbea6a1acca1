/*
 * Serves clock values from one shared State; while inFixedStep is set, deltaTime() and time()
 * answer with the fixed step and the fixed clock instead of the frame's.
 */
#include "engine/core/Time.h"

namespace engine {

Time::State& Time::state() {
    static State s;
    return s;
}

float Time::deltaTime() { return state().inFixedStep ? kFixedStep : state().deltaTime; }
float Time::unscaledDeltaTime() { return state().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return kFixedStep; }
double Time::time() { return state().inFixedStep ? state().fixedTime : state().time; }
double Time::unscaledTime() { return state().unscaledTime; }
float Time::timeScale() { return state().timeScale; }
// A negative scale is stored as 0: after SetTimeScale(-2), timeScale() returns 0.
void Time::SetTimeScale(float scale) { state().timeScale = scale < 0.0f ? 0.0f : scale; }
std::int64_t Time::frameCount() { return state().frameCount; }
bool Time::inFixedTimeStep() { return state().inFixedStep; }

}  // namespace engine
