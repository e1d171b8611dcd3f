// A Component is a piece of behaviour on an Object. Override the callbacks that it needs; the others cost nothing.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct Collision;

// Whatever a callback or routine throws is logged with the object's path, and the game goes on.
class Component : public Tracked, public Searchable<Component> {
public:
    // Lower goes first, in every kind of callback; equals go in the order they were authored and enabled. A class
    // declares its own to differ.
    static constexpr int ExecutionOrder = 0;
    // For whatever follows what the others have moved.
    static constexpr int CameraOrder = 1000;

    ~Component() override;

    // Neither is available in a constructor.
    Object& object() const { return *host; }
    Transform& transform() const { return host->transform(); }
    bool HasTag(std::string_view tag) const { return host->HasTag(tag); }
    // With its namespace: "Dorvu::UIWindow".
    std::string TypeName() const;

    bool IsEnabled() const { return enabledSelf; }
    // True from OnEnable until OnDisable.
    bool IsActiveAndEnabled() const { return awake; }
    // Routines and delayed calls go on while it is disabled.
    void SetEnabled(bool value);
    // Whether its class has an OnTriggerStay; pairs without one cost nothing while they overlap.
    bool WantsTriggerStay() const { return callbackTraits.wantsTriggerStay; }
    // Removes this component alone, at the end of the frame.
    void DestroyComponent();

    // Runs the routine up to its first wait. It ends when the object is deactivated or the component destroyed, and
    // does not start on an inactive object.
    RoutineHandle Start(Routine routine);
    void StopRoutines();

    // Calls once after scaled seconds, the next frame at the earliest; also when deactivated meanwhile, but not when
    // destroyed. Several calls may share a name.
    void CallAfter(float seconds, Action action, std::string name = {});
    void CancelCalls(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

    // Once, inside the call that first makes the object active, even when the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before its first frame and after every OnCreate of its scene or template.
    virtual void OnStart() {}
    // Before each step of the simulation.
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    // After every OnUpdate, routine, delayed call and tween of the frame.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    // Only after OnCreate. Everything that is destroyed along with it still answers.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    // Its object got another parent or layer, or gained, lost or reordered children. The first also reaches the
    // descendants' components; all are meant for the engine's own caches and come whether it is active or not.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}
    virtual void OnChildrenChanged() {}

private:
    friend class detail::Lifecycle;

    Object* host = nullptr;
    detail::ComponentTraits callbackTraits{};
    // Spares most components the search for their routines.
    bool hasStartedRoutines = false;
    // Tells its present entries in the frame's lists from those of an earlier time awake.
    std::uint32_t wakeCount = 0;
    bool enabledSelf = true, awake = false, createCalled = false, startCalled = false, destroyCalled = false;
};

// Runs engine-driven work on a component's behalf (null for none), logging whatever it throws.
void Guarded(const Component* context, const Action& action);
// Sends a callback to each created component of an active object, disabled ones too, guarding each.
void Broadcast(Object& object, const std::function<void(Component&)>& callback);

}  // namespace engine
