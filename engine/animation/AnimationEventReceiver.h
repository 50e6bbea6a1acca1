#pragma once

#include "engine/animation/AnimationEvent.h"

namespace engine {

// Implemented by components that take the animation events of the animator
// on their object. Every live component of the object implementing it
// receives every event, enabled or not, and picks what it handles by the
// event's function name.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& animationEvent) = 0;
};

}  // namespace engine
