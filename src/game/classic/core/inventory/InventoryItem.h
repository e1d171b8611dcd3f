// One kind of thing that the player can own: a currency, a key, a card or a car.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/ResourceCodecs.h"

// The item types that the rules name. All others come from the templates.
namespace item_types {
inline const std::string Money = "MONEY", KaCoin = "KA COIN", NoAds = "NOADS";
inline const std::string KeyBasic = "KEY BASIC", KeyCommon = "KEY COMMON", KeyEpic = "KEY EPIC",
                         KeyLegendary = "KEY LEGENDARY";
}  // namespace item_types

struct InventoryItem {
    // In both, ALL is for filtering lists.
    enum class ItemCatagory { Cars, Rims, Wheels, Case, CarItem, Keys, Comsumable, ALL = 8 };
    enum class ItemRarity { Basic, Common, Rare, Epic, Legendary, ALL };

    struct BuySell {
        std::string Type;
        int amount = 0;

        void Fields(engine::Archive& a) { a("Type", Type)("amount", amount); }
    };

    std::string itemName;
    std::string id;  // empty in a template
    engine::SpritePtr icon;
    engine::Color iconColor = engine::Color::White;
    std::string itemType;
    ItemCatagory itemCatagory = ItemCatagory::Cars;
    ItemRarity itemRarity = ItemRarity::Basic;
    bool isStackable = false;
    int maxStackSize = 0;
    BuySell sellPrice;

    void Fields(engine::Archive& a);
};

ENUM_NAMES(InventoryItem::ItemCatagory, Cars, Rims, Wheels, Case, CarItem, Keys, Comsumable, ALL)
ENUM_NAMES(InventoryItem::ItemRarity, Basic, Common, Rare, Epic, Legendary, ALL)
