/*
 * Turns the names a caller gives for parameters, states and transitions into indices as each piece
 * is added. A blend parameter, a speed multiplier and the parameter of a condition are looked up
 * on the spot, so parameters have to exist before the states that use them, and states before
 * their transitions. A definition that fails a check is logged and dropped, leaving the controller
 * as it was. Nothing here removes or reorders entries, which keeps the stored indices valid.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/animation/BlendTree.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

bool TestsBool(AnimatorConditionMode mode) {
    return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
}

}  // namespace

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

std::shared_ptr<AnimatorController> AnimatorController::Create(std::string name) {
    return std::make_shared<AnimatorController>(std::move(name));
}

// Duplicates are detected by hash, because lookups go by hash too: a different name with an equal
// hash would be refused as well, since it could never be found behind the first.
void AnimatorController::AddParameter(const std::string& name, AnimatorControllerParameterType type,
                                      float defaultFloat, bool defaultBool) {
    const int hash = Animator::StringToHash(name);
    if (ParameterIndex(hash) >= 0) {
        Debug::LogError(fmt::format("Animator controller '{}': parameter '{}' exists already", name_, name));
        return;
    }
    parameters_.push_back(AnimatorControllerParameter{name, hash, type, defaultFloat, defaultBool});
}

int AnimatorController::ParameterIndex(int nameHash) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

// Checks the type as well as the name, so callers can store the index and later read a float
// through it. The role is only wording for the log.
int AnimatorController::FloatParameter(const std::string& name, const char* role) const {
    const int index = ParameterIndex(Animator::StringToHash(name));
    if (index < 0 || parameters_[index].type != AnimatorControllerParameterType::Float) {
        Debug::LogError(fmt::format("Animator controller '{}': {} '{}' is not a float parameter", name_, role, name));
        return -1;
    }
    return index;
}

// Both AddState overloads end here. The name must be new, and the hash is filled in here so that
// it always belongs to the stored name.
int AnimatorController::AddStateRecord(AnimatorState state) {
    if (FindState(state.name) >= 0) {
        Debug::LogError(fmt::format("Animator controller '{}': state '{}' exists already", name_, state.name));
        return -1;
    }
    state.nameHash = Animator::StringToHash(state.name);
    states_.push_back(std::move(state));
    // Only the first state finds the default still at -1; later ones leave it alone, as well as
    // any choice made by SetDefaultState.
    if (defaultState_ < 0) defaultState_ = 0;
    return static_cast<int>(states_.size()) - 1;
}

int AnimatorController::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip) {
    if (!clip) {
        Debug::LogError(fmt::format("Animator controller '{}': state '{}' needs a clip", name_, name));
        return -1;
    }
    AnimatorState state;
    state.name = name;
    state.clip = std::move(clip);
    return AddStateRecord(std::move(state));
}

// The tree must already have children at this point, and its parameter must be a float of this
// controller. Children added to the shared tree afterwards are not checked here.
int AnimatorController::AddState(const std::string& name, std::shared_ptr<const BlendTree> blendTree) {
    if (!blendTree || blendTree->children().empty()) {
        Debug::LogError(fmt::format("Animator controller '{}': state '{}' needs a blend tree with children", name_,
                                    name));
        return -1;
    }
    const int parameter = FloatParameter(blendTree->parameter(), "the blend parameter");
    if (parameter < 0) return -1;
    AnimatorState state;
    state.name = name;
    state.blendTree = std::move(blendTree);
    state.blendParameterIndex = parameter;
    return AddStateRecord(std::move(state));
}

bool AnimatorController::ValidState(int state, const char* what) const {
    if (state >= 0 && state < static_cast<int>(states_.size())) return true;
    Debug::LogError(fmt::format("Animator controller '{}': {} {} is not a state", name_, what, state));
    return false;
}

// Both values are replaced together: leaving the multiplier name empty drops an earlier
// multiplier, while a name that is not a float parameter leaves speed and multiplier unchanged.
void AnimatorController::SetStateSpeed(int state, float speed, const std::string& multiplierParameter) {
    if (!ValidState(state, "speed of")) return;
    int multiplier = -1;
    if (!multiplierParameter.empty()) {
        multiplier = FloatParameter(multiplierParameter, "the speed multiplier");
        if (multiplier < 0) return;
    }
    states_[state].speed = speed;
    states_[state].speedParameterIndex = multiplier;
}

void AnimatorController::SetDefaultState(int state) {
    if (ValidState(state, "default")) defaultState_ = state;
}

int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Fills in the index of each condition and stops at the first bad one. The transition may then be
// half resolved, so the caller has to discard it.
bool AnimatorController::ResolveConditions(AnimatorTransition& transition) const {
    for (AnimatorCondition& condition : transition.conditions) {
        condition.parameterIndex = ParameterIndex(Animator::StringToHash(condition.parameter));
        if (condition.parameterIndex < 0) {
            Debug::LogError(fmt::format("Animator controller '{}': a condition names the unknown parameter '{}'",
                                        name_, condition.parameter));
            return false;
        }
        const bool isFloat = parameters_[condition.parameterIndex].type == AnimatorControllerParameterType::Float;
        // Equal means mismatch: a float tested with If gives true == true, a bool tested with
        // Greater gives false == false, and both are refused. A float with Greater gives true ==
        // false and passes.
        if (isFloat == TestsBool(condition.mode)) {
            Debug::LogError(fmt::format("Animator controller '{}': parameter '{}' cannot be tested that way "
                                        "(If/IfNot take a bool or trigger, Greater/Less a float)",
                                        name_, condition.parameter));
            return false;
        }
    }
    return true;
}

// Takes the transition by value, so resolving its conditions does not touch the caller's object,
// and it is stored only after every check has passed.
void AnimatorController::AddTransition(int from, AnimatorTransition transition) {
    if (from != kAnyState && !ValidState(from, "transition source")) return;
    if (!ValidState(transition.destination, "transition destination")) return;
    // With neither a condition nor an exit time, nothing would hold the transition back.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        Debug::LogError(fmt::format("Animator controller '{}': a transition needs a condition or an exit time", name_));
        return;
    }
    if (!ResolveConditions(transition)) return;
    // kAnyState is -1 and must not reach the index into states_, so it has a list of its own.
    if (from == kAnyState)
        anyStateTransitions_.push_back(std::move(transition));
    else
        states_[from].transitions.push_back(std::move(transition));
}

}  // namespace engine
