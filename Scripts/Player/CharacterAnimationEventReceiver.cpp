/*
 * Routes animation events by function name to two empty handlers and ignores every other name.
 */
#include "Scripts/Player/CharacterAnimationEventReceiver.h"

void CharacterAnimationEventReceiver::OnAnimationEvent(const engine::AnimationEvent& animationEvent) {
    if (animationEvent.functionName == "OnFootstep")
        OnFootstep(animationEvent);
    else if (animationEvent.functionName == "OnLand")
        OnLand(animationEvent);
}
