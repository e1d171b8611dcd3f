/*
 * Advances the clocks and leads each frame through its phases, with Lifecycle and Scheduler work
 * set between calls to the registered systems. Systems are called in the order they were added,
 * each behind its own Guard, so one that throws does not keep the next from its turn. Focus and
 * pause are separate flags that together decide whether the game is in the background.
 */
#include "engine/core/App.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Profiler.h"
#include "engine/core/Scheduler.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

using detail::Lifecycle;
using detail::RunSystems;
using detail::Scheduler;

namespace {

// Limits the backlog after slow frames; time beyond it is dropped, so the simulation slows down
// instead of falling ever further behind.
constexpr int MostStepsPerFrame = 8;
// So that a frame of exactly one step's length makes a step, whatever the rounding.
constexpr double StepTolerance = 1e-7;

bool hasFocus = true, isPaused = false;

// Built on first use, so a system can register during static initialisation, and not deleted, so
// the list outlasts other statics.
std::vector<System*>& Systems() {
    static auto* systems = new std::vector<System*>;
    return *systems;
}

// By index, since one system may bring another into use.
template <class Work>
void ForEachSystem(Work work) {
    // The size is read anew each round, so a system added during a phase still takes part in it.
    for (std::size_t i = 0; i < Systems().size(); ++i) detail::Guard(nullptr, [&] { work(*Systems()[i]); });
}

void AnnounceBackground(bool leaving) {
    // Regaining focus while still paused reports the background again, since either flag is
    // enough.
    ForEachSystem([](System& system) { system.OnAppBackground(isPaused || !hasFocus); });
    if (leaving) App::OnPersist.Raise();
}

}  // namespace

void detail::AddSystem(System* system) {
    Systems().push_back(system);
}

void detail::RunSystems(void (System::*phase)()) {
    ForEachSystem([&](System& system) { (system.*phase)(); });
}

void App::Frame(float realSeconds, const Action& draw) {
    ++Time::frameCount;
    // A negative time counts as 0, and a long stall as LongestFrame.
    Time::unscaledDelta = Clamp(realSeconds, 0.0f, Time::LongestFrame);
    Time::delta = Time::unscaledDelta * Time::scale;
    Time::unscaledNow += Time::unscaledDelta;
    Time::now += Time::delta;
    {
        const ProfilerMarker marker("Frame.Input");
        Input::BeginFrame();
        Lifecycle::RunStarts();
        RunSystems(&System::HandleInput);
    }
    RunPhysicsSteps();
    {
        const ProfilerMarker marker("Frame.Update");
        RunSystems(&System::BeforeUpdate);
        Lifecycle::RunUpdates();
        Scheduler::RunFrame();
        RunSystems(&System::AfterUpdate);
    }
    {
        const ProfilerMarker marker("Frame.LateUpdate");
        Lifecycle::RunLateUpdates();
        RunSystems(&System::AfterLateUpdate);
    }
    if (draw) {
        const ProfilerMarker marker("Frame.Draw");
        detail::Guard(nullptr, draw);
    }
    const ProfilerMarker marker("Frame.End");
    Scheduler::RunEndOfFrame();
    // Comes after the draw and the end-of-frame waits, so whatever was doomed during the frame
    // could still be used there.
    Lifecycle::DestroyDoomed();
    RunSystems(&System::AfterFrame);
}

void App::RunPhysicsSteps() {
    const ProfilerMarker marker("Frame.Physics");
    Time::unsimulated = std::fmin(Time::unsimulated + Time::delta, MostStepsPerFrame * Time::PhysicsStep);
    // Code run within a step reads the step's length as Time::delta; the frame's own value returns
    // after the loop.
    const float frameDelta = std::exchange(Time::delta, Time::PhysicsStep);
    while (Time::unsimulated + StepTolerance >= Time::PhysicsStep) {
        // StepTolerance can admit a step slightly early, which would leave a tiny negative
        // remainder.
        Time::unsimulated = std::fmax(Time::unsimulated - Time::PhysicsStep, 0);
        RunSystems(&System::BeforePhysicsStep);
        Lifecycle::RunPhysicsSteps();
        ForEachSystem([](System& system) { system.Simulate(Time::PhysicsStep); });
        ++Time::stepCount;
        Scheduler::RunAfterPhysicsStep();
    }
    Time::delta = frameDelta;
}

void App::SetFocus(bool focused) {
    // The exchange yields the former value, so a repeated report ends here.
    if (std::exchange(hasFocus, focused) == focused) return;
    if (!focused) Input::FeedReleaseAll();
    Lifecycle::BroadcastToAll([&](Component& component) { component.OnAppFocus(focused); });
    AnnounceBackground(!focused);
}

void App::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    Lifecycle::BroadcastToAll([&](Component& component) { component.OnAppPause(paused); });
    AnnounceBackground(paused);
}

// Components hear of the quit while the scene is still whole. Saving comes last, so changes made
// during the teardown are kept too.
void App::Shutdown() {
    Lifecycle::BroadcastToAll([](Component& component) { component.OnAppQuit(); });
    Lifecycle::DestroyScene(true);
    Scheduler::StopEverything();
    RunSystems(&System::AfterSceneTeardown);
    OnPersist.Raise();
    quitRequested = false;
}

int App::FaultCount() {
    return detail::FaultCount();
}

}  // namespace engine
