// What the classic store sells.
#pragma once

#include "engine/render/ResourceCodecs.h"
#include "engine/storage/Assets.h"
#include "game/classic/core/inventory/InventoryItem.h"

class StoreBundles : public engine::Asset {
public:
    static constexpr std::string_view Path = "classic/StoreBundles";

    struct StoreItem {
        std::string itemType;  // in a container's bundle, the type of its case
        int amount = 0;

        void Fields(engine::Archive& a) { a("itemType", itemType)("amount", amount); }
    };

    struct BundleItem {
        std::string name, description;
        engine::SpritePtr backgroundImage;
        bool limitedOnly = false;  // unused
        // Alternatives; the second and third are offered only when their amount is above 0.
        InventoryItem::BuySell buyPrice, buyPrice1, buyPrice2;
        std::vector<StoreBundles::StoreItem> StoreItem;

        // Empty when it holds nothing.
        std::string FirstItemType() const { return StoreItem.empty() ? "" : StoreItem.front().itemType; }

        void Fields(engine::Archive& a) {
            a("name", name)("description", description)("backgroundImage", backgroundImage)("limitedOnly", limitedOnly);
            a("buyPrice", buyPrice)("buyPrice1", buyPrice1)("buyPrice2", buyPrice2)("StoreItem", StoreItem);
        }
    };

    std::vector<BundleItem> cars, cases, forYou, special;
    std::vector<BundleItem> keys;  // unused

    void Fields(engine::Archive& a) override {
        a("cars", cars)("cases", cases)("forYou", forYou)("special", special)("keys", keys);
    }
};
