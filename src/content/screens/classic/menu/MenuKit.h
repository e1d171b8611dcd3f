// What the classic menu's screens have in common.
#pragma once

#include "content/screens/classic/Widgets.h"
#include "engine/core/Lists.h"
#include "game/classic/core/inventory/InventorySetting.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/classic/core/widgets/SelectedHelper.h"

namespace content {

using Highlights = std::vector<engine::Ref<SelectedHelper>>;

// The height of a row of tabs or choices where room is short.
inline constexpr float CompactTarget = 66;
// What a page's row of tabs takes from its body.
inline constexpr float TabBarHeight = CompactTarget + 8;

InventorySetting& ItemSetting();

// A hidden page under the shell's Back button and top bar.
struct MenuPage {
    kit::ScreenNode screen;
    engine::Ref<PanelOpen> panel;
    kit::RectNode body;
};
MenuPage AddPage(engine::Object& parent, std::string name, std::string_view title, kit::Backdrop backdrop);

// A tab whose highlight is appended to `highlights`.
kit::ButtonNode AddTab(Highlights& highlights, engine::Object& parent, std::string name, std::string_view text,
                       std::string_view icon = {});
// A row for tabs along the top of a page's body, and a tab that takes an even share of it.
kit::RectNode TabBar(engine::Object& body);
kit::ButtonNode AddBarTab(Highlights& highlights, engine::Object& bar, std::string name, std::string_view text);

// A tile that is only looked at.
kit::TileParts StillTile(engine::Object& root);
// Sets a text in the face of numbers that matter.
kit::TextNode AsAmount(kit::TextNode text, float size = 22);

// Darkens the showroom behind a name, fading to the right.
void NamePlate(engine::Object& parent, kit::Padding margin);

// A car's tier letter on a slanted plate.
kit::MarkParts TierMark(engine::Object& parent, float size);

// The choices "AllTiers" and "TierD" to "TierS". `choose` gets the rarity, or ALL.
kit::RectNode TierFilter(engine::Object& parent, Highlights& highlights, engine::Component& owner,
                         const std::function<void(InventoryItem::ItemRarity)>& choose);

// A red dot that stays until `button` has been pressed once, in any run.
NotificationItem& NewMark(kit::ButtonNode button, std::string id);

// A button that shows a word, a currency's icon and an amount.
struct PriceButton {
    kit::ButtonNode button;
    kit::ImageNode icon;
    kit::TextNode amount;
};
PriceButton AddPriceButton(engine::Object& parent, std::string name, std::string_view text, kit::Style style);

}  // namespace content
