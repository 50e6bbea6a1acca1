/*
 * Keeps clips sorted by threshold and turns a parameter value into one weight per clip, of which
 * at most two are not zero. Sorting on insertion lets one walk over neighbouring pairs find the
 * weights.
 */
#include "engine/animation/BlendTree.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"

namespace engine {

BlendTree::BlendTree(std::string parameter) : parameter_(std::move(parameter)) {}

std::shared_ptr<BlendTree> BlendTree::Create(std::string parameter) {
    return std::make_shared<BlendTree>(std::move(parameter));
}

void BlendTree::AddChild(std::shared_ptr<const AnimationClip> clip, float threshold) {
    if (!clip) {
        Debug::LogError("Blend tree on '" + parameter_ + "': a child needs a clip");
        return;
    }
    // upper_bound places a clip after those with an equal threshold, so ties keep the order of
    // adding.
    const auto at = std::upper_bound(children_.begin(), children_.end(), threshold,
                                     [](float t, const Child& c) { return t < c.threshold; });
    children_.insert(at, Child{std::move(clip), threshold});
}

void BlendTree::ComputeWeights(float value, std::vector<float>& weights) const {
    weights.assign(children_.size(), 0.0f);
    if (children_.empty()) return;
    if (value <= children_.front().threshold) {
        weights.front() = 1.0f;
        return;
    }
    if (value >= children_.back().threshold) {
        weights.back() = 1.0f;
        return;
    }
    for (size_t i = 0; i + 1 < children_.size(); ++i) {
        const float low = children_[i].threshold;
        const float high = children_[i + 1].threshold;
        if (value > high) continue;
        // With thresholds 0, 2 and 6 and a value of 3, the pair 2 and 6 gives t = 0.25 and weights
        // 0, 0.75, 0.25. The test avoids dividing by zero.
        const float t = high > low ? (value - low) / (high - low) : 1.0f;
        weights[i] = 1.0f - t;
        weights[i + 1] = t;
        return;
    }
}

}  // namespace engine
