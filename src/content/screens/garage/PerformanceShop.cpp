/*
 * Builds the page that sells performance upgrades: five category buttons, a strip of upgrade tiles
 * with a level bar above it, and a side column of eight stats over an action button.
 * AddPerformanceShop creates the nodes and stores them in CarPerformanceShopScreen, while AddStats
 * gives the stat texts and sliders to a CarPerformanceInfo on the side column. The tiles and level
 * blocks are prefabs whose builders run on an empty root.
 */
#include "content/screens/garage/GarageScreens.h"
#include "game/garage/shops/CarPerformanceInfo.h"
#include "game/garage/shops/CarPerformanceShopScreen.h"
#include "game/garage/shops/ShopEntry.h"

using namespace engine;

namespace content::garage_screens {
namespace {

constexpr float TileWidth = 186;

void BuildUpgradeTile(Object& root) {
    const kit::TileParts tile = NameTile(root, theme::Basic, TileWidth);
    // The stripe is the entry's background, so its colour may change later. Copying it on each
    // frame keeps the glow in step.
    OnEachFrame(root, [tile] { tile.glow->color = tile.stripe->color; });
    auto& entry = root.Add<PerformanceUpgradeItemUI>();
    entry.button = tile.button;
    entry.icon = tile.picture;
    entry.title = tile.title.FontSize(22);
    entry.background = tile.stripe;
    entry.selectedOutline = tile.selected;
}

void BuildBarBlock(Object& root) {
    // As wide as an upgrade tile and as high as the level row. No colour is set here; the shop
    // receives one for owned and one for not owned.
    kit::Root(root).Size(TileWidth, 12).Add<ui::Image>().cornerRadius = 4;
}

void AddStats(Object& side) {
    auto& info = side.Add<CarPerformanceInfo>();
    // The text and slider parameters are references to fields of info, so each call fills that
    // component directly.
    const auto addStat = [&side](const std::string& name, float highest, Ref<ui::Text>& text,
                                 Ref<StatSliderUI>& slider) {
        const kit::StatParts stat = kit::Stat(side, name, "GARAGE_STAT_" + ToUpper(name));
        stat.box.Height(42);
        stat.label.FontSize(theme::SmallestText);
        text = stat.value.Width(160);
        slider = stat.box.Add<StatSliderUI>();
        slider->baseSlider = stat.bar;
        slider->maxValue = highest;
        slider->positiveColor = theme::Good;
        slider->negativeColor = theme::Bad;

        // The difference starts where the bar ends.
        stat.bar.Add<ui::Mask>().cornerRadius = Infinity;
        const auto diff = kit::Plate(stat.bar, "Difference", theme::Good).Fill();
        diff->fill = ui::Fill::Horizontal;
        slider->diffFill = diff;
        // The difference keeps the bar's full width, so its fill is measured on the bar's scale.
        // At a value of 0.6 it spans 0.6 to 1.6: a fill of 0.1 covers 0.6 to 0.7, and the mask
        // cuts off whatever passes the bar's end.
        OnEachFrame(stat.bar, [bar = stat.bar, diff] { diff.Region({bar->Value(), 0}, {bar->Value() + 1, 1}); });
    };
    addStat("Mass", 1800, info.kg, info.kgSlider);
    addStat("Power", 780, info.hp, info.hpSlider);
    addStat("Speed", 360, info.maxSpeed, info.maxSpeedSlider);
    addStat("Dynamics", 100, info.dynamics, info.dynamicsSlider);
    addStat("Handling", 100, info.maneuver, info.maneuverSlider);
    addStat("Braking", 100, info.braking, info.brakingSlider);
    addStat("Shift", 360, info.shift, info.shiftSlider);
    addStat("Acceleration", 100, info.accel, info.accelSlider);
}

}  // namespace

void AddPerformanceShop(kit::RectNode page) {
    const ShopLayout layout = LayOutShop(page, true);
    auto& shop = page.Add<CarPerformanceShopScreen>();
    const auto addCategory = [&layout](const std::string& name) {
        const kit::TabParts choice = Choice(layout.top, name, "GARAGE_" + ToUpper(name));
        choice.label.FontSize(theme::SmallestText);
        choice.button.Add<CarShopItemUI>().selectGround = choice.selected;
        return choice.button;
    };
    shop.engineBtn = addCategory("Engine");
    shop.diffBtn = addCategory("Differential");
    shop.suspBtn = addCategory("Suspension");
    shop.brakeBtn = addCategory("Brake");
    shop.airBtn = addCategory("Air");

    shop.listRoot = TileStrip(layout).content;
    shop.itemPrefab = {"Upgrade", BuildUpgradeTile};
    // The top inset of -20 lifts the row out of the strip: being 12 high, it ends 8 above the
    // strip's edge.
    shop.barRoot = kit::Row(layout.strip, "Level", 8).Dock(Align::Top, 12, {0, -20, 0, 0});
    shop.barBlockPrefab = {"Level Block", BuildBarBlock};
    shop.ownedColor = theme::Good;
    shop.notOwnedColor = theme::Glass;

    AddStats(layout.side);
    // Takes up the height left under the stats and so pushes the action button to the bottom. It
    // must be added between the two.
    kit::Spacer(layout.side);
    const auto action = ActionButton(layout.side);
    shop.actionButton = action;
    shop.actionLabel = kit::LabelOf(action);
}

}  // namespace content::garage_screens
