/*
 * Passes a component's requests on to Lifecycle for activation and destruction, and to Scheduler
 * for routines and delayed calls, naming the component as their owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Text.h"

namespace engine {

using detail::Lifecycle;
using detail::Scheduler;

Component::~Component() = default;

std::string Component::TypeName() const {
    // Yields the most derived class, except during construction or destruction, when it is the
    // class whose constructor or destructor is running.
    return engine::TypeName(typeid(*this));
}

void Component::SetEnabled(bool value) {
    enabledSelf = value;
    // Until it has been created, its turn in the activation is still to come.
    if (createCalled) Lifecycle::Refresh(*this);
}

void Component::DestroyComponent() {
    Lifecycle::Doom(*this);
}

RoutineHandle Component::Start(Routine routine) {
    // Asks about the object, not enabledSelf, so a disabled component on an active object may
    // still start one. A refusal gives an empty handle.
    if (!host->IsActive() || destroyCalled) {
        Log::Warning("[{}] A routine cannot start on the inactive {}", TypeName(), host->Path());
        return {};
    }
    // Set beforehand, because the routine runs to its first wait inside the call below.
    hasStartedRoutines = true;
    return Scheduler::Start(std::move(routine), this);
}

void Component::StopRoutines() {
    Scheduler::StopRoutines(*this);
}

void Component::CallAfter(float seconds, Action action, std::string name) {
    Scheduler::CallAfter(*this, seconds, std::move(action), std::move(name));
}

void Component::CancelCalls(std::string_view name) {
    Scheduler::CancelCalls(*this, &name);
}

void Component::CancelAllCalls() {
    // Null stands for calls of whatever name.
    Scheduler::CancelCalls(*this, nullptr);
}

bool Component::IsCallPending(std::string_view name) const {
    return Scheduler::IsCallPending(*this, name);
}

void Guarded(const Component* context, const Action& action) {
    detail::Guard(context, action);
}

void Broadcast(Object& object, const std::function<void(Component&)>& callback) {
    Lifecycle::Broadcast(object, callback);
}

}  // namespace engine
