// A System is an engine service with a place in the frame, such as physics, tweens or the interface.
#pragma once

#include "engine/core/Ref.h"

namespace engine {

// The phases are listed as they run; systems take turns in order of first use.
class System : public Tracked {
public:
    // The frame's input is known.
    virtual void HandleInput() {}
    // 0 to n times: before and after the components' OnPhysicsStep.
    virtual void BeforePhysicsStep() {}
    virtual void Simulate(float /*dt*/) {}
    // After the steps, before any OnUpdate.
    virtual void BeforeUpdate() {}
    // After OnUpdate, routines and delayed calls; before OnLateUpdate.
    virtual void AfterUpdate() {}
    // After OnLateUpdate, before drawing.
    virtual void AfterLateUpdate() {}
    // After drawing and destruction.
    virtual void AfterFrame() {}
    // The old scene is gone and the next is not yet built. Also at quit.
    virtual void AfterSceneTeardown() {}
    virtual void OnAppBackground(bool /*inBackground*/) {}
};

namespace detail {
void AddSystem(System* system);
void RunSystems(void (System::*phase)());
}  // namespace detail

// The one T, made at first use. It lives as long as the process, so components may use it while they are destroyed.
template <class T>
T& GetSystem() {
    static T* const system = [] {
        T* made = new T;
        detail::AddSystem(made);
        return made;
    }();
    return *system;
}

}  // namespace engine
