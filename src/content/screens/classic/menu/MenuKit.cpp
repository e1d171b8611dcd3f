/*
 * Builds the pieces that the menu's screens share: hidden pages, tabs, tier filters, marks and
 * price buttons. Each helper creates its nodes under the given parent and returns the ones the
 * caller still has to fill or bind. Tabs also append their highlight to a list owned by the
 * caller, so the order of calls decides each tab's index in that list.
 */
#include "content/screens/classic/menu/MenuKit.h"

#include "engine/ui/GivesWay.h"
#include "game/classic/core/notifications/NotificationItem.h"
#include "game/classic/menu/ItemDisplay.h"

using namespace engine;
using ui::Align;
namespace theme = kit::theme;

namespace content {

// Panels keep the address of this asset, so it has to stay loaded for as long as they exist.
InventorySetting& ItemSetting() {
    return Assets::Require<InventorySetting>(InventorySetting::Path);
}

MenuPage AddPage(Object& parent, std::string name, std::string_view title, kit::Backdrop backdrop) {
    const kit::PageParts page = kit::Page(parent, std::move(name), title, backdrop);
    // The shell's Back button lies over the page, so the page's own one is switched off.
    page.back.Named("OwnBack").Inactive();
    // The title gives way to the wallets at the top right, which all pages share, by shrinking, and on a narrow
    // screen by taking a second line.
    constexpr float WalletsRoom = 680;
    const float left = page.title.rect().OffsetMin().x;
    // Both vertical anchors lie on the top edge, so the insets give the height: from Gap down to
    // Gap + Target is one Target.
    page.title.Region({0, 1}, {1, 1}, {left, theme::Gap, WalletsRoom, -theme::Gap - theme::Target});
    page.title.Add<ui::GivesWay>().gap = theme::Gap / 2;
    if (backdrop == kit::Backdrop::Clear) {
        // Index 0 puts a shade ahead of the title and the body among the screen's children, so
        // that it lies behind them.
        kit::EdgeShade(page.screen, Align::Top, 240, 0.85f).object().SetSiblingIndex(0);
        kit::EdgeShade(page.screen, Align::Bottom, 240).object().SetSiblingIndex(0);
    }
    return {page.screen, Fading(page.screen), page.body};
}

kit::ButtonNode AddTab(Highlights& highlights, Object& parent, std::string name, std::string_view text,
                       std::string_view icon) {
    const kit::TabParts tab = kit::Tab(parent, std::move(name), text, icon);
    highlights.emplace_back(Selectable(tab.button, tab.selected));
    return tab.button;
}

kit::RectNode TabBar(Object& body) {
    return kit::Row(body, "Tabs", 6).Dock(Align::Top, CompactTarget, {4, -8, 4, 0}).Stretched();
}

kit::ButtonNode AddBarTab(Highlights& highlights, Object& bar, std::string name, std::string_view text) {
    // A base width of 0 with Grow makes the shares equal whatever the length of the words.
    const auto tab = AddTab(highlights, bar, std::move(name), text).Size(0, CompactTarget).Grow();
    kit::LabelOf(tab).Fill({8, 4});
    return tab;
}

kit::TileParts StillTile(Object& root) {
    const kit::TileParts tile = kit::TileOn(root);
    // The button is disabled but keeps a white tint, so the tile does not look greyed out, and its
    // graphic no longer catches the pointer.
    tile.button->SetEnabled(false);
    tile.button->disabledTint = Color::White;
    tile.button->targetGraphic->raycastTarget = false;
    return tile;
}

kit::TextNode AsAmount(kit::TextNode text, float size) {
    text->style.typeface = ui::Typeface::Display;
    text->style.wrap = false;
    return text.FontSize(size).Tint(theme::Ink);
}

void NamePlate(Object& parent, kit::Padding margin) {
    const auto plate = kit::Plate(parent, "Plate", theme::Night.WithAlpha(0.95f), theme::Radius).Fill(margin);
    plate->shade = Color::White.WithAlpha(0.45f);
    plate->shadeSideways = true;
}

kit::MarkParts TierMark(Object& parent, float size) {
    // Corner and letter scale with the plate: a size of 64 gives a radius of 8 and a letter of
    // about 42.
    const auto face = kit::Plate(parent, "Tier", theme::Accent, size / 8).Size(size);
    face->slant = theme::Slant;
    return {face, kit::Number(face, "Letter", {}, 0.66f * size).Centered().Fill()};
}

kit::RectNode TierFilter(Object& parent, Highlights& highlights, Component& owner,
                         const std::function<void(InventoryItem::ItemRarity)>& choose) {
    using Rarity = InventoryItem::ItemRarity;
    const auto row = kit::Row(parent, "Tiers", 6).Height(CompactTarget).FitWidth();
    const auto all = AddTab(highlights, row, "AllTiers", "ALL").Size(96, CompactTarget);
    // The handler copies `choose`, since the reference may be gone by the time a tab is pressed.
    kit::LabelOf(all.OnClick(&owner, [choose] { choose(Rarity::ALL); })).Fill(4);
    for (const Rarity rarity : {Rarity::Basic, Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary}) {
        const auto tab = AddTab(highlights, row, "Tier", "").Size(CompactTarget);
        const auto letter = kit::LabelOf(tab).FontSize(26).Fill(4);
        // The tier's letter has to be set before the tab is renamed below, because the name is
        // made from the label's text.
        ShowTier(*letter, rarity);
        kit::Plate(tab, "Stripe", ItemSetting().GetItemColor(rarity), 2).Dock(Align::Bottom, 4, {14, 0, 22, 8});
        tab.Named("Tier" + letter->GetText()).OnClick(&owner, [choose, rarity] { choose(rarity); });
    }
    return row;
}

NotificationItem& NewMark(kit::ButtonNode button, std::string id) {
    NotificationItem& mark = CountBadge(button);
    kit::Root(mark.object()).Size(16).At(Align::TopRight, 8, 8);
    // With its text disabled, the count badge is left as a plain dot.
    mark.notificationText->SetEnabled(false);
    mark.isUpdateNotification = true;
    mark.id = std::move(id);
    button.OnClick(&mark, &NotificationItem::ClickNatification);
    return mark;
}

PriceButton AddPriceButton(Object& parent, std::string name, std::string_view text, kit::Style style) {
    const auto button = kit::Button(parent, std::move(name), text, style).Height(CompactTarget);
    // The right inset of 164 keeps the word clear of the price plate, which is 148 wide and stands
    // 10 from the edge: 148 + 10 + 6.
    kit::LabelOf(button).FontSize(22).Aligned(Align::Left).Fill({theme::Margin, 4, 164, 4});
    const auto price =
        kit::Plate(button, "Price", theme::Night.WithAlpha(0.55f), 8).Dock(Align::Right, 148, {0, 8, 10, 8});
    price->slant = theme::Slant;
    price.AsRow(6, {}, Align::Center);
    return {button, kit::Picture(price, "Currency").Size(34), kit::Number(price, "Amount", {}, 22).FitWidth()};
}

}  // namespace content
