#pragma once

#include <string>

namespace engine {

// If / IfNot test a bool or trigger; Greater / Less compare a float with
// the threshold (strictly).
enum class AnimatorConditionMode { If, IfNot, Greater, Less };

// One test of a transition on a parameter of the controller.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
    int parameterIndex = -1;  // filled in by the controller
};

}  // namespace engine
