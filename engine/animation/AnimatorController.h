#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/AnimatorState.h"

namespace engine {

class AnimationClip;
class BlendTree;

// A small state machine of clips and blend trees driven by parameters,
// shared by pointer between animators. Build it completely (parameters
// first, then states, then transitions) before handing it to an animator.
// Bad definitions are refused with an error in the log.
class AnimatorController {
public:
    // The source of transitions that may leave whatever state is playing;
    // they are tried before the playing state's own.
    static constexpr int kAnyState = -1;

    explicit AnimatorController(std::string name = "Animator Controller");
    static std::shared_ptr<AnimatorController> Create(std::string name);

    const std::string& name() const { return name_; }

    void AddParameter(const std::string& name, AnimatorControllerParameterType type, float defaultFloat = 0.0f,
                      bool defaultBool = false);
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    // The index of the parameter with that name hash; -1 for none.
    int ParameterIndex(int nameHash) const;

    // The new state's index; -1 when refused. The first state added is the
    // default state until another is chosen.
    int AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip);
    int AddState(const std::string& name, std::shared_ptr<const BlendTree> blendTree);
    // Playback speed of a state, times the value of a float parameter when
    // one is named.
    void SetStateSpeed(int state, float speed, const std::string& multiplierParameter = "");
    void SetDefaultState(int state);
    int defaultState() const { return defaultState_; }
    int FindState(const std::string& name) const;  // -1 for none
    const std::vector<AnimatorState>& states() const { return states_; }

    // From a state index or kAnyState.
    void AddTransition(int from, AnimatorTransition transition);
    const std::vector<AnimatorTransition>& anyStateTransitions() const { return anyStateTransitions_; }

private:
    bool ValidState(int state, const char* what) const;
    int AddStateRecord(AnimatorState state);
    bool ResolveConditions(AnimatorTransition& transition) const;
    int FloatParameter(const std::string& name, const char* role) const;

    std::string name_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> anyStateTransitions_;
    int defaultState_ = -1;
};

}  // namespace engine
