/*
 * Turns each request into a shared LoadState that waits in a queue until AfterUpdate on a later
 * frame, or an earlier Complete, runs its work. Finish settles the status first and raises the
 * completion event after, so a listener sees a load that is done. Handles share the state, the
 * queue holds it until its turn, and a table keyed by object id holds the loads that made an
 * instance, so an object can be released without its handle.
 */
#include "engine/storage/Loader.h"

#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace engine {

struct detail::LoadState {
    std::string key;
    // Emptied as it is started, which is how Finish knows not to run it twice.
    std::function<void(LoadState&)> work;  // sets the instance or the resource
    bool isInstantiation = false;
    // Set for an instantiation without a parent: if it is still waiting when the scene is torn
    // down, it fails.
    bool needsScene = false;
    LoadStatus status = LoadStatus::Pending;
    bool released = false;
    Ref<Object> instance;
    std::shared_ptr<void> resource;
    Event<> completed;
};

namespace {

using detail::LoadState;
using Load = std::shared_ptr<LoadState>;

class LoadQueue final : public System {
public:
    // Weak, so that being listed does not keep a load alive.
    std::vector<std::weak_ptr<LoadState>> requested;

    void Add(Load load) { queue.push_back({std::move(load), Time::FrameCount()}); }

    // Also serves a load that is already done: its work is empty by then, and just the listeners
    // added since are raised. A call from inside the work finds it empty and the status still
    // Pending, and returns without raising anything.
    void Finish(const Load& load) {
        if (load->released) return;
        if (const auto work = std::exchange(load->work, {})) {
            Guarded(nullptr, [&] { work(*load); });
            load->status = load->instance || load->resource ? LoadStatus::Succeeded : LoadStatus::Failed;
            if (load->instance) instances[load->instance->Id()] = load;
            // Its own callbacks may have released it.
            if (load->released && load->instance) load->instance->Destroy();
        }
        if (load->released || load->status == LoadStatus::Pending) return;
        // Emptied before the raise, so a listener is called once, and one that subscribes during
        // the raise waits for a later turn.
        const Event<> listeners = std::exchange(load->completed, {});
        Guarded(nullptr, [&] { listeners.Raise(); });
    }

    bool Release(const Load& load) {
        // A released load may still sit in the queue; Finish skips it there, so work that has not
        // started never runs.
        if (!load || std::exchange(load->released, true)) return false;
        // The load's own share goes first, so that it cannot count as a use of the resource in the
        // next call.
        load->resource.reset();
        Resources::ReleaseIfUnused(load->key);
        load->completed.Clear();
        if (load->instance) {
            load->instance->Destroy();
            instances.erase(load->instance->Id());
        }
        return true;
    }

    Load LoadOf(const Object& instance) const {
        const auto found = instances.find(instance.Id());
        return found == instances.end() ? nullptr : found->second;
    }

private:
    static constexpr int FramesBetweenSweeps = 600;

    struct Request {
        Load load;
        std::int64_t frame;
    };

    // A request made in frame 10 is finished here in frame 11. The queue is in frame order, so the
    // loop can stop at the first request from the present frame, which includes those that
    // callbacks add while it runs. Such an addition may move the vector's elements, hence the
    // index and the copied pointer.
    void AfterUpdate() override {
        std::size_t done = 0;
        while (done < queue.size() && queue[done].frame < Time::FrameCount()) Finish(Load(queue[done++].load));
        queue.erase(queue.begin(), queue.begin() + done);
        if (Time::FrameCount() % FramesBetweenSweeps == 0) ForgetDestroyed();
    }

    void AfterSceneTeardown() override {
        for (const Request& request : queue) {
            // Work that does nothing yields neither instance nor resource, so Finish marks the
            // load Failed and still tells its listeners. With an empty function the status would
            // stay Pending for good.
            if (request.load->needsScene && request.load->work) request.load->work = [](LoadState&) {};
        }
        ForgetDestroyed();
    }

    void ForgetDestroyed() {
        std::erase_if(instances, [](const auto& entry) { return !entry.second->instance; });
        std::erase_if(requested, [](const auto& load) { return load.expired(); });
    }

    std::vector<Request> queue;
    std::unordered_map<std::uint64_t, Load> instances;
};

LoadQueue& Queue() {
    return GetSystem<LoadQueue>();
}

Load Enqueue(std::string key, std::function<void(LoadState&)> work) {
    const Load load = std::make_shared<LoadState>();
    load->key = std::move(key);
    load->work = std::move(work);
    Queue().requested.push_back(load);
    Queue().Add(load);
    return load;
}

}  // namespace

bool LoadHandle::IsValid() const {
    return state && !state->released;
}

LoadStatus LoadHandle::Status() const {
    return IsValid() ? state->status : LoadStatus::Failed;
}

const std::string& LoadHandle::Key() const {
    static const std::string none;
    return state ? state->key : none;
}

bool LoadHandle::IsInstantiation() const {
    return state && state->isInstantiation;
}

void LoadHandle::Complete() const {
    if (!IsDone()) Queue().Finish(Load(state));
}

void LoadHandle::OnCompleted(const Tracked* owner, Action callback) const {
    if (!IsValid()) return;
    // The state owns this callback, so a shared pointer in it would keep the state alive through
    // itself. The check is needed because Finish has already moved the listeners out when one of
    // them releases the load, beyond the reach of Release's Clear.
    state->completed.Subscribe(owner, [load = state.get(), callback = std::move(callback)] {
        if (!load->released) callback();
    });
    // The event was already raised, so the load queues again just to reach this listener.
    if (IsDone()) Queue().Add(state);
}

bool LoadHandle::Release() const {
    return Queue().Release(state);
}

Ref<Object> LoadHandle::LoadedInstance() const {
    return IsValid() ? state->instance : nullptr;
}

std::shared_ptr<void> LoadHandle::LoadedResource() const {
    return IsValid() ? state->resource : nullptr;
}

InstanceHandle Loader::InstantiateAsync(const Template& source, const Placement& placement) {
    // Noted now, because a parent that is gone by the time the work runs would look the same as
    // none having been asked for.
    const bool needsParent = static_cast<bool>(placement.parent);
    InstanceHandle handle;
    handle.state = Enqueue(source.Name(), [=](LoadState& load) {
        if (source && (placement.parent || !needsParent)) load.instance = engine::Instantiate(source, placement);
    });
    handle.state->isInstantiation = true;
    handle.state->needsScene = !needsParent;
    return handle;
}

InstanceHandle Loader::Instantiate(const Template& source, const Placement& placement) {
    const InstanceHandle handle = InstantiateAsync(source, placement);
    handle.Complete();
    return handle;
}

bool Loader::ReleaseInstance(const Ref<Object>& instance) {
    // LoadOf returns its own share, which keeps the load alive while Release erases the table's.
    return instance && Queue().Release(Queue().LoadOf(*instance));
}

std::vector<LoadHandle> Loader::Handles() {
    std::vector<LoadHandle> handles;
    for (const auto& load : Queue().requested) {
        LoadHandle handle;
        handle.state = load.lock();
        if (handle.IsValid()) handles.push_back(handle);
    }
    return handles;
}

Load Loader::Request(std::string key, std::function<std::shared_ptr<void>()> fetch) {
    // A null from fetch leaves no resource, which Finish takes as failure.
    return Enqueue(std::move(key), [fetch = std::move(fetch)](LoadState& load) { load.resource = fetch(); });
}

}  // namespace engine
