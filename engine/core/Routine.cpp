/*
 * Moves a coroutine from its Routine to the shared state that the scheduler runs, and records what
 * a suspended routine waits for.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// Rethrows to learn the type. Once logged, the coroutine goes on to final_suspend, so it counts as
// done and an awaiting parent can resume.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine stopped by an error: ") + e.what());
    } catch (...) {
        Debug::LogError("Routine stopped by an unknown error");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::shared_ptr<RoutineState> Routine::Release() {
    if (!handle_) return nullptr;
    auto state = handle_.promise().state;
    state->handle = handle_;
    // Ownership has passed to the state; a handle kept here would be destroyed twice.
    handle_ = {};
    return state;
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) {
    auto parent = awaiting.promise().state;
    auto child = Release();
    // An empty Routine counts as finished: returning false lets the awaiting coroutine go straight
    // on.
    if (!child) return false;
    return Engine::Current().routines().StartChild(parent, std::move(child));
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineState& s = *h.promise().state;
    s.wait = kind;
    s.waitFrame = Time::frameCount();
    // At time 2.0, a wait of 0.5 seconds stores 2.5.
    s.resumeTime = Time::time() + seconds;
    s.until = until;
}

}  // namespace engine
