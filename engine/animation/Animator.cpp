/*
 * Steps a state machine over animation clips and writes the blended result to the transforms.
 * Evaluate advances the playing state, and during a cross-fade the one fading in, adds their clips
 * to pose_ by weight, applies the pose, then tests transitions and finally dispatches the events
 * gathered on the way. Times are counted in cycles of a state, so clips of different lengths in a
 * blend stay in step. values_ runs parallel to the controller's parameter list, and ResetPlayback
 * rebuilds it whenever the controller changes.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/BlendTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

const char* KindName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float: return "float";
        case AnimatorControllerParameterType::Bool: return "bool";
        case AnimatorControllerParameterType::Trigger: return "trigger";
    }
    return "?";
}

// Where in the clip (seconds) a state at normalised time stands.
float SampleTime(const AnimationClip& clip, double normalizedTime) {
    // At normalised time 2.25 a looping clip of 2 s is sampled at 0.5 s, while one that does not
    // loop stays at 2 s.
    const double cycle = clip.isLooping() ? normalizedTime - std::floor(normalizedTime)
                                          : std::clamp(normalizedTime, 0.0, 1.0);
    return static_cast<float>(cycle) * clip.length();
}

}  // namespace

// The members not named here take their defaults, so the copy is unbound and will bind to its own
// transforms, and it has reported no warnings yet.
Animator::Animator(const Animator& other) : Behaviour<Animator>(other), controller_(other.controller_) {
    ResetPlayback();
}

int Animator::StringToHash(const std::string& name) {
    std::uint32_t hash = 2166136261u;
    // Reading the bytes as unsigned keeps non-ASCII characters from being sign-extended, and the
    // unsigned product wraps modulo 2^32. Hashes of 2^31 and above come out as negative ids, which
    // are valid.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The rest pose is restored while pose_ still belongs to the old controller; clearing bound_
    // then makes the next Evaluate bind afresh.
    pose_.RestoreRest();
    bound_ = false;
    controller_ = std::move(controller);
    ResetPlayback();
}

void Animator::ResetPlayback() {
    values_.clear();
    inTransition_ = false;
    // Without a controller the state stays -1, which Evaluate and the report getters take as
    // nothing to play.
    current_ = Playback{};
    if (!controller_) return;
    for (const auto& parameter : controller_->parameters())
        values_.push_back(ParameterValue{parameter.defaultFloat, parameter.defaultBool, 0.0f});
    current_.state = controller_->defaultState();
}

void Animator::OnEnable() { StartCoroutine(EvaluateEveryFrame()); }

// Playback and parameter values are left alone, so enabling the animator again carries on from
// where it stopped.
void Animator::OnDisable() { StopAllCoroutines(); }

Routine Animator::EvaluateEveryFrame() {
    for (;;) {
        co_await NextFrame();
        Evaluate(Time::deltaTime());
    }
}

// ---- parameters

void Animator::WarnOnce(int key, const std::string& message) const {
    // Keys share one list: 0 for the missing controller, parameter ids, and hashes of event names
    // behind an "event:" prefix that sets them apart from parameter names. The list outlives a
    // change of controller, so an id already reported stays silent.
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Debug::LogWarning(fmt::format("Animator on '{}': {}", gameObject() ? gameObject()->name() : name(), message));
}

int Animator::FindParameter(int id, AnimatorControllerParameterType kind) const {
    if (!controller_) {
        WarnOnce(0, "it has no controller, so its parameters are ignored");
        return -1;
    }
    const int index = controller_->ParameterIndex(id);
    // The second test protects the indexing of values_, which is sized at the last reset.
    if (index < 0 || index >= static_cast<int>(values_.size())) {
        WarnOnce(id, fmt::format("no parameter has the hash {}", id));
        return -1;
    }
    const auto& parameter = controller_->parameters()[index];
    // A trigger passes as a bool so that GetBool can read it; SetBool comes through here too and
    // has to turn triggers away itself.
    const bool readsTriggerAsBool =
        kind == AnimatorControllerParameterType::Bool && parameter.type == AnimatorControllerParameterType::Trigger;
    if (parameter.type != kind && !readsTriggerAsBool) {
        WarnOnce(id, fmt::format("parameter '{}' is a {}, not a {}", parameter.name, KindName(parameter.type),
                                 KindName(kind)));
        return -1;
    }
    return index;
}

void Animator::SetFloat(int id, float value) {
    if (const int i = FindParameter(id, AnimatorControllerParameterType::Float); i >= 0) values_[i].value = value;
}

void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
    if (const int i = FindParameter(id, AnimatorControllerParameterType::Float); i >= 0) {
        ParameterValue& v = values_[i];
        // The smoothing velocity is stored with the parameter so that the movement runs on
        // smoothly from one call to the next.
        v.value = Mathf::SmoothDamp(v.value, value, v.dampVelocity, dampTime, deltaTime);
    }
}

float Animator::GetFloat(int id) const {
    const int i = FindParameter(id, AnimatorControllerParameterType::Float);
    return i >= 0 ? values_[i].value : 0.0f;
}

void Animator::SetBool(int id, bool value) {
    const int i = FindParameter(id, AnimatorControllerParameterType::Bool);
    if (i < 0) return;
    if (controller_->parameters()[i].type == AnimatorControllerParameterType::Trigger) {
        WarnOnce(id, "SetBool on trigger '" + controller_->parameters()[i].name + "': use SetTrigger");
        return;
    }
    values_[i].flag = value;
}

bool Animator::GetBool(int id) const {
    const int i = FindParameter(id, AnimatorControllerParameterType::Bool);
    return i >= 0 && values_[i].flag;
}

void Animator::SetTrigger(int id) {
    if (const int i = FindParameter(id, AnimatorControllerParameterType::Trigger); i >= 0) values_[i].flag = true;
}

void Animator::ResetTrigger(int id) {
    if (const int i = FindParameter(id, AnimatorControllerParameterType::Trigger); i >= 0) values_[i].flag = false;
}

// ---- playback

void Animator::Play(const std::string& stateName, float normalizedTime) {
    const int state = controller_ ? controller_->FindState(stateName) : -1;
    if (state < 0) {
        Debug::LogError(fmt::format("Animator on '{}': no state named '{}'", gameObject() ? gameObject()->name() : name(),
                                    stateName));
        return;
    }
    // Both times start at the same point with includeStart set, so an event exactly there fires on
    // the next step, while events before it do not. The transforms keep their pose until that
    // step.
    current_ = Playback{state, normalizedTime, normalizedTime, true};
    inTransition_ = false;
}

// Needs a controller and an object, which Evaluate checks before calling.
void Animator::Bind() {
    pose_.Bind(transform(), *controller_, gameObject()->name());
    bound_ = true;
}

const AnimatorState& Animator::StateOf(const Playback& playback) const { return controller_->states()[playback.state]; }

// weights_ is one scratch buffer for all states: every call overwrites it, and CycleLength calls
// this for a blend tree. Compute the weights right before reading them.
void Animator::ComputeClipWeights(const AnimatorState& state) const {
    if (state.blendTree)
        state.blendTree->ComputeWeights(values_[state.blendParameterIndex].value, weights_);
    else
        weights_.assign(1, 1.0f);
}

float Animator::CycleLength(const AnimatorState& state) const {
    if (state.clip) return state.clip->length();
    ComputeClipWeights(state);
    float length = 0.0f;
    const auto& children = state.blendTree->children();
    // Weights 0.25 and 0.75 on clips of 1 s and 2 s give a cycle of 1.75 s, so the playback speed
    // shifts gradually with the blend.
    for (size_t i = 0; i < children.size(); ++i) length += weights_[i] * children[i].clip->length();
    return length;
}

float Animator::PlaybackRate(const AnimatorState& state) const {
    const float length = CycleLength(state);
    // A state without length stands still instead of dividing by zero. Otherwise the result is in
    // cycles per second: speed 2 on a 0.5 s cycle gives 4.
    if (length <= 0.0f) return 0.0f;
    float speed = state.speed;
    if (state.speedParameterIndex >= 0) speed *= values_[state.speedParameterIndex].value;
    // Playback runs forward only; events and exit times assume it.
    return std::max(speed, 0.0f) / length;
}

void Animator::Advance(Playback& playback, float deltaTime) const {
    // The old time must be saved before the step, since events and exit times are judged by what
    // lies between previousTime and time.
    playback.previousTime = playback.time;
    playback.time += static_cast<double>(deltaTime) * PlaybackRate(StateOf(playback));
}

float Animator::NextWeight() const {
    if (!inTransition_) return 0.0f;
    // A fade of 0.25 s that has run for 0.1 s gives the next state 0.4 and leaves 0.6 to the
    // current one.
    return transitionDuration_ > 0.0f ? std::min(transitionElapsed_ / transitionDuration_, 1.0f) : 1.0f;
}

void Animator::Evaluate(float deltaTime) {
    if (!controller_ || current_.state < 0 || !gameObject()) return;
    if (!bound_) Bind();
    // A negative step counts as zero, since time must not run backwards.
    const float dt = std::max(deltaTime, 0.0f);
    Advance(current_, dt);
    if (inTransition_) {
        Advance(next_, dt);
        transitionElapsed_ += dt;
    }
    const float nextWeight = NextWeight();
    pose_.Begin();
    Contribute(current_, 1.0f - nextWeight);
    if (inTransition_) Contribute(next_, nextWeight);
    pose_.Apply();
    // The fade ends after its full-weight pose has been applied. The state keeps the time it
    // reached while fading in, so the motion does not jump.
    if (inTransition_ && nextWeight >= 1.0f) {
        current_ = next_;
        inTransition_ = false;
    }
    // No transition is tested during a fade, so a trigger set meanwhile waits for its end. One
    // that starts here shows from the next step, as the pose is already applied.
    if (!inTransition_) TryTransitions();
    // Events go last because receivers may call Play, change the controller or destroy the object,
    // which must not happen halfway through the step.
    DispatchEvents();
}

void Animator::Contribute(Playback& playback, float weight) {
    // A state without weight gives neither pose nor events, and it keeps includeStart. After a
    // zero-length first step of a fade, an event at the start point can therefore still fire.
    if (weight <= 0.0f) return;
    const AnimatorState& state = StateOf(playback);
    if (state.clip) {
        ContributeClip(*state.clip, playback, weight);
    } else {
        ComputeClipWeights(state);
        const auto& children = state.blendTree->children();
        // All children are sampled at the same normalised time. A child with blend weight 0.5 in a
        // state faded to 0.4 contributes 0.2.
        for (size_t i = 0; i < children.size(); ++i)
            if (weights_[i] > 0.0f) ContributeClip(*children[i].clip, playback, weight * weights_[i]);
    }
    playback.includeStart = false;
}

void Animator::ContributeClip(const AnimationClip& clip, const Playback& playback, float weight) {
    pose_.Add(pose_.SlotOf(&clip), SampleTime(clip, playback.time), weight);
    CollectEvents(clip, playback, weight);
}

void Animator::CollectEvents(const AnimationClip& clip, const Playback& playback, float weight) {
    const float length = clip.length();
    if (clip.events().empty() || length <= 0.0f) return;
    const double from = playback.previousTime;
    const double to = playback.time;
    // A looping clip passes each event once per cycle, however many cycles one step spans.
    const auto firstCycle = clip.isLooping() ? static_cast<long long>(std::floor(from)) : 0LL;
    // A clip that does not loop has the single cycle 0, so its events are not met again when time
    // runs past 1.
    const auto lastCycle = clip.isLooping() ? static_cast<long long>(std::floor(to)) : 0LL;
    for (long long cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const AnimationEvent& e : clip.events()) {
            // An event at 0.5 s in a looping 2 s clip sits at 0.25 of each cycle. A step from 0.9
            // to 2.3 meets it at 1.25 and 2.25 and fires it twice; 0.25 lies before the step.
            const double at = static_cast<double>(cycle) + static_cast<double>(e.time) / length;
            // The start of the step is left out and its end counts, so an event right on the
            // border of two steps fires once. The first step of a state has no step before it and
            // includes its start.
            const bool passed = playback.includeStart ? at >= from : at > from;
            if (!passed || at > to) continue;
            AnimationEvent fired = e;
            fired.animatorClipInfo = AnimatorClipInfo{&clip, weight};
            pendingEvents_.push_back(std::move(fired));
        }
    }
}

void Animator::DispatchEvents() {
    if (pendingEvents_.empty()) return;
    // Receivers may set parameters or fire more: take this frame's batch first.
    std::swap(dispatching_, pendingEvents_);
    pendingEvents_.clear();
    for (const AnimationEvent& e : dispatching_) {
        bool received = false;
        const auto& components = gameObject()->components();
        // An index is used and the size read again each round, because a receiver may add or
        // remove components during the loop, which could invalidate iterators.
        for (size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            auto* receiver = c->IsAlive() ? dynamic_cast<AnimationEventReceiver*>(c) : nullptr;
            if (!receiver) continue;
            receiver->OnAnimationEvent(e);
            received = true;
            // A receiver may have destroyed this animator, in which case the remaining events are
            // dropped.
            if (!IsAlive()) return;
        }
        if (!received)
            WarnOnce(StringToHash("event:" + e.functionName),
                     fmt::format("event '{}' has no receiver on the object", e.functionName));
    }
    dispatching_.clear();
}

// ---- transitions

bool Animator::ReachedExitTime(float exitTime) const {
    // From 1 upwards the exit time counts cycles since the state's time 0 and stays reached once
    // passed, so conditions may come true later.
    if (exitTime >= 1.0f) return current_.time >= exitTime;
    // Below one cycle the exit point comes round in every cycle: did this step pass one?
    const double point = std::max(exitTime, 0.0f);
    // For exit point 0.75, a step from 1.7 to 1.8 finds the latest point at floor(1.05) + 0.75 =
    // 1.75, which lies inside the step. The next step to 1.9 finds 1.75 again, now behind it, and
    // fails. At time 0.5 the result is -0.25, a point before the first cycle, which the check on
    // zero rejects.
    const double latestPoint = std::floor(current_.time - point) + point;
    return latestPoint >= 0.0 && latestPoint > current_.previousTime;
}

// All conditions must hold together, and a transition with neither conditions nor exit time holds
// at once. The thresholds are strict, so a value equal to one satisfies neither Greater nor Less.
// Triggers are read but not cleared here; only the transition that starts uses them up.
bool Animator::Holds(const AnimatorTransition& transition) const {
    if (transition.hasExitTime && !ReachedExitTime(transition.exitTime)) return false;
    for (const AnimatorCondition& c : transition.conditions) {
        const ParameterValue& v = values_[c.parameterIndex];
        switch (c.mode) {
            case AnimatorConditionMode::If: if (!v.flag) return false; break;
            case AnimatorConditionMode::IfNot: if (v.flag) return false; break;
            case AnimatorConditionMode::Greater: if (!(v.value > c.threshold)) return false; break;
            case AnimatorConditionMode::Less: if (!(v.value < c.threshold)) return false; break;
        }
    }
    return true;
}

void Animator::TryTransitions() {
    // Any-state transitions take precedence over the state's own, and within a list the first that
    // holds wins, so the order of the lists matters. At most one starts per step.
    for (const AnimatorTransition& t : controller_->anyStateTransitions()) {
        // Without the self check, a bool that stays true would restart the state again and again.
        if ((t.canTransitionToSelf || t.destination != current_.state) && Holds(t)) {
            StartTransition(t);
            return;
        }
    }
    for (const AnimatorTransition& t : StateOf(current_).transitions) {
        if (Holds(t)) {
            StartTransition(t);
            return;
        }
    }
}

void Animator::StartTransition(const AnimatorTransition& transition) {
    // Every trigger the transition tests is cleared, so one SetTrigger starts one transition;
    // triggers it does not test stay set.
    for (const AnimatorCondition& c : transition.conditions)
        if (controller_->parameters()[c.parameterIndex].type == AnimatorControllerParameterType::Trigger)
            values_[c.parameterIndex].flag = false;
    const Playback destination{transition.destination, transition.offset, transition.offset, true};
    // Without a duration there is nothing to blend: the state is replaced at once and first posed
    // on the next step.
    if (transition.duration <= 0.0f) {
        current_ = destination;
        return;
    }
    next_ = destination;
    inTransition_ = true;
    transitionElapsed_ = 0.0f;
    transitionDuration_ = transition.duration;
}

// ---- reports

AnimatorStateInfo Animator::InfoOf(const Playback& playback) const {
    const AnimatorState& state = StateOf(playback);
    return AnimatorStateInfo{state.nameHash, playback.time, CycleLength(state), true};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    return controller_ && current_.state >= 0 ? InfoOf(current_) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo() const {
    // next_ keeps its old contents after a fade, so inTransition_ decides whether it means
    // anything.
    return controller_ && inTransition_ ? InfoOf(next_) : AnimatorStateInfo{};
}

std::vector<AnimatorClipInfo> Animator::ClipInfoOf(const Playback& playback, float weight) const {
    std::vector<AnimatorClipInfo> infos;
    const AnimatorState& state = StateOf(playback);
    // A single clip is listed even at weight 0, whereas blend children without weight are left out
    // below.
    if (state.clip) {
        infos.push_back(AnimatorClipInfo{state.clip.get(), weight});
        return infos;
    }
    ComputeClipWeights(state);
    const auto& children = state.blendTree->children();
    for (size_t i = 0; i < children.size(); ++i)
        if (weights_[i] > 0.0f) infos.push_back(AnimatorClipInfo{children[i].clip.get(), weight * weights_[i]});
    return infos;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo() const {
    if (!controller_ || current_.state < 0) return {};
    // This weight and the one given for the next state add up to 1 during a fade; outside a fade
    // the current state has it all.
    return ClipInfoOf(current_, 1.0f - NextWeight());
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo() const {
    if (!controller_ || !inTransition_) return {};
    return ClipInfoOf(next_, NextWeight());
}

}  // namespace engine
