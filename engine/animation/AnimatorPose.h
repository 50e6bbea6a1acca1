#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class AnimationClip;
class AnimatorController;
struct TransformTrack;

// The transforms an animator drives and the pose it builds for them each
// frame: the tracks of every clip of the controller bound to transforms by
// path, each bound transform's resting placement (taken at binding), and
// the weighted sum of the clips sampled this frame. A value no playing clip
// animates keeps its resting value.
class AnimatorPose {
public:
    // Paths that lead nowhere are reported once here and then ignored.
    void Bind(Transform* root, const AnimatorController& controller, const std::string& ownerName);
    // The slot of a bound clip, for Add; -1 for a clip of no state.
    int SlotOf(const AnimationClip* clip) const;

    // A pose of rest; then the clips add their weighted shares (weights of
    // one frame sum to 1), and Apply writes the transforms.
    void Begin();
    void Add(int slot, float clipTime, float weight);
    void Apply() const;
    // Puts the bound transforms back at rest (before binding anew).
    void RestoreRest() const;

private:
    struct Bone {
        Ref<Transform> transform;
        glm::vec3 restPosition{0.0f};
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 restEuler{0.0f};
        glm::vec3 restScale{1.0f};
        bool animatesPosition = false;
        bool animatesRotation = false;
        bool animatesScale = false;
        // This frame's offsets from rest.
        glm::vec3 position{0.0f};
        glm::vec4 rotation{0.0f};
        glm::vec3 scale{0.0f};
    };
    struct BoundClip {
        const AnimationClip* clip = nullptr;
        std::vector<int> boneOfTrack;  // -1: the path led nowhere
    };

    int BoneFor(Transform* transform);
    void AddTrack(Bone& bone, const TransformTrack& track, float time, float weight) const;

    std::vector<Bone> bones_;
    std::vector<BoundClip> clips_;
};

}  // namespace engine
