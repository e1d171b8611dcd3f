// Future<T> is a result that arrives later, on the main thread; Promise<T> delivers it.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Routine.h"

namespace engine {

// The value of a future that only says when.
struct Done {};

namespace detail {
struct FutureStatus {
    bool done = false;
    bool observed = false;
    std::optional<std::string> error;

    // Logs a failure that nobody asked about.
    ~FutureStatus();
    void ThrowUnlessSucceeded();
};

template <class T>
struct FutureState : FutureStatus {
    std::optional<T> value;
};
}  // namespace detail

// `T value = co_await future;` throws when it failed.
template <class T = Done>
class Future {
public:
    explicit Future(std::shared_ptr<detail::FutureState<T>> state) : state(std::move(state)) {}

    bool IsDone() const { return state->done; }
    // Why it failed, if it did.
    const std::optional<std::string>& Error() const {
        state->observed = state->done;
        return state->error;
    }
    // Throws when it failed or is not done.
    const T& Result() const {
        state->ThrowUnlessSucceeded();
        return *state->value;
    }
    // Waits for either outcome without throwing.
    Wait Finished() const {
        return Until([state = state] { return state->done; });
    }

    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<> routine) const { Finished().await_suspend(routine); }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<detail::FutureState<T>> state;
};

// Copies share one outcome, and the first outcome stands.
template <class T = Done>
class Promise {
public:
    Future<T> GetFuture() const { return Future<T>(state); }
    void Resolve(T value = {}) const {
        if (!std::exchange(state->done, true)) state->value = std::move(value);
    }
    void Fail(std::string error) const {
        if (!std::exchange(state->done, true)) state->error = std::move(error);
    }

private:
    std::shared_ptr<detail::FutureState<T>> state = std::make_shared<detail::FutureState<T>>();
};

}  // namespace engine
