#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"

// Takes the footstep and landing events of a figure whose animator is not on
// the player object itself, so that they arrive somewhere and do nothing.
class CharacterAnimationEventReceiver : public engine::Behaviour<CharacterAnimationEventReceiver>,
                                        public engine::AnimationEventReceiver {
public:
    void OnFootstep(const engine::AnimationEvent& animationEvent) {}
    void OnLand(const engine::AnimationEvent& animationEvent) {}

    void OnAnimationEvent(const engine::AnimationEvent& animationEvent) override;
};
