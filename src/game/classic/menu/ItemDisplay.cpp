/*
 * Writes an item's look into widgets that the caller passes in, and keeps no state of its own.
 */
#include "game/classic/menu/ItemDisplay.h"

#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

void ShowIcon(ui::Image& image, const InventoryItem& item) {
    image.sprite = item.icon;
    image.color = item.iconColor;
}

void ShowRarity(const ImageList& images, const InventorySetting& setting, const InventoryItem& item) {
    for (const auto& image : images) image->color = setting.GetItemColor(item.itemRarity);
}

void ShowTier(ui::Text& text, InventoryItem::ItemRarity rarity) {
    // Indexed by the rarity's number, so the letters must follow the order of the enum: 0 gives D
    // and 3 gives A.
    constexpr std::string_view Letters = "DCBAS";
    const int tier = static_cast<int>(rarity);
    if (InRange(Letters, tier)) text.SetText(Letters.substr(tier, 1));
}

void ShowAmount(ui::Text& text, int amount) {
    text.SetText(std::to_string(amount));
}
