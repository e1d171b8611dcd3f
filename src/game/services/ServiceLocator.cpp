/*
 * Keeps the registered services behind one lock and hands them out by type. Resolve and TryResolve
 * copy the entry with Find and let Produce turn it into a service, the first throwing where the
 * second answers with nothing. Remove and DisposeAll dispose of services as they drop them, and
 * after DisposeAll the locator stays closed.
 */
#include "game/services/ServiceLocator.h"

#include "engine/core/Text.h"

using namespace engine;

namespace Talvoric::Service {
namespace {

// Runs outside the lock, so a factory may use the locator itself.
std::optional<std::any> Produce(const ServiceRegistration& registration) {
    if (registration.Lifetime == ServiceLifetime::Singleton) return std::make_optional(registration.Instance);
    // A factory runs anew at each lookup. An entry of this lifetime that has no factory falls
    // through to nullopt, which Resolve reports as an invalid registration.
    if (registration.Lifetime == ServiceLifetime::Factory && registration.HasFactory()) {
        return std::make_optional(registration.Factory());
    }
    return std::nullopt;
}

void DisposeQuietly(const ServiceRegistration& registration) {
    try {
        if (registration.disposable) registration.disposable->Dispose();
    } catch (...) {
        // One service that fails to finish must not keep the others from finishing.
    }
}

}  // namespace

InvalidCastError::InvalidCastError(const std::type_info& wanted)
    : std::logic_error("The registered object is not a " + ShortTypeName(wanted) + ".") {}

void ServiceLocator::Store(const std::type_info& type, ServiceRegistration registration) {
    const std::lock_guard lock(_gate);
    ThrowIfDisposed();
    _map[type] = std::move(registration);
}

std::any ServiceLocator::Resolve(const std::type_info& type) {
    ThrowIfDisposed();
    const auto registration = Find(type);
    if (!registration) throw KeyNotFoundError("Service " + ShortTypeName(type) + " not found. Did you call Register?");
    const auto service = Produce(*registration);
    if (!service) throw InvalidOperationError("Service " + ShortTypeName(type) + " has invalid registration.");
    return *service;
}

std::optional<std::any> ServiceLocator::TryResolve(const std::type_info& type) {
    // A disposed locator looks empty here, since Find then gives nothing.
    const auto registration = Find(type);
    if (!registration) return std::nullopt;
    return Produce(*registration);
}

bool ServiceLocator::Has(const std::type_info& type) const {
    return Find(type).has_value();
}

void ServiceLocator::Remove(const std::type_info& type) {
    const std::lock_guard lock(_gate);
    // Find locks _gate again on the same thread, which works because the mutex is recursive.
    const auto registration = Find(type);
    if (!registration) return;
    DisposeQuietly(*registration);
    _map.erase(type);
}

void ServiceLocator::DisposeAll() {
    const std::lock_guard lock(_gate);
    if (_disposed) return;
    // Set before the loop: a service that calls the locator from its Dispose then finds nothing
    // and can neither add nor remove entries, so the map does not change while it is walked.
    _disposed = true;
    for (const auto& [type, registration] : _map) DisposeQuietly(registration);
    _map.clear();
}

std::optional<ServiceRegistration> ServiceLocator::Find(const std::type_info& type) const {
    const std::lock_guard lock(_gate);
    const auto found = _map.find(type);
    if (_disposed || found == _map.end()) return std::nullopt;
    // A copy, so the caller can go on using the entry after the lock is released, even if another
    // thread removes it.
    return found->second;
}

void ServiceLocator::ThrowIfDisposed() const {
    const std::lock_guard lock(_gate);
    if (_disposed) throw ObjectDisposedError("ServiceLocator");
}

}  // namespace Talvoric::Service
