/*
 * Drives the frame and keeps the registry of scene components. Register puts a component on the
 * lists; Step samples input, starts what is new, runs fixed steps, Update, routines, LateUpdate
 * and rendering, and then destroys what was queued. The lists hold raw pointers, so a dead
 * component stays allocated, buried alone or with its object, until Compact has dropped it from
 * them at the end of the frame.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
Engine* current = nullptr;
}

Engine::Engine() {
    assert(current == nullptr && "one engine at a time");
    current = this;
    Time::state() = Time::State{};
    scenes_ = std::make_unique<SceneRuntime>();
}

Engine::~Engine() {
    // Last added first: a module may rely on those added before it (the
    // interface on the render system's GL context).
    for (auto m = modules_.rbegin(); m != modules_.rend(); ++m) (*m)->Shutdown();
    scenes_->DestroyEverything();
    routines_.Collect();
    components_.clear();
    unstarted_.clear();
    fixedUpdaters_.clear();
    updaters_.clear();
    lateUpdaters_.clear();
    buriedComponents_.clear();
    buriedObjects_.clear();
    scenes_.reset();
    // Modules stay listed until here, so GetModule still finds them, already shut down, while the
    // scenes are torn down.
    modules_.clear();
    Time::SetTimeScale(1.0f);
    current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no engine is running");
    return *current;
}

bool Engine::Exists() { return current != nullptr; }

void Engine::AddModule(std::shared_ptr<EngineModule> module) { modules_.push_back(std::move(module)); }

void Engine::Register(Component* component) {
    // Most components (transforms, tiles' renderers and colliders) have no
    // per-step callbacks at all; they never join those lists.
    component->lacks_ |= component->MissingCallbacks();
    const unsigned lacks = component->lacks_;
    components_.push_back(component);
    unstarted_.push_back(component);
    // A clear bit means only that the callback may exist: the base version sets the bit when first
    // called, and Compact then drops the entry.
    if (!(lacks & Component::kLacksFixedUpdate)) fixedUpdaters_.push_back(component);
    if (!(lacks & Component::kLacksUpdate)) updaters_.push_back(component);
    if (!(lacks & Component::kLacksLateUpdate)) lateUpdaters_.push_back(component);
}

template <class Call>
void Engine::ForEachRunning(std::vector<Component*>& list, unsigned lacks, Call call) {
    // Components added during the pass wait for the next one.
    const size_t count = list.size();
    // By index, since a callback that adds a component may reallocate the list.
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // lacks_ is read again because a bit can be set mid-frame: a second fixed step skips what
        // the first found lacking.
        if ((c->lacks_ & lacks) == 0 && c->IsAlive() && c->started_ && c->isActiveAndEnabled()) call(c);
    }
}

void Engine::RunStarts() {
    const size_t count = unstarted_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = unstarted_[i];
        // An inactive or disabled component stays listed and is tried again next frame.
        if (!c->started_ && c->IsAlive() && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
}

// Carries unused time over: with 2.5 steps accumulated, two run and half a step is left for later
// frames.
void Engine::RunFixedSteps(float scaledDelta) {
    Time::State& t = Time::state();
    fixedAccumulator_ += scaledDelta;
    // Guard against float drift leaving a step a hair short.
    while (fixedAccumulator_ + 1e-6 >= Time::kFixedStep) {
        fixedAccumulator_ -= Time::kFixedStep;
        t.fixedTime += Time::kFixedStep;
        t.inFixedStep = true;
        ForEachRunning(fixedUpdaters_, Component::kLacksFixedUpdate, [](Component* c) { c->FixedUpdate(); });
        for (auto& m : modules_) m->PhysicsStep(Time::kFixedStep);
        t.inFixedStep = false;
        routines_.ResumeAfterFixedStep();
    }
    // The tolerance can let a step run slightly early and leave a tiny negative rest.
    if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
}

void Engine::Step(float deltaSeconds) {
    Time::State& t = Time::state();
    // A long stall counts as at most kMaximumDeltaTime, which also limits the fixed steps run to
    // catch up; a negative delta counts as zero.
    const float unscaled = std::clamp(deltaSeconds, 0.0f, Time::kMaximumDeltaTime);
    t.frameCount += 1;
    t.unscaledDeltaTime = unscaled;
    t.unscaledTime += unscaled;
    t.deltaTime = unscaled * t.timeScale;
    t.time += t.deltaTime;

    for (auto& m : modules_) m->SampleInput();
    // Before the fixed steps, so Start also precedes the first FixedUpdate.
    RunStarts();
    RunFixedSteps(t.deltaTime);
    ForEachRunning(updaters_, Component::kLacksUpdate, [](Component* c) { c->Update(); });
    routines_.ResumeAfterUpdate();
    ForEachRunning(lateUpdaters_, Component::kLacksLateUpdate, [](Component* c) { c->LateUpdate(); });
    for (auto& m : modules_) m->Render();
    EndOfFrame();
}

void Engine::RunFrames(int frames, float deltaSeconds) {
    for (int i = 0; i < frames; ++i) Step(deltaSeconds);
}

// The predicate is tested before each step and once after the last: maxFrames 3 allows three steps
// and four tests, and 0 tests without stepping.
bool Engine::RunUntil(const std::function<bool()>& predicate, int maxFrames, float deltaSeconds) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        Step(deltaSeconds);
    }
    return predicate();
}

void Engine::QueueDestroy(Object* target) { destroyQueue_.push_back(Ref<Object>(target)); }

void Engine::ProcessQueuedDestroys() {
    // Destroying may queue more (OnDestroy callbacks); take them in rounds.
    while (!destroyQueue_.empty()) {
        // Taken out first, so a callback that queues more does not grow the vector being looped
        // over.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& target : queue)
            if (target) DestroyImmediate(target.get());
    }
}

void Engine::Bury(std::unique_ptr<GameObject> object) { buriedObjects_.push_back(std::move(object)); }
void Engine::Bury(std::unique_ptr<Component> component) { buriedComponents_.push_back(std::move(component)); }

void Engine::Compact() {
    // Every component that dies goes to the burial lists first, so with none
    // buried the long registry has nothing to drop (a 64 x 64 hall holds tens
    // of thousands of components).
    if (!buriedComponents_.empty() || !buriedObjects_.empty())
        std::erase_if(components_, [](Component* c) { return !c->IsAlive(); });
    std::erase_if(unstarted_, [](Component* c) { return !c->IsAlive() || c->started_; });
    auto prune = [](std::vector<Component*>& list, unsigned lacks) {
        std::erase_if(list, [lacks](Component* c) { return !c->IsAlive() || (c->lacks_ & lacks) != 0; });
    };
    prune(fixedUpdaters_, Component::kLacksFixedUpdate);
    prune(updaters_, Component::kLacksUpdate);
    prune(lateUpdaters_, Component::kLacksLateUpdate);
    routines_.Collect();
    // Freed only after the lists above were pruned, because pruning reads IsAlive through the raw
    // pointers.
    buriedComponents_.clear();
    buriedObjects_.clear();
}

void Engine::EndOfFrame() {
    ProcessQueuedDestroys();
    scenes_->EndOfFrame();
    for (auto& m : modules_) m->EndFrame();
    Compact();
}

}  // namespace engine
