/*
 * Builds the menu's home page and the bar of balances at the top. BuildHomeScreen fills a
 * BasePanel from the player card, the car card and the dock, and returns the count badges of three
 * dock buttons for other screens to use. BuildTopBar does the same for a TopPanel with its
 * wallets, then points the GivesWay components under its parent at the bar, so the pages have to
 * exist before it runs. Clicks that open pages go to MenuUIManager, while each component handles
 * those that concern its own part.
 */
#include "content/screens/classic/menu/MenuKit.h"
#include "content/screens/classic/menu/MenuScreens.h"
#include "engine/ui/GivesWay.h"
#include "game/classic/core/notifications/NotificationItem.h"
#include "game/classic/menu/ItemDisplay.h"
#include "game/classic/menu/shell/BasePanel.h"
#include "game/classic/menu/shell/TopPanel.h"

using namespace engine;
using ui::Align;
namespace theme = kit::theme;

namespace content {
namespace {

constexpr float DockHeight = 104;

void AddPlayerCard(BasePanel& home, Object& safe) {
    const auto card = kit::Panel(safe, "Player").Size(280, theme::Target).At(Align::TopLeft, theme::Margin, theme::Gap);
    // Nothing is set to give way to yet. BuildTopBar supplies the wallets' bar if this card is
    // under the parent it searches.
    card.Add<ui::GivesWay>().gap = theme::Gap / 2;
    kit::Icon(kit::Circle(card, "Portrait", theme::Surface, 52).At(Align::Left, 10), "sports_motorsports", 34,
              theme::Accent);
    // The portrait ends at 10 + 52 = 62, so a left margin of 74 leaves 12 between it and the text.
    home.playerName = kit::Label(card, "Name").Dock(Align::Top, 32, {74, 8, 8, 0});
    const auto level = kit::Row(card, "Level", 6).Dock(Align::Bottom, 24, {74, 0, 8, 8});
    kit::Caption(level, "Label", "MENU_LEVEL").FitWidth();
    home.level = kit::Number(level, "Value", {}, 20).Tint(theme::Gold).FitWidth();
}

void AddCarCard(BasePanel& home, Object& safe) {
    const auto card = kit::Group(safe, "Car").Size(336, 148).At(Align::TopLeft, 44, 104);
    // Negative margins carry the plate 20 past the card's left edge and 4 above its top. The power
    // pill below uses the same -20, so that their left edges line up.
    NamePlate(card, {-20, -4, 0, 44});
    const kit::MarkParts tier = TierMark(card, 72);
    tier.face.At(Align::TopLeft, 0, 12);
    home.carTier = tier.text;
    home.carMark = kit::Label(card, "Make")
                       .FontSize(24)
                       .Tint(theme::Ink.Shaded(0.85f))
                       .Shadowed()
                       .Dock(Align::Top, 32, {96, 4, 0, 0});
    home.carModel = kit::Title(card, "Model").FontSize(52).Shadowed().Dock(Align::Top, 72, {92, 26, 0, 0});
    const kit::ChipParts power = kit::Chip(card, "Power", "bolt", theme::Gold);
    power.pill.At(Align::BottomLeft, -20, -12);
    home.carHoursePower = power.text;
    kit::Caption(power.pill, "Unit", "MENU_HP").FitWidth();

    // The component sits on the car card, but the arrows are children of the safe area so that
    // they can stand at the two sides of the screen.
    auto& cars = card.Add<CarSelectUI>();
    kit::IconButton(safe, "PreviousCar", "chevron_left", kit::Style::Ghost)
        .At(Align::Left, theme::Margin)
        .OnClick(&cars, &CarSelectUI::PrewCar);
    kit::IconButton(safe, "NextCar", "chevron_right", kit::Style::Ghost)
        .At(Align::Right, theme::Margin)
        .OnClick(&cars, &CarSelectUI::NextCar);
}

// The one pressed last keeps a line under it.
kit::ButtonNode AddDockButton(BasePanel& home, Object& dock, std::string name, std::string_view text,
                              std::string_view icon) {
    // Zero width with Grow shares the dock evenly, and Least stops a button from going below 120.
    const auto button =
        kit::Button(dock, std::move(name), text, kit::Style::Secondary, icon).Size(0, DockHeight).Grow().Least(120);
    button->targetGraphic->color = Lerp(theme::Glass, theme::Surface, 0.5f);
    kit::IconOf(button).Size(44).At(Align::Top, 4, 14);
    kit::LabelOf(button).FontSize(20).Dock(Align::Bottom, 32, {4, 0, 12, 12});
    const auto line =
        kit::Plate(button, "Selected", theme::Accent, 2).Dock(Align::Bottom, 4, {32, 0, 48, 4}).Inactive();
    // The index is taken before the next line extends the list, so Customize gets 0 and Settings
    // 4. This click only moves the marker; the caller adds the one that opens the page.
    button.OnClick(&home, [&home, index = Count(home.selectedHelpers)] { home.SelectedHelpersButton(index); });
    home.selectedHelpers.emplace_back(Selectable(button, line));
    return button;
}

// Kept small, so that balances of eight digits leave the page titles beside them room at 4:3.
constexpr float WalletIcon = 28, KeyIcon = 24, WalletNumber = 20;

// The touch area is higher than the pill that shows.
kit::ButtonNode AddWallet(Object& bar, std::string name) {
    // The clear plate takes the touches at full target height. The pill is 12 shorter at top and
    // bottom, floats outside the row's layout, and ignores touches so that they reach the plate.
    const auto area =
        kit::Plate(bar, std::move(name), Color::Clear).Height(theme::Target).AsRow(4, {8, 0, 6, 0}).FitWidth();
    kit::Panel(area, "Pill").Rounded(Infinity).Floating().Fill({0, 12})->raycastTarget = false;
    return kit::Clickable(area);
}

// Shows 0 until the label returned here is given a balance.
kit::TextNode AddCounter(Object& wallet, const std::string& itemType, float icon = WalletIcon) {
    ShowIcon(*kit::Picture(wallet, "Icon").Size(icon), ItemSetting().GetItemWithType(itemType));
    return kit::Number(wallet, itemType, "0", WalletNumber).FitWidth();
}

void AddPlus(Object& wallet) {
    // An empty child still gets the row's spacing on both sides, so the plus stands 8 from the
    // number instead of 4.
    kit::Group(wallet, "Gap").Size(0);
    kit::Icon(kit::Circle(wallet, "Plus", theme::Accent, WalletIcon), "add", 22);
}

}  // namespace

HomeBadges BuildHomeScreen(Object& parent, MenuUIManager& menu) {
    const auto screen = kit::Screen(parent, "Home");
    menu.basePanel = screen.Add<PanelOpen>();
    auto& home = screen.Add<BasePanel>();
    kit::EdgeShade(screen, Align::Top, 280, 0.7f);
    kit::EdgeShade(screen, Align::Bottom, 200);
    const auto safe = kit::Safe(screen);
    AddPlayerCard(home, safe);
    AddCarCard(home, safe);
    MusicControls(safe).At(Align::TopRight, theme::Margin, theme::HeaderHeight);

    // At their least widths the five buttons, Play and the six spacings take 600 + 224 + 48 = 872,
    // plus the gap before Play.
    const auto dock = kit::Row(safe, "Dock", 8).Dock(Align::Bottom, DockHeight, {32, theme::Margin}).Shrinking();
    const auto add = [&](std::string name, std::string_view text, std::string_view icon,
                         void (MenuUIManager::*open)()) {
        return AddDockButton(home, dock, std::move(name), text, icon).OnClick(&menu, open);
    };
    add("Customize", "CUSTOMIZE", "build", &MenuUIManager::CarCustomizeButtonClick);
    // Braces evaluate their entries from left to right, so this creates the buttons in dock order.
    // Moving an entry changes its place in the dock, its index and the badge it fills.
    const HomeBadges badges{
        CountBadge(add("Store", "STORE", "storefront", &MenuUIManager::StoreButtonClick)),
        CountBadge(add("Inventory", "INVENTORY", "inventory_2", &MenuUIManager::InventoryButtonClick)),
        CountBadge(add("Missions", "MISSIONS", "assignment", &MenuUIManager::TaskButtonClick))};
    add("Settings", "SETTINGS", "settings", &MenuUIManager::SettingPanelOpen);
    kit::Group(dock, "Gap").Size(theme::Gap);
    const auto play =
        kit::Button(dock, "Play", "PLAY", kit::Style::Primary, "play_arrow").Size(304, DockHeight).Least(224);
    kit::LabelOf(play.OnClick(&menu, &MenuUIManager::ModeSelectButtonClick)).FontSize(48);
    kit::IconOf(play).Size(64);
    return badges;
}

PanelOpen& BuildTopBar(Object& parent, MenuUIManager& menu) {
    const auto safe = kit::Safe(parent).Named("TopBar");
    // Held at the right and fitted to its content, so longer balances push its left edge towards
    // the titles.
    const auto bar =
        kit::Row(safe, "Wallets", 8, Align::Right).At(Align::TopRight, theme::Margin, theme::Gap).FitWidth();
    auto& top = bar.Add<TopPanel>();

    const auto keys = AddWallet(bar, "AddKeys").OnClick(&menu, &MenuUIManager::StorePanelOpenKeys);
    top.basicKeyText = AddCounter(keys, item_types::KeyBasic, KeyIcon);
    // With the spacing on both sides this puts 12 between one key's number and the next key's
    // icon, against 4 between an icon and its own number.
    kit::Group(keys, "Gap").Size(4);
    top.commonKeyText = AddCounter(keys, item_types::KeyCommon, KeyIcon);
    kit::Group(keys, "Gap").Size(4);
    top.epicKeyText = AddCounter(keys, item_types::KeyEpic, KeyIcon);
    kit::Group(keys, "Gap").Size(4);
    top.legenderyKeyText = AddCounter(keys, item_types::KeyLegendary, KeyIcon);
    AddPlus(keys);

    // Coins and money go through TopPanel, while the keys above call the menu directly.
    const auto coins = AddWallet(bar, "AddCoins").OnClick(&top, &TopPanel::KaCoinAddButton);
    top.kaMoneyText = AddCounter(coins, item_types::KaCoin);
    AddPlus(coins);

    const auto money = AddWallet(bar, "AddMoney").OnClick(&top, &TopPanel::MoneyAddButton);
    top.moneyText = AddCounter(money, item_types::Money);
    AddPlus(money);
    // The pages are made before the bar; their titles step back from it when large balances widen it.
    for (const Ref<ui::GivesWay>& title : parent.GetAllInChildren<ui::GivesWay>(Inactive::Include))
        title->other = bar.rect();
    // Covers the whole bar, so that the caller can open and close it as one panel.
    return safe.Add<PanelOpen>();
}

}  // namespace content
