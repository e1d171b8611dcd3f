// What every item of the catalogue has in common. Items are data assets, shared and read-only.
#pragma once

#include <typeindex>

#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Assets.h"
#include "game/services/ServicesFwd.h"
#include "game/services/economy/Money.h"

namespace Talvoric::Service::Item {

class ItemTrait : public engine::Asset {
public:
    std::string id;  // the catalogue's key, which ignores case
    Save::Price oldPriceText;
    Save::Price price;
    int discount = 0;  // percent, for show
    std::string displayTitle;
    engine::SpritePtr icon;
    bool isInventory = false;  // false lists the item as sellable when it is granted without a purchase
    bool starterFree = false;
    engine::Template previewPrefab;
    bool stackable = false;
    int maxStack = 999;
    bool canSell = false;
    Save::CurrencyType sellCurrency = Save::CurrencyType::Money;
    int sellAmountPerUnit = 0;
    Save::CurrencyType creditCurrency = Save::CurrencyType::Money;
    int creditAmountPerUnit = 0;
    bool consumeAllStack = false;

    virtual std::string GetDisplayTitle() const { return displayTitle; }
    // Only a car answers these three; for other kinds read the fields.
    virtual engine::SpritePtr GetIcon() const { return nullptr; }
    virtual engine::Template GetPreviewPrefab() const { return {}; }
    virtual const Save::Price* GetPrice() const { return nullptr; }

    // Null when the item is not of that kind.
    template <class T>
    const T* GetTraitAs() const {
        return dynamic_cast<const T*>(this);
    }
    template <class T>
    bool TryGetTraitAs(const T*& trait) const {
        trait = GetTraitAs<T>();
        return trait != nullptr;
    }

    // The item's own class, and that class's name without namespace.
    const std::type_info& Kind() const { return typeid(*this); }
    std::string KindName() const;
    // For the log: "Mesh (RimTrait)".
    std::string ToString() const;

    void Fields(engine::Archive& a) override = 0;
};

// Lets the databases name each kind by "$type".
void RegisterItemKinds();

}  // namespace Talvoric::Service::Item
