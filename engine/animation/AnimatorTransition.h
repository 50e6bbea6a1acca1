#pragma once

#include <vector>

#include "engine/animation/AnimatorCondition.h"

namespace engine {

// A way from one state (or from any state) to another. It fires when all
// its conditions hold and, with an exit time, when the source state's
// normalised time reaches exitTime: below 1 at that point of every cycle,
// from 1 on at any frame after it. The destination then fades in over
// duration seconds, starting at normalised time offset.
struct AnimatorTransition {
    int destination = -1;
    std::vector<AnimatorCondition> conditions{};
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.1f;
    float offset = 0.0f;
    bool canTransitionToSelf = false;  // any-state transitions only
};

}  // namespace engine
