// Maps a service's interface type to the one object, or factory, that provides it.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "game/services/ServiceErrors.h"

namespace Talvoric::Service {

// A service that has something to finish when the locator lets go of it.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

enum class ServiceLifetime { Singleton, Factory };

// Both the instance and the factory's result are a std::shared_ptr to the service's interface.
struct ServiceRegistration {
    std::any Instance;
    std::function<std::any()> Factory;
    ServiceLifetime Lifetime = ServiceLifetime::Singleton;
    std::shared_ptr<IDisposable> disposable;  // the instance again, when it can be disposed

    bool HasInstance() const { return Instance.has_value(); }
    bool HasFactory() const { return Factory != nullptr; }
};

// The key of every operation is its type argument, never the class of the implementation.
class IServiceLocator {
public:
    virtual ~IServiceLocator() = default;

    template <class T>
    void Register(std::type_identity_t<std::shared_ptr<T>> implementation,
                  ServiceLifetime lifetime = ServiceLifetime::Singleton) {
        if (!implementation) throw ArgumentNullError("implementation");
        ServiceRegistration registration{implementation, nullptr, lifetime, nullptr};
        if constexpr (std::is_polymorphic_v<T>) {
            registration.disposable = std::dynamic_pointer_cast<IDisposable>(implementation);
        }
        Store(typeid(T), std::move(registration));
    }

    template <class T>
    void RegisterFactory(std::function<std::shared_ptr<T>()> factory, ServiceLifetime lifetime) {
        if (!factory) throw ArgumentNullError("factory");
        Store(typeid(T), {{}, [factory = std::move(factory)] { return std::any(factory()); }, lifetime, nullptr});
    }

    // Throws when the service is missing or its registration is invalid.
    template <class T>
    std::shared_ptr<T> Get() {
        return Cast<T>(Resolve(typeid(T)));
    }

    // The same lookup, answering false where Get would throw.
    template <class T>
    bool UnGet(std::shared_ptr<T>& service) {
        const std::optional<std::any> found = TryResolve(typeid(T));
        service = found ? Cast<T>(*found) : nullptr;
        return found.has_value();
    }

    template <class T>
    bool Contains() const {
        return Has(typeid(T));
    }

    template <class T>
    void Unregister() {
        Remove(typeid(T));
    }

    virtual void DisposeAll() = 0;

protected:
    virtual void Store(const std::type_info& type, ServiceRegistration registration) = 0;
    virtual std::any Resolve(const std::type_info& type) = 0;
    virtual std::optional<std::any> TryResolve(const std::type_info& type) = 0;
    virtual bool Has(const std::type_info& type) const = 0;
    virtual void Remove(const std::type_info& type) = 0;

private:
    template <class T>
    static std::shared_ptr<T> Cast(const std::any& value) {
        if (!value.has_value()) return nullptr;
        if (const auto* service = std::any_cast<std::shared_ptr<T>>(&value)) return *service;
        throw InvalidCastError(typeid(T));
    }
};

class ServiceLocator final : public IServiceLocator {
public:
    void DisposeAll() override;

private:
    void Store(const std::type_info& type, ServiceRegistration registration) override;
    std::any Resolve(const std::type_info& type) override;
    std::optional<std::any> TryResolve(const std::type_info& type) override;
    bool Has(const std::type_info& type) const override;
    void Remove(const std::type_info& type) override;

    std::optional<ServiceRegistration> Find(const std::type_info& type) const;
    void ThrowIfDisposed() const;

    std::unordered_map<std::type_index, ServiceRegistration> _map{32};
    mutable std::recursive_mutex _gate;
    bool _disposed = false;
};

}  // namespace Talvoric::Service
