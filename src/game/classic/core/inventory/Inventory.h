// What the player owns, in memory and as it is stored.
#pragma once

#include "game/classic/core/inventory/InventoryItem.h"

struct Inventory {
    struct Item {
        InventoryItem item;
        int amount = 0;
    };
    struct ItemData {
        std::string type, ID;
        int amount = 0;

        void Fields(engine::Archive& a) { a("type", type)("ID", ID)("amount", amount); }
    };

    std::vector<Item> items;  // in the order acquired
};

struct InventoryData {
    static constexpr int StartingMoney = 20000, StartingCoins = 10;

    std::vector<Inventory::ItemData> itemsData;

    InventoryData() = default;
    // A new player's.
    explicit InventoryData(const std::string& starterCarType)
        : itemsData{{starterCarType, "Default", 1},
                    {item_types::Money, "Default", StartingMoney},
                    {item_types::KaCoin, "Default", StartingCoins}} {}

    void Fields(engine::Archive& a) { a("itemsData", itemsData); }
};

// An owned car. SceneCarLoader names it by an alias.
struct InventoryCarList {
    std::string carID;
    int carIndex = 0;  // in the catalogue
};
