#pragma once

#include <string>

namespace engine {

// A trigger is a bool that a transition clears when it fires on it.
enum class AnimatorControllerParameterType { Float, Bool, Trigger };

// A named value of a controller that its animators keep one copy of each.
struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    bool defaultBool = false;
};

}  // namespace engine
