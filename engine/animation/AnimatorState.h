#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorTransition.h"

namespace engine {

class AnimationClip;
class BlendTree;

// A state of a controller: a clip or a blend tree played at speed times
// the value of its speed parameter (when it has one), and the transitions
// that leave it, tried in order.
struct AnimatorState {
    std::string name;
    int nameHash = 0;
    std::shared_ptr<const AnimationClip> clip;
    std::shared_ptr<const BlendTree> blendTree;
    float speed = 1.0f;
    int speedParameterIndex = -1;  // none: speed alone
    int blendParameterIndex = -1;  // the blend tree's parameter
    std::vector<AnimatorTransition> transitions;
};

}  // namespace engine
