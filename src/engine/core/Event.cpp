/*
 * Each edit copies the live slots into a new vector and swaps the pointer, so a raise still
 * walking the old vector is undisturbed and slots of dead owners drop out on the way.
 */
#include "engine/core/Event.h"

namespace engine {

std::vector<EventBase::Slot> EventBase::LiveSlots() const {
    std::vector<Slot> live = slots ? *slots : std::vector<Slot>{};
    std::erase_if(live, [](const Slot& slot) { return !slot.IsLive(); });
    return live;
}

Subscription EventBase::Add(const Tracked* owner, std::shared_ptr<void> handler) {
    // One counter serves all events, and ids start at 1, so none equals Subscription::None.
    static std::uint64_t lastId = 0;
    const Subscription id{++lastId};
    std::vector<Slot> next = LiveSlots();
    next.push_back({id, owner != nullptr, owner, std::move(handler)});
    slots = std::make_shared<std::vector<Slot>>(std::move(next));
    return id;
}

void EventBase::Unsubscribe(const Tracked* owner) {
    std::vector<Slot> next = LiveSlots();
    // Dead owners are already filtered out, so a null owner matches just the ownerless slots.
    std::erase_if(next, [&](const Slot& slot) { return slot.owner.Get() == owner; });
    slots = std::make_shared<std::vector<Slot>>(std::move(next));
}

void EventBase::Unsubscribe(Subscription subscription) {
    std::vector<Slot> next = LiveSlots();
    std::erase_if(next, [&](const Slot& slot) { return slot.id == subscription; });
    slots = std::make_shared<std::vector<Slot>>(std::move(next));
}

int EventBase::SubscriberCount() const {
    return static_cast<int>(LiveSlots().size());
}

}  // namespace engine
