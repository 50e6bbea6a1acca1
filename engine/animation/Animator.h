#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorClipInfo.h"
#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/AnimatorPose.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class AnimationClip;
class AnimatorController;
struct AnimatorState;
struct AnimatorTransition;

// Plays an animator controller on the transforms below its object.
//
// Frame order: each enabled animator on an active object is evaluated once
// per frame after every component's Update and before any LateUpdate (it
// runs as a routine waiting a frame), so parameters set in Update show in
// the same frame's pose and a camera following in LateUpdate sees it.
//
// Evaluation: the state machine moves on by the scaled frame time, a
// transition that holds starts a cross-fade, the playing clips are sampled
// and blended by weight into the transforms, and then the animation events
// that playback passed are handed to every component of this object that
// implements AnimationEventReceiver, each with the firing clip's weight.
//
// Parameters are addressed by StringToHash of their names. Instantiating
// copies the controller, never the playback: a copy starts in the default
// state with default parameter values. The transforms are bound (and their
// resting placement taken) at the first evaluation.
class Animator final : public Behaviour<Animator> {
public:
    Animator() = default;
    Animator(const Animator& other);

    // Stable across runs and platforms (32-bit FNV-1a of the UTF-8 bytes).
    static int StringToHash(const std::string& name);

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Starts over in the controller's default state with default values.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Unknown ids, or ids of a parameter of another kind, are reported once
    // per id and otherwise ignored (getters then return 0 / false).
    void SetFloat(int id, float value);
    // Moves the value toward value by critically damped smoothing over
    // dampTime seconds, one step of deltaTime.
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    float GetFloat(int id) const;
    void SetBool(int id, bool value);
    bool GetBool(int id) const;  // also reads a trigger
    // A trigger stays set until a transition that tests it fires.
    void SetTrigger(int id);
    void ResetTrigger(int id);

    // Jumps to a state at once, dropping any cross-fade.
    void Play(const std::string& stateName, float normalizedTime = 0.0f);
    // One step of deltaTime seconds; the engine calls it every frame. Call
    // it by hand only to drive an animator outside the frame loop.
    void Evaluate(float deltaTime);

    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    AnimatorStateInfo GetNextAnimatorStateInfo() const;  // valid during a cross-fade
    bool IsInTransition() const { return inTransition_; }
    // The clips of the playing (or fading-in) state with their weights.
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo() const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback {
        int state = -1;
        double time = 0.0;          // normalised: cycles played
        double previousTime = 0.0;  // before this frame's step
        bool includeStart = true;   // an event right at time fires on the first step
    };
    struct ParameterValue {
        float value = 0.0f;
        bool flag = false;
        float dampVelocity = 0.0f;
    };

    Routine EvaluateEveryFrame();
    void ResetPlayback();
    void Bind();

    const AnimatorState& StateOf(const Playback& playback) const;
    // Weights of the state's clips (one for a clip state) into weights_.
    void ComputeClipWeights(const AnimatorState& state) const;
    float CycleLength(const AnimatorState& state) const;
    float PlaybackRate(const AnimatorState& state) const;
    void Advance(Playback& playback, float deltaTime) const;
    float NextWeight() const;

    void Contribute(Playback& playback, float weight);
    void ContributeClip(const AnimationClip& clip, const Playback& playback, float weight);
    void CollectEvents(const AnimationClip& clip, const Playback& playback, float weight);
    void DispatchEvents();

    void TryTransitions();
    bool Holds(const AnimatorTransition& transition) const;
    bool ReachedExitTime(float exitTime) const;
    void StartTransition(const AnimatorTransition& transition);

    // The index of the parameter id of the kind asked for; -1 (reported) otherwise.
    int FindParameter(int id, AnimatorControllerParameterType kind) const;
    void WarnOnce(int key, const std::string& message) const;
    AnimatorStateInfo InfoOf(const Playback& playback) const;
    std::vector<AnimatorClipInfo> ClipInfoOf(const Playback& playback, float weight) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParameterValue> values_;
    Playback current_;
    Playback next_;
    bool inTransition_ = false;
    float transitionElapsed_ = 0.0f;
    float transitionDuration_ = 0.0f;
    bool bound_ = false;
    AnimatorPose pose_;
    mutable std::vector<float> weights_;
    std::vector<AnimationEvent> pendingEvents_;
    std::vector<AnimationEvent> dispatching_;
    mutable std::vector<int> warned_;
};

}  // namespace engine
