#pragma once

#include <string>

#include "engine/animation/AnimatorClipInfo.h"

namespace engine {

// A named call placed at a time (seconds) in a clip. When playback passes
// the time, the animator hands a copy, with the firing clip's information
// filled in, to the receivers on its object.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
    AnimatorClipInfo animatorClipInfo;  // set when fired
};

}  // namespace engine
