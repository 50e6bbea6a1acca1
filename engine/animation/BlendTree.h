#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimationClip;

// Clips blended by one float parameter: each child sits at a threshold;
// a value between two neighbouring thresholds splits the weight between
// those two linearly, a value outside the range goes wholly to the nearest
// end. The children play in step: they share one normalised time.
class BlendTree {
public:
    struct Child {
        std::shared_ptr<const AnimationClip> clip;
        float threshold = 0.0f;
    };

    explicit BlendTree(std::string parameter);
    static std::shared_ptr<BlendTree> Create(std::string parameter);

    const std::string& parameter() const { return parameter_; }
    // Children are kept in threshold order; a child without a clip is refused.
    void AddChild(std::shared_ptr<const AnimationClip> clip, float threshold);
    const std::vector<Child>& children() const { return children_; }

    // One weight per child, in child order, summing to 1 (empty when the
    // tree has no children).
    void ComputeWeights(float value, std::vector<float>& weights) const;

private:
    std::string parameter_;
    std::vector<Child> children_;
};

}  // namespace engine
