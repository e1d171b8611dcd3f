// Resumes routines and makes delayed calls when their time has come.
#pragma once

#include "engine/core/Component.h"

namespace engine::detail {

class Scheduler {
public:
    // Without an owner the routine runs until it ends.
    static RoutineHandle Start(Routine routine, Component* owner);
    static void StopRoutines(const Component& owner);

    static void CallAfter(const Tracked& owner, float seconds, Action action, std::string name);
    // All of the owner's calls when there is no name.
    static void CancelCalls(const Tracked& owner, const std::string_view* name);
    static bool IsCallPending(const Tracked& owner, std::string_view name);

    static void RunFrame();
    static void RunAfterPhysicsStep();
    static void RunEndOfFrame();
    static void StopEverything();
};

}  // namespace engine::detail
