// What the garage's screens all do. Most of their widgets are optional, so each helper skips one that is not set.
#pragma once

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garage/GarageFwd.h"
#include "game/services/Ids.h"
#include "game/services/ServiceManager.h"
#include "game/services/economy/EconomyService.h"
#include "game/services/item/ItemService.h"
#include "game/services/purchase/PurchaseService.h"
#include "game/services/save/ISaveService.h"

namespace garage {

using namespace Talvoric::Service;
using namespace Talvoric::Service::Item;
using namespace Talvoric::Service::Purchase;
using namespace Talvoric::Service::Save;
using namespace Talvoric::Service::Signal;

namespace labels {
inline const std::string Buy = "SATIN AL", Short = "YETERSİZ", Fit = "TAK", Fitted = "TAKILI", Owned = "ALINDI";
inline const std::string Nothing = "-";
}  // namespace labels

void SetText(const engine::Ref<engine::ui::Text>& label, std::string_view text);
void SetSprite(const engine::Ref<engine::ui::Image>& image, engine::SpritePtr sprite);
void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool interactable);

template <class Graphic>
void Tint(const engine::Ref<Graphic>& graphic, engine::Color color) {
    if (graphic) graphic->color = color;
}

// Switches an object, or a component's object.
template <class T>
void SetShown(const engine::Ref<T>& target, bool shown) {
    if (target) target->object().SetActive(shown);
}

template <class T>
void SetShown(const std::vector<engine::Ref<T>>& targets, bool shown) {
    for (const auto& target : targets) SetShown(target, shown);
}

template <class Owner, class Listener>
void AddClick(const engine::Ref<engine::ui::Button>& button, Owner* owner, Listener listener) {
    if (button) button->onClick.Add(owner, std::move(listener));
}

// Those that the scene has bound stay.
void RemoveClicks(const engine::Ref<engine::ui::Button>& button);

template <class Owner, class Listener>
void ReplaceClick(const engine::Ref<engine::ui::Button>& button, Owner* owner, Listener listener) {
    RemoveClicks(button);
    AddClick(button, owner, std::move(listener));
}

template <class T>
T& Spawn(const engine::Template& source, const engine::Ref<engine::Object>& parent) {
    engine::Object& instance = engine::Instantiate(source, *parent);
    instance.SetActive(true);
    return *instance.Get<T>();
}

// It is switched off as well, so that neither layouts nor physics meet it in the rest of the frame.
void Discard(engine::Object& object);
void DiscardChildren(const engine::Ref<engine::Object>& parent);

template <class T>
void DiscardAll(std::vector<engine::Ref<T>>& spawned) {
    for (const auto& entry : std::exchange(spawned, {})) {
        if (entry) Discard(entry->object());
    }
}

// -1 when nothing passes the test.
template <class List, class Test>
int IndexWhere(const List& list, Test test) {
    for (int i = 0; i < engine::Count(list); ++i) {
        if (test(list[i])) return i;
    }
    return -1;
}

// Ignores case.
template <class List>
int IndexOfId(const List& items, const std::string& id) {
    if (engine::IsBlank(id)) return -1;
    return IndexWhere(items, [&id](const ItemTrait* item) { return engine::EqualsIgnoreCase(item->id, id); });
}

// What a shop's action button says, and whether it can be pressed.
struct Offer {
    std::string label;
    std::string price;
    bool enabled = false;

    void Show(const engine::Ref<engine::ui::Button>& button, const engine::Ref<engine::ui::Text>& labelText,
              const engine::Ref<engine::ui::Text>& priceText = {}) const;
};

int MoneyPrice(const ItemTrait* item);
// As the purchase service quotes it; 0 without one.
int QuotedMoney(const IPurchaseService* purchase, const ItemTrait* item);
// Empty for an amount of 0 or less.
std::string PositiveAmountText(int amount);
// Empty for a price without lines.
std::string FirstAmountText(const Price& price);
// "5000 Money + 10 Gem"
std::string LinesText(const Price& price);

// Pays the whole price of one.
bool Buy(IPurchaseService& purchase, const ItemTrait& item, const std::string& ownerId, const std::string& meta,
         float discountMultiplier = 1);
// Null without the services, or when the active vehicle is no car.
const CarTrait* ActiveCar(const ISaveService* save, const IItemService* items);
// Moves the strip that holds a tile just far enough to show the whole tile.
void ScrollIntoView(const engine::Ref<engine::Object>& tile);
void AnnounceInventoryChange(const std::string& ownerId, const std::string& itemId, const std::string& changeMeta,
                             UIRefreshReason reason, const std::string& refreshMeta);

template <class Signal>
void Publish(const Signal& signal) {
    if (auto* bus = ServiceManager::Find<ISignalBus>()) bus->Publish(signal);
}

// Without a bus it gives no token.
template <class Signal, class Owner, class Handler>
SubscriptionToken Listen(Owner* owner, Handler handler) {
    auto* bus = ServiceManager::Find<ISignalBus>();
    return bus ? bus->Subscribe<Signal>(owner, std::move(handler)) : SubscriptionToken{};
}

void StopListening(SubscriptionToken& token);

}  // namespace garage
