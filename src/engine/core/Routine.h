// Routine is a coroutine that a component runs over several frames, and Wait is what it can co_await.
//
// Write routines as member functions that take their arguments by value: a reference or a lambda's captures would
// dangle after the first wait. Awaiting another Routine runs it in place and adds no frame.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct RunningRoutine;
}

class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const;

private:
    friend struct detail::RunningRoutine;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

// Tests true while its routine runs; false once that has finished or been stopped. Dropping it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> routine) : routine(std::move(routine)) {}

    explicit operator bool() const;
    // Harmless at any time. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<detail::RunningRoutine> routine;
};

// Holds no state of a wait in progress, so one can be kept and awaited again and again.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Condition };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition{};

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}
// After drawing; this frame's when that is still to come.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
// After the next step has been simulated and its contacts reported.
inline Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
// Both last at least until the next frame. Seconds follows the time scale.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
// Tests at once and then on every frame. The condition may refer to the routine's locals.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}
// Waits for a routine that was started on its own.
inline Wait operator co_await(RoutineHandle handle) {
    return Until([handle] { return !handle; });
}

// Runs a routine that belongs to no component: it outlives scenes, so it must hold Refs and test them after each wait.
RoutineHandle StartDetached(Routine routine);

}  // namespace engine
