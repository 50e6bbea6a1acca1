/*
 * Binds the tracks of a controller's clips to transforms and mixes sampled values into one pose.
 * Bind comes first and records where each transform rests; each frame then runs Begin, an Add for
 * each playing clip, and Apply. The mix is held as offsets from rest, so weight given to a clip
 * that lacks a property pulls that property towards rest. Call RestoreRest before binding again,
 * because Bind takes whatever placement it finds as rest.
 */
#include "engine/animation/AnimatorPose.h"

#include <fmt/format.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/BlendTree.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

// The transform at a path of child names separated by '/' below root.
Transform* FindPath(Transform* root, const std::string& path) {
    // An empty path skips the loop and gives root itself; a child that is not found makes the
    // result null and ends the search.
    Transform* at = root;
    size_t start = 0;
    while (at && start < path.size()) {
        // For "Hips/Spine" the first pass reads 0 to 4 and moves start to 5. The second finds no
        // slash, so the end is cut to the size, 10, and start becomes 11, which ends the loop.
        const size_t end = std::min(path.find('/', start), path.size());
        at = at->Find(path.substr(start, end - start));
        start = end + 1;
    }
    return at;
}

// rest with the components that have curves replaced by their values.
glm::vec3 SampleVector(const TransformTrack& track, AnimatedProperty first, glm::vec3 rest, float time) {
    // Relies on the X, Y and Z entries of a property being neighbours in the enum.
    const int base = static_cast<int>(first);
    for (int i = 0; i < 3; ++i)
        if (const auto& curve = track.curves[base + i]) rest[i] = curve->Evaluate(time);
    return rest;
}

// The enum's X, Y, Z, W order has to match the order in which glm::quat is indexed. The components
// come from separate curves, so their length can drift from 1 and is normalised; a zero length
// gives the identity instead of a division by zero.
glm::quat SampleQuaternion(const TransformTrack& track, glm::quat rest, float time) {
    const int base = static_cast<int>(AnimatedProperty::RotationX);
    for (int i = 0; i < 4; ++i)
        if (const auto& curve = track.curves[base + i]) rest[i] = curve->Evaluate(time);
    const float length = glm::length(rest);
    return length > 0.0f ? rest / length : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// Lists a clip once even when several states use it, so it gets one slot. The pointers do not own
// the clips: something else, such as the controller's states, must keep them alive while the
// binding is in use.
std::vector<const AnimationClip*> ClipsOf(const AnimatorController& controller) {
    std::vector<const AnimationClip*> clips;
    const auto addOnce = [&](const AnimationClip* clip) {
        if (std::find(clips.begin(), clips.end(), clip) == clips.end()) clips.push_back(clip);
    };
    for (const AnimatorState& state : controller.states()) {
        if (state.clip) addOnce(state.clip.get());
        if (state.blendTree)
            for (const auto& child : state.blendTree->children()) addOnce(child.clip.get());
    }
    return clips;
}

}  // namespace

// Rest is read only when a transform is first met; later tracks for it share the same bone.
// Returns an index because push_back may move the bones and leave references dangling.
int AnimatorPose::BoneFor(Transform* transform) {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].transform.get() == transform) return static_cast<int>(i);
    Bone bone;
    bone.transform = transform;
    bone.restPosition = transform->localPosition();
    bone.restRotation = transform->localRotation();
    bone.restEuler = transform->localEulerAngles();
    bone.restScale = transform->localScale();
    bones_.push_back(bone);
    return static_cast<int>(bones_.size()) - 1;
}

void AnimatorPose::Bind(Transform* root, const AnimatorController& controller, const std::string& ownerName) {
    // Slots handed out by SlotOf before this point no longer apply.
    bones_.clear();
    clips_.clear();
    for (const AnimationClip* clip : ClipsOf(controller)) {
        BoundClip bound{clip, {}};
        for (const TransformTrack& track : clip->tracks()) {
            Transform* target = FindPath(root, track.path);
            if (!target) {
                Debug::LogWarning(fmt::format("Animator on '{}': clip '{}' animates '{}', which is not below it",
                                              ownerName, clip->name(), track.path));
                // The placeholder keeps boneOfTrack parallel to the clip's tracks, which Add walks
                // with one index.
                bound.boneOfTrack.push_back(-1);
                continue;
            }
            const int index = BoneFor(target);
            Bone& bone = bones_[index];
            // The flags gather over all bound clips, so Apply also writes a property whose
            // animating clip is not playing, returning it to rest.
            bone.animatesPosition |= track.animatesPosition();
            bone.animatesRotation |= track.animatesRotation();
            bone.animatesScale |= track.animatesScale();
            bound.boneOfTrack.push_back(index);
        }
        clips_.push_back(std::move(bound));
    }
}

int AnimatorPose::SlotOf(const AnimationClip* clip) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].clip == clip) return static_cast<int>(i);
    return -1;
}

void AnimatorPose::Begin() {
    for (Bone& bone : bones_) {
        bone.position = glm::vec3(0.0f);
        bone.rotation = glm::vec4(0.0f);
        bone.scale = glm::vec3(0.0f);
    }
}

// Adds the weighted distance from rest. With a resting x of 2, a sample of 6 and a weight of 0.25,
// it adds 1; if no other clip moves x, Apply writes 3.
void AnimatorPose::AddTrack(Bone& bone, const TransformTrack& track, float time, float weight) const {
    if (track.animatesPosition())
        bone.position += weight * (SampleVector(track, AnimatedProperty::PositionX, bone.restPosition, time) -
                                   bone.restPosition);
    if (track.animatesRotation()) {
        // Euler curves win when a track has both kinds.
        glm::quat q = track.animatesEuler()
                          ? Quaternion::Euler(SampleVector(track, AnimatedProperty::EulerX, bone.restEuler, time))
                          : SampleQuaternion(track, bone.restRotation, time);
        // q and -q are one rotation: sum the one on the rest pose's side.
        if (glm::dot(q, bone.restRotation) < 0.0f) q = -q;
        // The difference is a plain four-component vector, not a rotation; it becomes one only
        // when Apply adds rest and normalises.
        const glm::quat& r = bone.restRotation;
        bone.rotation += weight * glm::vec4(q.x - r.x, q.y - r.y, q.z - r.z, q.w - r.w);
    }
    if (track.animatesScale())
        bone.scale += weight * (SampleVector(track, AnimatedProperty::ScaleX, bone.restScale, time) - bone.restScale);
}

// Accepts the -1 that SlotOf gives for an unknown clip and does nothing.
void AnimatorPose::Add(int slot, float clipTime, float weight) {
    if (slot < 0 || weight <= 0.0f) return;
    const BoundClip& bound = clips_[slot];
    const auto& tracks = bound.clip->tracks();
    for (size_t i = 0; i < tracks.size(); ++i)
        if (const int bone = bound.boneOfTrack[i]; bone >= 0) AddTrack(bones_[bone], tracks[i], clipTime, weight);
}

void AnimatorPose::Apply() const {
    for (const Bone& bone : bones_) {
        Transform* t = bone.transform.get();
        // A bone whose transform reference has become null is passed over.
        if (!t) continue;
        if (bone.animatesPosition) t->SetLocalPosition(bone.restPosition + bone.position);
        if (bone.animatesRotation) {
            const glm::quat& r = bone.restRotation;
            const glm::quat sum(r.w + bone.rotation.w, r.x + bone.rotation.x, r.y + bone.rotation.y,
                                r.z + bone.rotation.z);
            const float length = glm::length(sum);
            // Opposing rotations can cancel to a zero sum, which has no direction to normalise, so
            // rest is used.
            t->SetLocalRotation(length > 0.0f ? sum / length : r);
        }
        if (bone.animatesScale) t->SetLocalScale(bone.restScale + bone.scale);
    }
}

// Writes all three values whether animated or not, so other changes to the local placement of a
// bound transform are undone too.
void AnimatorPose::RestoreRest() const {
    for (const Bone& bone : bones_) {
        Transform* t = bone.transform.get();
        if (!t) continue;
        t->SetLocalPosition(bone.restPosition);
        t->SetLocalRotation(bone.restRotation);
        t->SetLocalScale(bone.restScale);
    }
}

}  // namespace engine
