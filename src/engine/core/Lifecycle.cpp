/*
 * Keeps components in step with the flags of their objects: a change of activity goes through
 * Refresh, which compares what a component should be with what it was last told and sends the
 * callbacks in between. A woken component waits in a queue for RunStarts, which puts it on the
 * lists that the per-frame methods walk. Destruction has two phases: Doom only queues, and
 * DestroyDoomed later sends the last callbacks, unlinks and frees. The queues and lists are static
 * and unlocked, so all calls belong on one thread.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace engine::detail {
namespace {

int faultCount = 0;
bool buildingScene = false;
// Roots made while a scene is being built, waiting for FinishScene to release them together.
std::vector<Object*> heldRoots;
// Refs, because an entry may be freed while it waits; readers skip those that have gone null.
std::vector<Ref<Component>> unstarted, doomedComponents;
std::vector<Ref<Object>> doomedObjects;

}  // namespace

// Call this only inside a catch block: the bare throw below raises the exception being handled
// again, and without one it would end the process. A FatalError passes on through Guard to its
// caller.
void ReportFault(const Component* context) {
    ++faultCount;
    const std::string where =
        context ? fmt::format("{} on {}", context->TypeName(), context->object().Path()) : "Engine";
    try {
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error("[{}] {}", where, error.what());
    } catch (...) {
        Log::Error("[{}] Unknown failure", where);
    }
}

int FaultCount() {
    return faultCount;
}

// The components that get one kind of callback. It changes only between runs, so callbacks may wake whatever they like.
class Lifecycle::FrameList {
public:
    void Add(Component& component) {
        // The wakeCount stored here dates the entry, so that a later sleep or waking makes it
        // stale without a search of the lists.
        joining.push_back({&component, component.wakeCount, component.callbackTraits.order});
    }

    // Before the component is freed, since the list holds it by its address alone.
    void Forget(const Component& component) {
        for (std::vector<Entry>* list : {&entries, &joining}) {
            for (Entry& entry : *list) {
                // Blanked rather than erased, so that positions stay put if a run is under way;
                // Run drops the blanks.
                if (entry.component == &component) entry.component = nullptr;
            }
        }
    }

    // The callback is fixed for each list, so that calling it is a plain virtual call.
    template <void (Component::*Callback)()>
    void Run() {
        // Components enlisted by the callbacks below land in joining and wait for the next run, so
        // entries keeps its size and the reference to an entry stays valid throughout the loop.
        Admit();
        bool anyGone = false;
        // The components lie all over the heap; asking for the next few early hides most of the wait for them. Their
        // flags may lie on the line after the one the object starts on.
        constexpr std::size_t Ahead = 4;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i + Ahead < entries.size()) {
                const Component* next = entries[i + Ahead].component;
                __builtin_prefetch(next);
                // Prefetching a null address is harmless, but reaching for a member of a blanked
                // entry is not, hence the test.
                if (next) __builtin_prefetch(&next->awake);
            }
            const Entry& entry = entries[i];
            if (entry.IsCurrent()) {
                Component& component = *entry.component;
                Guard(&component, [&] { (component.*Callback)(); });
            } else {
                anyGone = true;
            }
        }
        // An entry that goes stale after its turn is caught by the next run.
        if (anyGone) std::erase_if(entries, [](const Entry& entry) { return !entry.IsCurrent(); });
    }

private:
    struct Entry {
        // Null once freed. Held by its address rather than by a Ref, which would cost a wait for memory more.
        Component* component;
        std::uint32_t wakeCount;
        int order;

        // If a component sleeps and wakes between two runs, its count goes from, say, 5 to 6. The
        // entry dated 5 is then stale and the one dated 6 is current, so the component is still
        // called once per run.
        bool IsCurrent() const { return component && component->awake && component->wakeCount == wakeCount; }
    };

    void Admit() {
        for (Entry& entry : joining) {
            // Goes behind entries of equal order, so ties keep the order of joining: a 5 put into
            // 0, 5, 10 lands just before the 10.
            const auto place = std::ranges::upper_bound(entries, entry.order, {}, &Entry::order);
            entries.insert(place, entry);
        }
        joining.clear();
    }

    std::vector<Entry> entries, joining;
};

Lifecycle::FrameList Lifecycle::steppers, Lifecycle::updaters, Lifecycle::lateUpdaters;

std::vector<Object*>& Lifecycle::Roots() {
    // Never destroyed: whatever is still loaded when the process ends stays reachable.
    static auto* roots = new std::vector<Object*>;
    return *roots;
}

// Returns true once a visitor has ended the search, which each level passes up. An object's
// components come before its children. The starting object's own flag is not looked at, so callers
// that care must test it first.
bool Lifecycle::SearchTree(const Object& object, Inactive inactive, Visitor visit, void* result) {
    for (Component* component : object.components) {
        if (visit(*component, result)) return true;
    }
    for (const Object* child : object.children) {
        // By the child's own flag, so that a tree can be searched while it is being built.
        if (inactive == Inactive::Skip && !child->activeSelf) continue;
        if (SearchTree(*child, inactive, visit, result)) return true;
    }
    return false;
}

void Lifecycle::Search(const Object* from, Scope scope, Inactive inactive, Visitor visit, void* result) {
    if (scope == Scope::Descendants) {
        SearchTree(*from, inactive, visit, result);
    } else if (scope == Scope::Scene) {
        for (const Object* root : Roots()) {
            if (inactive == Inactive::Skip && !root->activeSelf) continue;
            if (SearchTree(*root, inactive, visit, result)) return;
        }
    } else {
        // Self is a climb of one step. An inactive ancestor is passed over under Skip, but the
        // climb goes on above it.
        for (const Object* object = from; object; object = scope == Scope::Self ? nullptr : object->parent) {
            if (object != from && inactive == Inactive::Skip && !object->activeSelf) continue;
            for (Component* component : object->components) {
                if (visit(*component, result)) return;
            }
        }
    }
}

void Lifecycle::SortByOrder(std::vector<Component*>& components) {
    const auto order = [](const Component* component) { return component->callbackTraits.order; };
    // Stable, so that components of equal order keep the order of the tree. The check first spares
    // a list already in order the sort and its temporary buffer.
    if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
}

// The result holds plain addresses, good until something is freed. Callbacks that destroy things
// while a caller walks it only queue them through Doom.
std::vector<Component*> Lifecycle::ComponentsOf(const std::vector<Object*>& trees) {
    std::vector<Component*> components;
    const Visitor collect = [](Component& component, void* result) {
        static_cast<std::vector<Component*>*>(result)->push_back(&component);
        return false;
    };
    for (const Object* tree : trees) SearchTree(*tree, Inactive::Include, collect, &components);
    SortByOrder(components);
    return components;
}

void Lifecycle::BeginScene() {
    buildingScene = true;
}

void Lifecycle::FinishScene() {
    // Cleared first, so that roots made by the callbacks that Refresh sends are active at once
    // instead of being held with nobody left to release them.
    buildingScene = false;
    const std::vector<Object*> roots = std::exchange(heldRoots, {});
    for (Object* root : roots) root->held = false;
    Refresh(roots);
}

void Lifecycle::AddRoot(Object& root) {
    Roots().push_back(&root);
    root.held = buildingScene;
    root.active = !buildingScene;
    if (buildingScene) heldRoots.push_back(&root);
}

Object& Lifecycle::Build(std::string name, const Template& source, const Placement& placement) {
    Object& root = placement.parent ? placement.parent->AddChild(std::move(name)) : Object::Create(std::move(name));
    // Holding the root keeps its components asleep until the tree is whole and placed. The earlier
    // value is put back afterwards, so a root made during scene building goes on waiting for
    // FinishScene, while others wake in the Refresh below.
    const bool heldByScene = std::exchange(root.held, true);
    root.active = false;
    root.source = std::make_shared<Template>(source);
    try {
        source.BuildInto(root);
    } catch (...) {
        // Queued, not freed on the spot. Components that never got OnCreate will get no OnDestroy
        // either.
        root.Destroy();
        throw;
    }
    if (placement.pose) root.transform().SetPose(*placement.pose);
    root.held = heldByScene;
    Refresh({&root});
    return root;
}

// The object owns the component from here on, and Free deletes it. The host must be set before
// Refresh reads it; on an active object, OnCreate and, if enabled, OnEnable run before this
// returns.
void Lifecycle::Adopt(Object& host, Component& component, ComponentTraits traits) {
    component.host = &host;
    component.callbackTraits = traits;
    host.components.push_back(&component);
    Refresh(component);
}

void Lifecycle::RefreshFlags(Object& object, std::vector<Component*>& changed) {
    const bool active = object.activeSelf && !object.held && (!object.parent || object.parent->active);
    // Children see their ancestors through parent->active alone, so no change here means none to
    // pass down, and the walk can stop.
    if (active == object.active) return;
    object.active = active;
    changed.insert(changed.end(), object.components.begin(), object.components.end());
    for (Object* child : object.children) RefreshFlags(*child, changed);
}

void Lifecycle::Refresh(const std::vector<Object*>& trees) {
    std::vector<Component*> changed;
    // Flags are settled in all the trees before the first callback, so no component wakes to find
    // a neighbour's object not yet active. The callbacks then follow execution order across the
    // trees, not tree by tree.
    for (Object* tree : trees) RefreshFlags(*tree, changed);
    SortByOrder(changed);
    for (Component* component : changed) Refresh(*component);
}

// Each callback may change what the next one should be, so every step looks at the flags afresh.
void Lifecycle::Refresh(Component& component) {
    const auto isLive = [&] { return component.host->active && !component.destroyCalled; };
    // Marked before the call, so that an OnCreate which leads back into Refresh does not run
    // twice.
    if (isLive() && !std::exchange(component.createCalled, true)) Guard(&component, [&] { component.OnCreate(); });
    // Disabling a component leaves its routines running, since isLive ignores enabledSelf; an
    // inactive object or destruction stops them.
    if (!isLive() && std::exchange(component.hasStartedRoutines, false)) component.StopRoutines();

    const bool awake = isLive() && component.enabledSelf;
    if (awake == std::exchange(component.awake, awake)) return;
    if (!awake) return Guard(&component, [&] { component.OnDisable(); });

    // Outdates the entries from earlier wakings. Until OnStart has been called the component goes
    // through the unstarted queue, and after that each waking enlists it directly.
    ++component.wakeCount;
    if (component.startCalled) {
        Enlist(component);
    } else {
        unstarted.emplace_back(component);
    }
    Guard(&component, [&] { component.OnEnable(); });
}

// Withdraw tests the same traits, so they must not change in between, or a list would keep the
// address of a freed component.
void Lifecycle::Enlist(Component& component) {
    if (component.callbackTraits.stepsPhysics) steppers.Add(component);
    if (component.callbackTraits.updates) updaters.Add(component);
    if (component.callbackTraits.lateUpdates) lateUpdaters.Add(component);
}

void Lifecycle::Withdraw(const Component& component) {
    if (component.callbackTraits.stepsPhysics) steppers.Forget(component);
    if (component.callbackTraits.updates) updaters.Forget(component);
    if (component.callbackTraits.lateUpdates) lateUpdaters.Forget(component);
}

void Lifecycle::Broadcast(Object& object, const std::function<void(Component&)>& callback) {
    // Fixed up front, so that components attached by a callback are left out of this round.
    // Indexing survives the vector's growth, which an iterator would not.
    const std::size_t count = object.components.size();
    for (std::size_t i = 0; i < count && object.active; ++i) {
        Component& component = *object.components[i];
        if (component.createCalled) Guard(&component, [&] { callback(component); });
    }
}

void Lifecycle::BroadcastToAll(const std::function<void(Component&)>& callback) {
    for (Component* component : ComponentsOf(Roots())) {
        // Tested at its turn, so a component whose object an earlier callback woke is still
        // reached.
        if (component->host->active) Guard(component, [&] { callback(*component); });
    }
}

void Lifecycle::RunStarts() {
    // An OnStart may wake further components; they start within this same call.
    while (!unstarted.empty()) {
        std::vector<Component*> due;
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            if (component) due.push_back(component.Get());
        }
        SortByOrder(due);
        for (Component* component : due) {
            // A sleeping component is dropped with startCalled still false, so its next waking
            // queues it again. One that is in the queue twice, having slept and woken, starts
            // once.
            if (!component->awake || std::exchange(component->startCalled, true)) continue;
            Enlist(*component);
            Guard(component, [&] { component->OnStart(); });
        }
    }
}

void Lifecycle::RunPhysicsSteps() {
    // Starts come first, so that whatever woke since the last pass is enlisted in time for this
    // one.
    RunStarts();
    steppers.Run<&Component::OnPhysicsStep>();
}

void Lifecycle::RunUpdates() {
    RunStarts();
    updaters.Run<&Component::OnUpdate>();
}

void Lifecycle::RunLateUpdates() {
    RunStarts();
    lateUpdaters.Run<&Component::OnLateUpdate>();
}

void Lifecycle::Doom(Object& object) {
    if (!std::exchange(object.doomed, true)) doomedObjects.emplace_back(object);
}

void Lifecycle::Doom(Component& component) {
    doomedComponents.emplace_back(component);
}

// With destroyCalled set, Refresh sees the component as no longer live and sends OnDisable if it
// was awake, so that comes before OnDestroy. Repeated calls do nothing, which matters when one
// doomed tree lies inside another. Freeing is left to the caller.
void Lifecycle::Retire(Component& component) {
    if (std::exchange(component.destroyCalled, true)) return;
    Refresh(component);
    if (component.createCalled) Guard(&component, [&] { component.OnDestroy(); });
}

void Lifecycle::DestroyTrees(const std::vector<Ref<Object>>& trees) {
    std::vector<Object*> tops;
    for (const Ref<Object>& tree : trees) {
        if (!tree) continue;
        // Holding the tops turns whole trees inactive in one Refresh, so OnDisable goes through
        // all of them before the first OnDestroy.
        tree->held = true;
        tops.push_back(tree.Get());
    }
    Refresh(tops);
    for (Component* component : ComponentsOf(tops)) {
        // A callback may have taken part of the tree to safety.
        if (component->host->IsDoomed()) Retire(*component);
    }
    for (const Ref<Object>& tree : trees) {
        // Null by now if it lay inside a tree freed earlier in this loop.
        if (!tree) continue;
        Object* parent = tree->parent;
        std::erase(parent ? parent->children : Roots(), tree.Get());
        if (parent) parent->ownTransform.ForgetDescendants();
        tree->parent = nullptr;
        Free(*tree);
        if (parent) parent->NotifyChildrenChanged();
    }
}

void Lifecycle::Free(Object& object) {
    while (!object.children.empty()) {
        Object* child = object.children.back();
        object.children.pop_back();
        Free(*child);
    }
    while (!object.components.empty()) {
        // Deletes the component at the end of each turn, so Withdraw and CutRefs still work on a
        // whole one.
        const std::unique_ptr<Component> component(object.components.back());
        object.components.pop_back();
        Withdraw(*component);
        component->CutRefs();
    }
    delete &object;
}

void Lifecycle::DestroyDoomed() {
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        // Taking the queue out lets OnDestroy doom more without disturbing this loop; the outer
        // loop comes back for those.
        for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
            if (!doomed) continue;
            Retire(*doomed);
            const std::unique_ptr<Component> component(doomed.Get());
            std::erase(component->host->components, component.get());
            Withdraw(*component);
            component->CutRefs();
        }
        DestroyTrees(std::exchange(doomedObjects, {}));
    }
}

void Lifecycle::DestroyScene(bool includingPersistent) {
    // Callbacks may make new objects as they go, which must not reach the next scene.
    do {
        // Say the first turn clears the queue and dooms three roots. The second frees them, finds
        // a root that an OnDestroy made and dooms it; the third frees that, finds nothing to doom
        // and ends the loop.
        DestroyDoomed();
        for (Object* root : Roots()) {
            if (includingPersistent || !root->persistent) Doom(*root);
        }
    } while (!doomedObjects.empty());
}

}  // namespace engine::detail
