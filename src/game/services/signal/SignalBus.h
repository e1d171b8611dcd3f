// Delivers typed signals from a publisher to every subscriber of exactly that type, at once.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "game/services/ServiceErrors.h"

namespace Talvoric::Service::Signal {

// Names one subscription. The default token stands for none.
struct SubscriptionToken {
    const std::type_info* SignalType = nullptr;
    int Id = 0;
    bool IsValid = false;

    // An invalid token equals no token, not even itself.
    bool operator==(const SubscriptionToken& other) const;
    std::size_t Hash() const;
    std::string ToString() const;
};

class ISignalBus {
public:
    virtual ~ISignalBus() = default;

    // The handler is no longer called once `owner` is destroyed.
    template <class TSignal>
    SubscriptionToken Subscribe(engine::Component* owner, std::function<void(TSignal)> handler) {
        return Add(typeid(TSignal), {Erase(std::move(handler)), engine::Ref<engine::Component>(owner)});
    }

    template <class TSignal, class Owner, class Parameter>
    SubscriptionToken Subscribe(Owner* owner, void (Owner::*method)(Parameter)) {
        return Subscribe<TSignal>(owner, std::function<void(TSignal)>(std::bind_front(method, owner)));
    }

    // For a subscriber that is no component; it must unsubscribe before it goes.
    template <class TSignal>
    SubscriptionToken Subscribe(std::function<void(TSignal)> handler) {
        return Add(typeid(TSignal), {Erase(std::move(handler)), std::nullopt});
    }

    virtual void Unsubscribe(SubscriptionToken& token) = 0;

    // An error raised by a handler ends the delivery and reaches the publisher.
    template <class TSignal>
    void Publish(const TSignal& signal) {
        Deliver(typeid(TSignal), &signal);
    }

    virtual void ClearAll() = 0;

protected:
    struct Subscriber {
        std::function<void(const void*)> Handler;
        std::optional<engine::Ref<engine::Component>> MotraTarget;

        bool IsAlive() const { return !MotraTarget || static_cast<bool>(*MotraTarget); }
    };

    virtual SubscriptionToken Add(const std::type_info& type, Subscriber subscriber) = 0;
    virtual void Deliver(const std::type_info& type, const void* signal) = 0;

private:
    template <class TSignal>
    static std::function<void(const void*)> Erase(std::function<void(TSignal)> handler) {
        if (!handler) throw ArgumentNullError("handler");
        return [handler = std::move(handler)](const void* signal) { handler(*static_cast<const TSignal*>(signal)); };
    }
};

// Subscribers are called in the order they came, except that the last one moves into the gap another leaves.
class SignalBus final : public ISignalBus {
public:
    void Unsubscribe(SubscriptionToken& token) override;
    void ClearAll() override;

private:
    struct TokenEntry {
        std::type_index SignalType;
        std::size_t Index;
    };

    SubscriptionToken Add(const std::type_info& type, Subscriber subscriber) override;
    void Deliver(const std::type_info& type, const void* signal) override;
    void SwapRemove(TokenEntry entry);
    std::vector<Subscriber> Snapshot(const std::type_info& type);

    std::unordered_map<std::type_index, std::vector<Subscriber>> _handlers{64};
    std::unordered_map<int, TokenEntry> _tokenMap{128};
    int _nextTokenId = 1;
    std::recursive_mutex _gate;
};

}  // namespace Talvoric::Service::Signal
