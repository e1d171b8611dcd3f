// Loading by key: templates' instances and resources, at once or on a later frame, with handles to release them.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/storage/Resources.h"

namespace engine {

enum class LoadStatus { Pending, Succeeded, Failed };

namespace detail {
struct LoadState;
}

// Copies share one load. `co_await handle` waits until it is done, whatever the outcome.
class LoadHandle {
public:
    LoadHandle() = default;

    // False when it was never requested or has been released.
    bool IsValid() const;
    // An invalid handle counts as done, and as failed.
    bool IsDone() const { return Status() != LoadStatus::Pending; }
    LoadStatus Status() const;
    bool Succeeded() const { return Status() == LoadStatus::Succeeded; }
    const std::string& Key() const;
    // Whether it makes an object, as against fetching a resource.
    bool IsInstantiation() const;
    // Does the work now.
    void Complete() const;
    // Calls back when it is done, on the next frame if it is already; never after release or the owner's end.
    void OnCompleted(const Tracked* owner, Action callback) const;
    // Cancels the load or destroys its instance. False when there was nothing left to release.
    bool Release() const;

    Wait operator co_await() const {
        return Until([handle = *this] { return handle.IsDone(); });
    }
    bool operator==(const LoadHandle&) const = default;

protected:
    friend class Loader;

    Ref<Object> LoadedInstance() const;
    std::shared_ptr<void> LoadedResource() const;

    std::shared_ptr<detail::LoadState> state;
};

class InstanceHandle : public LoadHandle {
public:
    Ref<Object> Result() const { return LoadedInstance(); }
};

template <class T>
class ResourceHandle : public LoadHandle {
public:
    std::shared_ptr<T> Result() const { return std::static_pointer_cast<T>(LoadedResource()); }
};

// Requests complete in order, on the next frame, after its OnStart and OnUpdate calls, whatever the time scale. An
// unknown key fails the load without a log line. An instance whose parent or scene has gone meanwhile fails too.
class Loader {
public:
    static InstanceHandle InstantiateAsync(const Template& source, const Placement& placement = {});
    // The same, completed inside the call.
    static InstanceHandle Instantiate(const Template& source, const Placement& placement = {});
    // Destroys an instance that the loader made. False, and nothing happens, for any other object or a second time.
    static bool ReleaseInstance(const Ref<Object>& instance);
    // Every load that is still held and has not been released, oldest first.
    static std::vector<LoadHandle> Handles();

    template <class T>
    static ResourceHandle<T> LoadAsync(std::string key) {
        ResourceHandle<T> handle;
        handle.state = Request(key, [key] { return Resources::Get<T>(key); });
        return handle;
    }
    template <class T>
    static ResourceHandle<T> Load(std::string key) {
        const ResourceHandle<T> handle = LoadAsync<T>(std::move(key));
        handle.Complete();
        return handle;
    }

private:
    static std::shared_ptr<detail::LoadState> Request(std::string key, std::function<std::shared_ptr<void>()> fetch);
};

}  // namespace engine
