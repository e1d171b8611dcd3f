// Event<Args...> calls its subscribers synchronously, in the order they subscribed, over a snapshot.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

using Action = std::function<void()>;

enum class Subscription : std::uint64_t { None = 0 };

// The part of an event that does not depend on its arguments.
class EventBase {
public:
    // Ends all of the owner's subscriptions to this event.
    void Unsubscribe(const Tracked* owner);
    void Unsubscribe(Subscription subscription);
    void Clear() { slots.reset(); }
    int SubscriberCount() const;

protected:
    struct Slot {
        Subscription id;
        bool owned;
        Ref<const Tracked> owner;
        std::shared_ptr<void> handler;

        bool IsLive() const { return !owned || owner; }
    };

    Subscription Add(const Tracked* owner, std::shared_ptr<void> handler);

    // Replaced, never changed, so that a raise in progress keeps its snapshot.
    std::shared_ptr<const std::vector<Slot>> slots;

private:
    std::vector<Slot> LiveSlots() const;
};

// A subscription ends with its owner, so a handler may capture the owner's `this`. It outlives deactivation.
// What a handler throws reaches the caller of Raise.
template <class... Args>
class Event : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    // A null owner subscribes for as long as the event lives.
    Subscription Subscribe(const Tracked* owner, Handler handler) {
        return Add(owner, std::make_shared<Handler>(std::move(handler)));
    }

    // OnPassed.Subscribe(this, &Counter::Count). The method may leave out all of the arguments.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Subscribe(Owner* owner, Method method) {
        return Subscribe(owner, [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                (owner->*method)(std::forward<Args>(args)...);
            } else {
                (owner->*method)();
            }
        });
    }

    void Raise(Args... args) const {
        const auto snapshot = slots;
        if (!snapshot) return;
        for (const Slot& slot : *snapshot) {
            if (slot.IsLive()) (*static_cast<const Handler*>(slot.handler.get()))(args...);
        }
    }
};

}  // namespace engine
