/*
 * Runs coroutines and delayed calls from two shared lists. Start runs a routine at once up to its
 * first wait, which Wait::await_suspend stores in the RunningRoutine that current points to;
 * RunFrame, RunAfterPhysicsStep or RunEndOfFrame resumes it when that kind of wait is due.
 * Stopping a routine or cancelling a call leaves its marked entry in the list, and RunFrame erases
 * such entries after both of its passes, so indices hold while routines and actions add, stop or
 * cancel others.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Future.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace detail {

// A started routine with those nested in it.
struct RunningRoutine {
    RunningRoutine(Routine routine, Component* owner) : outermost(std::move(routine)), owner(owner) {
        nesting.push_back(outermost->frame);
    }

    void Resume();
    void Stop();

    std::optional<Routine> outermost;  // its frame owns the nested ones
    std::vector<std::coroutine_handle<>> nesting;
    Ref<Component> owner;
    std::optional<Wait> wait;
    double deadline = 0;
    std::int64_t waitingSince = 0;  // frame
    bool executing = false, stopped = false;
};

namespace {

// So that sixty frames of a sixtieth make a second, whatever the rounding.
constexpr double TimeTolerance = 1e-6;

struct DelayedCall {
    Ref<const Tracked> owner;  // emptied when made or cancelled
    double deadline;
    std::int64_t frame;
    Action action;
    std::string name;
};

// Never destroyed: at exit a frame's locals might reach into things that have already gone.
auto& routines = *new std::vector<std::shared_ptr<RunningRoutine>>;
auto& calls = *new std::vector<DelayedCall>;
RunningRoutine* current = nullptr;

bool IsDueThisFrame(const RunningRoutine& routine) {
    // A wait begun in frame 10 is due in frame 11 at the soonest, even Seconds(0). A condition was
    // already tested by await_ready in the frame it began.
    if (routine.waitingSince == Time::FrameCount()) return false;
    switch (routine.wait->kind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::Seconds: return Time::PreciseNow() + TimeTolerance >= routine.deadline;
        case Wait::Kind::RealSeconds: return Time::PreciseUnscaledNow() + TimeTolerance >= routine.deadline;
        case Wait::Kind::Condition: return routine.wait->condition();
        default: return false;
    }
}

template <class Test>
void ResumeWhere(Test isDue) {
    // Routines started during the pass lie beyond count and have already run to their first wait.
    // One that is not stopped has its wait set, because Resume returns only with a wait or after
    // stopping it.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        if (routine.stopped) continue;
        try {
            if (isDue(routine)) routine.Resume();
        } catch (...) {
            ReportFault(routine.owner.Get());
            routine.Stop();
        }
    }
}

void MakeDueCalls() {
    const std::size_t count = calls.size();
    for (std::size_t i = 0; i < count; ++i) {
        DelayedCall& call = calls[i];
        if (!call.owner || call.frame == Time::FrameCount() || Time::PreciseNow() + TimeTolerance < call.deadline)
            continue;
        // Emptying the owner marks the call as made before it runs, so the action can schedule the
        // same name again. The action is moved out first because a new call may move the entries.
        // An owner that is no Component gives null here.
        const auto* component = dynamic_cast<const Component*>(std::exchange(call.owner, nullptr).Get());
        Guard(component, Action(std::move(call.action)));
    }
}

}  // namespace

void RunningRoutine::Resume() {
    if (stopped) return;
    RunningRoutine* const outer = std::exchange(current, this);
    executing = true;
    wait.reset();
    // Each turn resumes the innermost routine. Awaiting another pushes its frame, which the next
    // turn runs in place; finishing pops it, and the next turn continues the one that awaited it.
    // The loop ends at a wait, a stop or the end of the outermost.
    while (!wait && !stopped && !nesting.empty()) {
        nesting.back().resume();
        if (nesting.back().done()) nesting.pop_back();
    }
    executing = false;
    current = outer;
    // Nobody awaits the outermost routine, so its failure is rethrown here, inside Guard.
    if (nesting.empty()) Guard(owner.Get(), [&] { outermost->await_resume(); });
    if (nesting.empty() || stopped) Stop();
}

void RunningRoutine::Stop() {
    stopped = true;
    // A frame cannot be destroyed while it runs, so a routine that stops itself is only marked,
    // and Resume calls Stop again once it has suspended.
    if (!executing) outermost.reset();
}

RoutineHandle Scheduler::Start(Routine routine, Component* owner) {
    const auto running = std::make_shared<RunningRoutine>(std::move(routine), owner);
    routines.push_back(running);
    running->Resume();
    return RoutineHandle(running);
}

void Scheduler::StopRoutines(const Component& owner) {
    // By index, since destroying a frame runs its locals' destructors, and one that starts a
    // routine would grow the list.
    for (std::size_t i = 0; i < routines.size(); ++i) {
        if (routines[i]->owner.Get() == &owner) routines[i]->Stop();
    }
}

void Scheduler::CallAfter(const Tracked& owner, float seconds, Action action, std::string name) {
    calls.push_back({owner, Time::PreciseNow() + seconds, Time::FrameCount(), std::move(action), std::move(name)});
}

void Scheduler::CancelCalls(const Tracked& owner, const std::string_view* name) {
    for (DelayedCall& call : calls) {
        if (call.owner.Get() == &owner && (!name || call.name == *name)) call.owner = nullptr;
    }
}

bool Scheduler::IsCallPending(const Tracked& owner, std::string_view name) {
    for (const DelayedCall& call : calls) {
        if (call.owner.Get() == &owner && call.name == name) return true;
    }
    return false;
}

void Scheduler::RunFrame() {
    ResumeWhere(IsDueThisFrame);
    MakeDueCalls();
    std::erase_if(routines, [](const auto& routine) { return routine->stopped; });
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::RunAfterPhysicsStep() {
    // Has no frame check, so a routine that awaits steps in a loop resumes once per call, even
    // several times in one frame.
    ResumeWhere([](const RunningRoutine& routine) { return routine.wait->kind == Wait::Kind::PhysicsStep; });
}

void Scheduler::RunEndOfFrame() {
    ResumeWhere([](const RunningRoutine& routine) { return routine.wait->kind == Wait::Kind::EndOfFrame; });
}

void Scheduler::StopEverything() {
    for (const auto& routine : std::exchange(routines, {})) routine->Stop();
    calls.clear();
}

FutureStatus::~FutureStatus() {
    if (error && !observed) Log::Error("Unobserved failure: {}", *error);
}

void FutureStatus::ThrowUnlessSucceeded() {
    if (!done) throw std::logic_error("The result was read before it arrived");
    // Counts as observed even when the next line throws, so the destructor does not log the same
    // failure.
    observed = true;
    if (error) throw std::runtime_error(*error);
}

}  // namespace detail

void Routine::await_suspend(std::coroutine_handle<>) const {
    // Control returns to the loop in Resume, which runs this frame next. Hence a Routine can be
    // awaited only inside a routine that Resume is running.
    detail::current->nesting.push_back(frame);
}

void Routine::await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void Wait::await_suspend(std::coroutine_handle<>) const {
    detail::RunningRoutine& routine = *detail::current;
    routine.wait = *this;
    routine.waitingSince = Time::FrameCount();
    // Begun at 2.0 s, Seconds(0.5) is due at 2.5 s. Only the two timed kinds read the deadline.
    routine.deadline = (kind == Kind::RealSeconds ? Time::PreciseUnscaledNow() : Time::PreciseNow()) + seconds;
}

RoutineHandle::operator bool() const {
    const auto running = routine.lock();
    return running && !running->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock()) running->Stop();
}

RoutineHandle StartDetached(Routine routine) {
    return detail::Scheduler::Start(std::move(routine), nullptr);
}

}  // namespace engine
