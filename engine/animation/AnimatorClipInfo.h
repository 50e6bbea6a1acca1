#pragma once

namespace engine {

class AnimationClip;

// A clip that an animator is playing and its share of the pose: its blend
// tree weight times its state's cross-fade weight.
struct AnimatorClipInfo {
    const AnimationClip* clip = nullptr;
    float weight = 0.0f;
};

}  // namespace engine
