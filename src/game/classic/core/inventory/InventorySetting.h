// The item types, the cases and the rarities' colours.
#pragma once

#include "engine/storage/Assets.h"
#include "game/classic/core/inventory/InventoryItem.h"

struct CaseBundle {
    struct CaseItem {
        std::string itemsType;
        int amount = 0;
        int possibility = 0;  // a weight

        void Fields(engine::Archive& a) { a("itemsType", itemsType)("amount", amount)("possibility", possibility); }
    };

    std::string name, type;
    std::vector<CaseItem> caseItems;

    void Fields(engine::Archive& a) { a("name", name)("type", type)("caseItems", caseItems); }
};

// A lookup that finds nothing gives an empty record.
class InventorySetting : public engine::Asset {
public:
    static constexpr std::string_view Path = "classic/InventorySetting";

    std::vector<InventoryItem> itemTemplates;
    std::vector<CaseBundle> caseBundles;
    engine::Color basicColor, commonColor, rareColor, epicColor, legendaryColor;

    // Null for an unknown type.
    const InventoryItem* FindTemplate(std::string_view itemType) const;
    // A copy of the template with a new id, or with the given one.
    InventoryItem GetItemWithType(std::string_view itemType) const;
    InventoryItem GetItemWithType(std::string_view itemType, std::string id) const;
    InventoryItem::ItemRarity GetItemRarity(std::string_view type) const;
    engine::Color GetItemColor(InventoryItem::ItemRarity itemRarity) const;
    CaseBundle GetCaseBundle(std::string_view itemType) const;
    std::vector<std::string> allItemString() const;

    void Fields(engine::Archive& a) override;
};
