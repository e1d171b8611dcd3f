// A widget's event, which keeps the listeners that its scene bound apart from those that code adds later.
#pragma once

#include "engine/core/Event.h"

namespace engine::ui {

// A listener is whatever Event::Subscribe takes, and ends with its owner:
//     play.onClick.Bind(&menu, &Menu::Play);
//     tile.onClick.Add(this, [this, index] { Select(index); });
template <class... Args>
class UiEvent {
public:
    // For scenes. These run first, in the order they were bound, and nothing removes them.
    template <class Owner, class Listener>
    UiEvent& Bind(Owner owner, Listener listener) {
        bound.Subscribe(owner, std::move(listener));
        return *this;
    }

    template <class Owner, class Listener>
    Subscription Add(Owner owner, Listener listener) {
        return added.Subscribe(owner, std::move(listener));
    }
    void Remove(const Tracked* owner) { added.Unsubscribe(owner); }
    void Remove(Subscription subscription) { added.Unsubscribe(subscription); }
    void RemoveAll() { added.Clear(); }

    bool IsBoundTo(const Tracked* owner) const {
        Event<Args...> others = bound;
        others.Unsubscribe(owner);
        return others.SubscriberCount() < BoundCount();
    }
    int BoundCount() const { return bound.SubscriberCount(); }
    int AddedCount() const { return added.SubscriberCount(); }

    void Raise(Args... args) const {
        bound.Raise(args...);
        added.Raise(args...);
    }

private:
    Event<Args...> bound;
    Event<Args...> added;
};

}  // namespace engine::ui
