/*
 * Looks up item templates, case contents and rarity colours in lists read from an asset. The item
 * lookups go through FindTemplate, and GetItemWithType turns its result into an item of the
 * player's own by copying it and setting an id. InventoryManager uses this both for new items and
 * to rebuild stored ones.
 */
#include "game/classic/core/inventory/InventorySetting.h"

#include "engine/core/Lists.h"
#include "engine/core/Text.h"

using namespace engine;

void InventoryItem::Fields(Archive& a) {
    a("itemName", itemName)("id", id)("icon", icon)("iconColor", iconColor)("itemType", itemType);
    a("itemCatagory", itemCatagory)("itemRarity", itemRarity)("isStackable", isStackable);
    a("maxStackSize", maxStackSize)("sellPrice", sellPrice);
}

// The pointer refers into itemTemplates, so it must not be kept across a change to that list.
const InventoryItem* InventorySetting::FindTemplate(std::string_view itemType) const {
    return FindIf(itemTemplates, [&](const InventoryItem& item) { return item.itemType == itemType; });
}

InventoryItem InventorySetting::GetItemWithType(std::string_view itemType) const {
    // Each call makes a new id, which is how two cars of one type can be told apart.
    return GetItemWithType(itemType, NewGuid());
}

InventoryItem InventorySetting::GetItemWithType(std::string_view itemType, std::string id) const {
    const InventoryItem* source = FindTemplate(itemType);
    // The given id is dropped too, so a caller that wants to keep an unknown entry must set type
    // and id itself, as LoadInventoryData does.
    if (!source) return {};
    InventoryItem item = *source;
    item.id = std::move(id);
    return item;
}

InventoryItem::ItemRarity InventorySetting::GetItemRarity(std::string_view type) const {
    const InventoryItem* item = FindTemplate(type);
    // An unknown type cannot be told from a Basic one by this result.
    return item ? item->itemRarity : InventoryItem::ItemRarity::Basic;
}

Color InventorySetting::GetItemColor(InventoryItem::ItemRarity itemRarity) const {
    using enum InventoryItem::ItemRarity;
    switch (itemRarity) {
        case Basic: return basicColor;
        case Common: return commonColor;
        case Rare: return rareColor;
        case Epic: return epicColor;
        case Legendary: return legendaryColor;
        // ALL ends up here, as it is a filter without a colour of its own.
        default: return Color::White;
    }
}

CaseBundle InventorySetting::GetCaseBundle(std::string_view itemType) const {
    const CaseBundle* bundle = FindIf(caseBundles, [&](const CaseBundle& entry) { return entry.type == itemType; });
    return bundle ? *bundle : CaseBundle{};
}

std::vector<std::string> InventorySetting::allItemString() const {
    std::vector<std::string> types;
    types.reserve(itemTemplates.size());
    for (const InventoryItem& item : itemTemplates) types.push_back(item.itemType);
    return types;
}

void InventorySetting::Fields(Archive& a) {
    a("itemTemplates", itemTemplates)("caseBundles", caseBundles)("basicColor", basicColor);
    a("commonColor", commonColor)("rareColor", rareColor)("epicColor", epicColor)("legendaryColor", legendaryColor);
}
