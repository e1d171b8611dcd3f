// The engine's own side of objects and components: waking them, calling them each frame and destroying them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace engine::detail {

// Logs the exception in flight and counts it.
void ReportFault(const Component* context);
int FaultCount();

template <class Work>
void Guard(const Component* context, Work&& work) {
    try {
        work();
    } catch (...) {
        ReportFault(context);
    }
}

class Lifecycle {
public:
    static std::vector<Object*>& Roots();
    static void Search(const Object* from, Scope scope, Inactive inactive, Visitor visit, void* result);
    // The components of a tree or of everything, inactive ones too, in order of execution.
    static std::vector<Component*> ComponentsOf(const std::vector<Object*>& trees);

    // Between these two, new roots are held back; then they wake together.
    static void BeginScene();
    static void FinishScene();
    static void AddRoot(Object& root);
    static Object& Build(std::string name, const Template& source, const Placement& placement);
    static void Adopt(Object& host, Component& component, ComponentTraits traits);

    // Brings the trees' active flags, and then their components, in line with what they should be.
    static void Refresh(const std::vector<Object*>& trees);
    static void Refresh(Component& component);
    static void Broadcast(Object& object, const std::function<void(Component&)>& callback);
    static void BroadcastToAll(const std::function<void(Component&)>& callback);

    static void RunStarts();
    static void RunPhysicsSteps();
    static void RunUpdates();
    static void RunLateUpdates();

    static void Doom(Object& object);
    static void Doom(Component& component);
    static void DestroyDoomed();
    static void DestroyScene(bool includingPersistent);

private:
    class FrameList;

    static void Enlist(Component& component);
    // Takes a component that is about to be freed off the frame's lists.
    static void Withdraw(const Component& component);
    static void RefreshFlags(Object& object, std::vector<Component*>& changed);
    static void SortByOrder(std::vector<Component*>& components);
    static bool SearchTree(const Object& object, Inactive inactive, Visitor visit, void* result);
    static void Retire(Component& component);
    static void DestroyTrees(const std::vector<Ref<Object>>& trees);
    static void Free(Object& object);

    static FrameList steppers, updaters, lateUpdaters;
};

}  // namespace engine::detail
