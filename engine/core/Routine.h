#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Component;

enum class RoutineWait { None, Frame, FixedStep, Seconds, Child, Until };

// The shared state of one running stepwise routine.
struct RoutineState {
    std::coroutine_handle<> handle;
    Component* owner = nullptr;
    RoutineWait wait = RoutineWait::None;
    std::int64_t waitFrame = 0;
    double resumeTime = 0.0;
    std::function<bool()> until;
    std::weak_ptr<RoutineState> parent;  // resumed when this one finishes
    bool running = false;
    bool done = false;
    bool cancelled = false;
};

// A stepwise routine: a coroutine that the frame loop resumes. Write it as a
// member returning Routine and co_await NextFrame(), WaitForFixedUpdate(),
// WaitForSeconds(s), WaitUntil(pred) or another Routine; start it with
// Component::StartCoroutine.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            state->done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it to its end, then goes on.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> awaiting);
    void await_resume() const noexcept {}

    // Hands the coroutine to the scheduler (done by StartCoroutine).
    std::shared_ptr<RoutineState> Release();

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

// Awaitables. Each suspends the routine and records what it waits for.
struct WaitAwaiter {
    RoutineWait kind;
    double seconds = 0.0;
    std::function<bool()> until;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame, after Update.
inline WaitAwaiter NextFrame() { return {RoutineWait::Frame, 0.0, nullptr}; }
// Resumes after the next physics step.
inline WaitAwaiter WaitForFixedUpdate() { return {RoutineWait::FixedStep, 0.0, nullptr}; }
// Resumes once this many seconds of scaled time have passed.
inline WaitAwaiter WaitForSeconds(double seconds) { return {RoutineWait::Seconds, seconds, nullptr}; }
// Resumes in the first frame (after Update) in which the predicate holds.
inline WaitAwaiter WaitUntil(std::function<bool()> predicate) { return {RoutineWait::Until, 0.0, std::move(predicate)}; }

}  // namespace engine
