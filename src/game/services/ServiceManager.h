// Builds the services, once per process and before any other component runs, and hands them out.
#pragma once

#include "engine/core/Component.h"
#include "game/services/ServiceLocator.h"
#include "game/services/item/ItemDatabases.h"

namespace Talvoric::Service {

class ServiceManager final : public engine::Component {
public:
    static constexpr int ExecutionOrder = -10000;

    // Each is replaced at start by the database at its content path.
    Item::ItemDatabases databases;

    // Null until the first ServiceManager is created.
    static IServiceLocator* Services() { return locator.get(); }

    // The services live as long as the process, so the pointer is safe to keep. Throws when there is no such service.
    template <class T>
    static T* Get() {
        if (!locator) throw InvalidOperationError("The services have not been started.");
        return locator->Get<T>().get();
    }
    // Null where Get would throw.
    template <class T>
    static T* Find() {
        std::shared_ptr<T> service;
        return locator && locator->UnGet(service) ? service.get() : nullptr;
    }

    void OnCreate() override;

private:
    void RegisterGameServices();
    static void GrantFirstLaunchItemsIfNeeded(Save::ISaveService& save);

    static inline std::unique_ptr<IServiceLocator> locator;
};

}  // namespace Talvoric::Service

using Talvoric::Service::ServiceManager;
