/*
 * Resumes each coroutine when the wait stored in its state is met. Start and StartChild list a
 * state and run it to its first wait, later passes resume it through ResumeWhere, and Finish hands
 * control back to an awaiting parent. Ended states stay listed until Collect, which must not run
 * during a pass because passes walk the list by index.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    // The state does not destroy its coroutine by itself, so clearing the list alone would leak
    // the frames.
    for (auto& r : routines_) Cancel(r);
    routines_.clear();
}

void RoutineScheduler::Start(Component* owner, Routine routine) {
    auto state = routine.Release();
    if (!state) return;
    state->owner = owner;
    routines_.push_back(state);
    Resume(state);
}

bool RoutineScheduler::StartChild(const std::shared_ptr<RoutineState>& parent, std::shared_ptr<RoutineState> child) {
    // The child takes its parent's owner, so StopAll on that owner ends both.
    child->owner = parent->owner;
    child->parent = parent;
    routines_.push_back(child);
    parent->wait = RoutineWait::Child;
    Resume(child);
    if (child->done) {
        parent->wait = RoutineWait::None;
        return false;  // the parent goes straight on; Finish did not resume it
    }
    return true;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->done || state->cancelled || !state->handle) return;
    // Cleared before resuming, because the coroutine records its next wait inside resume();
    // clearing afterwards would wipe it.
    state->wait = RoutineWait::None;
    state->until = nullptr;
    state->running = true;
    state->handle.resume();
    state->running = false;
    // Handles a Cancel that came while the coroutine ran: now that it is suspended, its frame can
    // be destroyed.
    if (state->cancelled) {
        Cancel(state);
        return;
    }
    if (state->done) Finish(state);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state) {
    if (state->handle) {
        state->handle.destroy();
        state->handle = {};
    }
    auto parent = state->parent.lock();
    // A parent that is itself running (it started this child just now) goes on
    // by itself when await_suspend returns false.
    if (parent && parent->wait == RoutineWait::Child && !parent->running) Resume(parent);
}

void RoutineScheduler::Cancel(const std::shared_ptr<RoutineState>& state) {
    state->cancelled = true;
    // Destroying a coroutine that is not suspended is undefined behaviour, so only the flag is set
    // here.
    if (state->running) return;  // torn down when it next suspends
    if (state->handle) {
        state->handle.destroy();
        state->handle = {};
    }
}

template <class Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
    // Routines started while resuming wait for the next pass.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy of the pointer, since Resume may add routines and make the vector move its
        // elements.
        auto state = routines_[i];
        if (!state->done && !state->cancelled && ready(*state)) Resume(state);
    }
}

void RoutineScheduler::ResumeAfterFixedStep() {
    ResumeWhere([](const RoutineState& s) { return s.wait == RoutineWait::FixedStep; });
}

void RoutineScheduler::ResumeAfterUpdate() {
    const auto frame = Time::frameCount();
    const double now = Time::time();
    ResumeWhere([&](const RoutineState& s) {
        switch (s.wait) {
            case RoutineWait::Frame: return s.waitFrame < frame;
            // The frame test holds back even a zero wait: WaitForSeconds(0) begun in frame 10
            // resumes in frame 11 at the earliest.
            case RoutineWait::Seconds: return now >= s.resumeTime && s.waitFrame < frame;
            case RoutineWait::Until: return s.waitFrame < frame && s.until && s.until();
            default: return false;
        }
    });
}

void RoutineScheduler::StopAll(Component* owner) {
    for (auto& r : routines_)
        if (r->owner == owner && !r->done) Cancel(r);
}

// A parent waiting for a child counts along with it, so one such pair gives 2.
int RoutineScheduler::CountFor(const Component* owner) const {
    int n = 0;
    for (auto& r : routines_) n += (r->owner == owner && !r->done && !r->cancelled) ? 1 : 0;
    return n;
}

void RoutineScheduler::Collect() {
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& r) {
        // A cancelled routine still running is kept until Resume has destroyed its frame.
        return (r->done || r->cancelled) && !r->running;
    });
}

}  // namespace engine
