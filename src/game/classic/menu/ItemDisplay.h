// How the menu's screens show an item: its icon, its rarity's colour and its tier letter.
#pragma once

#include "engine/core/Ref.h"
#include "game/classic/core/inventory/InventorySetting.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

using ImageList = std::vector<engine::Ref<engine::ui::Image>>;

void ShowIcon(engine::ui::Image& image, const InventoryItem& item);
void ShowRarity(const ImageList& images, const InventorySetting& setting, const InventoryItem& item);
// "D" for Basic up to "S" for Legendary; the text stays as it is for anything else.
void ShowTier(engine::ui::Text& text, InventoryItem::ItemRarity rarity);
// As a plain decimal.
void ShowAmount(engine::ui::Text& text, int amount);
