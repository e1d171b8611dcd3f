/*
 * Builds the garage's part shop, its wheel and rim shops and the wheel tuning page out of UI
 * nodes, then hands those nodes to the components that run them. AddPartShop joins a slot list, a
 * part grid and a centring selector under one shop screen. AddWheelShops builds the tuning page
 * first, because both axle shops take its binder and its mode selector, and finally links the
 * preview to all three. Tiles and slot buttons are given as prefabs, each a name with a builder
 * function that fills an empty root.
 */
#include "content/screens/garage/GarageScreens.h"
#include "game/garage/camera/GarageOrbitCamera.h"
#include "game/garage/effects/ScrollCenterSelector.h"
#include "game/garage/screen/GarageUIScreenController.h"
#include "game/garage/screen/PreviewAdapter.h"
#include "game/garage/shops/AxleModeSelectorUI.h"
#include "game/garage/shops/CarPartGridController.h"
#include "game/garage/shops/CarPartItemUI.h"
#include "game/garage/shops/CarPartShopScreen.h"
#include "game/garage/shops/PartSlotListUI.h"
#include "game/garage/shops/RimShopGridController.h"
#include "game/garage/shops/WheelTextureShopGridController.h"
#include "game/garage/shops/WheelTuningUIBinder.h"
#include "game/services/item/CarTrait.h"

using namespace engine;

namespace content::garage_screens {
namespace {

// Shared by the tile builder and by the picker's end padding: were the two widths to differ, the
// first and last tiles would stop off centre.
constexpr float PartTileWidth = 148;

void BuildSlotButton(Object& root) {
    const kit::ImageNode card = kit::Root(root).Add<ui::Image>();
    auto& view = kit::Clickable(card.Tint(theme::Surface).Rounded(theme::SmallRadius)).Add<CarPartItemUI>();
    // The bottom inset of 28 leaves room for the label below, which is 24 high with a margin of 4.
    view.iconImage = kit::Picture(card, "Picture").Fill({8, 4, 8, 28});
    kit::Label(card, "Label").FontSize(theme::SmallestText).Centered().Dock(Align::Bottom, 24, 4);
    kit::Frame(card, "SelectedBG", theme::Accent, 3, theme::SmallRadius);
}

void BuildPartTile(Object& root) {
    const kit::TileParts tile = kit::TileOn(root, {}, theme::Rare);
    tile.button.Width(PartTileWidth);
    tile.detail.Inactive();
    const PriceParts price = PriceTag(root, theme::SmallestText, Align::Center);
    price.row.Dock(Align::Bottom, 22, {8, 0, 8, 4});

    auto& view = root.Add<CarPartItemUI>();
    view.button = tile.button;
    view.title = tile.title.FontSize(theme::SmallestText).Centered().Dock(Align::Bottom, 36, {6, 0, 6, 24});
    tile.title->style.lineHeight = 1;
    view.price = price.text;
    view.selectedBackground = tile.selected;
    // The badge takes the same strip as the price row, 22 high with equal insets, so the two must
    // not show together. The callback below sees to that.
    view.ownedBadge = kit::Caption(root, "Owned", "GARAGE_OWNED")
                          .FontSize(theme::SmallestText)
                          .Centered()
                          .Dock(Align::Bottom, 22, {8, 0, 8, 4});
    view.equippedBadge = CornerMark(root, "Fitted", "check", theme::Good);
    // The callback outlives this function, so it copies the node handles and refers only to the
    // view, a component of the same root. It reads Part() without a check, so the view needs its
    // part before the first frame runs.
    OnEachFrame(root, [&view, tile, price] {
        tile.picture->sprite = view.Part()->icon;
        // Only a kit's members are ever fitted, so its own mark would stay on the stock kit.
        if (!view.Part()->FullBody.empty()) view.equippedBadge->SetActive(false);
        // The badge's own active flag decides, so whatever switches the badge also switches the
        // price, at the latest on the next frame.
        price.row.object().SetActive(!view.ownedBadge->IsActiveSelf());
    });
}

// Half a view of room at each end lets every tile reach the centre.
ScrollCenterSelector& MakePicker(const kit::ScrollParts& strip) {
    strip.view->inertia = false;
    // Done on each frame because the viewport's width can change after the strip is built.
    OnEachFrame(strip.view, [strip] {
        auto& row = *strip.content->Get<ui::RowLayout>();
        // With a viewport 1000 wide the padding is (1000 - 148) / 2 = 426, so the first tile spans
        // 426 to 574 and its middle lies at 500.
        const float room = (strip.viewport->Width() - PartTileWidth) / 2;
        // The padding holds the very value assigned last time, so an exact comparison is enough,
        // and the layout is rebuilt only when the width has changed.
        if (row.padding.left == room) return;
        row.padding = {room, 0};
        ui::RebuildLayout(*strip.content);
    });
    return strip.view.Add<ScrollCenterSelector>();
}

// Room for the price and the button is left below it.
WheelTuningUIBinder& AddTuning(kit::RectNode page) {
    const ShopLayout layout = LayOutShop(page);
    auto& tuning = page.Add<WheelTuningUIBinder>();
    tuning.modeSelector = AxleSelector(layout.top);
    SideHeading(layout.side, "GARAGE_STANCE");
    // One name yields the node names and the caption's key: "Size" gives "Size Line" and
    // "GARAGE_SIZE". The caption takes the left 84 units and the slider starts where it ends.
    const auto addSlider = [&layout](const std::string& name) {
        const auto line = kit::Group(layout.side, name + " Line").Height(theme::Target);
        kit::Caption(line, "Label", "GARAGE_" + ToUpper(name)).FontSize(theme::SmallestText).Dock(Align::Left, 84);
        return kit::Slider(line, name).Fill({84, 0, 0, 0});
    };
    tuning.sizeSlider = addSlider("Size");
    tuning.widthSlider = addSlider("Width");
    tuning.thirdSlider = addSlider("Depth");
    tuning.camberSlider = addSlider("Camber");
    tuning.offsetSlider = addSlider("Offset");
    return tuning;
}

// Its side panel is see-through, for it lies over the tuning's.
kit::TextNode FillAxleShop(GarageShell& shell, kit::RectNode page, AxleShop& shop, WheelTuningUIBinder& tuning) {
    const ShopLayout layout = LayOutShop(page);
    layout.side->SetEnabled(false);
    const ActionParts action = ActionFooter(layout.side);
    // Both shops get the same binder, so there is one set of sliders whichever of the two pages is
    // open.
    shop.wheelTuningUIBinder = tuning;
    shop.preview = shell.stage.preview;
    shop.contentParent = TileStrip(layout).content;
    shop.itemPrefab = {"Wheel", [](Object& root) { ShopTileOn(root, 208); }};
    shop.actionButton = action.button;
    shop.actionButtonText = action.label;
    // Returned instead of stored, since the two shops keep the price text under different names,
    // actionPriceText and priceButtonText.
    return action.price;
}

}  // namespace

CarPartShopScreen& AddPartShop(GarageShell& shell, kit::RectNode page) {
    const ShopLayout layout = LayOutShop(page);
    auto& slots = page.Add<PartSlotListUI>();
    slots.contentRoot = kit::Group(layout.side, "Slots").AsGrid({136, 102}, 2, 8).FitHeight();
    slots.slotButtonPrefab = {"Slot", BuildSlotButton};
    slots.orbitCamera = shell.stage.orbit;
    slots.poseMap = shell.stage.orbit.poseMap;
    slots.focusDuration = 0.45f;

    const kit::ScrollParts strip = TileStrip(layout);
    auto& grid = page.Add<CarPartGridController>();
    grid.contentRoot = strip.content;
    grid.itemPrefab = {"Part", BuildPartTile};

    const ActionParts action = ActionFooter(layout.side);
    // The slot list and the grid are components of the page, whereas the screen that ties them
    // together goes on the object of shell.screens.
    auto& shop = shell.screens.object().Add<CarPartShopScreen>();
    shop.slotList = slots;
    shop.grid = grid;
    // The selector sits on the strip whose content is also the grid's root, so it works on the
    // tiles placed there.
    shop.dotSelector = MakePicker(strip);
    shop.carPreview = shell.stage.preview;
    shop.actionButton = action.button;
    shop.actionLabel = action.label;
    shop.priceLabel = action.price;
    return shop;
}

void AddWheelShops(GarageShell& shell, const GarageShell::Section& customize) {
    const auto tuningPage = shell.AddPage(shell.safe, "Tuning Page").Inactive();
    WheelTuningUIBinder& tuning = AddTuning(tuningPage);

    const auto tyrePage = shell.AddTab(customize, GarageUIState::Wheels, "trip_origin");
    // The call names no tab, so it has to follow the AddTab it belongs to. The single tuning page
    // is shown with both tabs.
    shell.AlsoShow(tuningPage);
    auto& tyres = tyrePage.Add<WheelTextureShopGridController>();
    tyres.actionPriceText = FillAxleShop(shell, tyrePage, tyres, tuning);
    tyres.modeSelector = tuning.modeSelector;

    const auto rimPage = shell.AddTab(customize, GarageUIState::Rim, "camera");
    shell.AlsoShow(tuningPage);
    auto& rims = rimPage.Add<RimShopGridController>();
    rims.priceButtonText = FillAxleShop(shell, rimPage, rims, tuning);
    // The rims, the tyres and the tuning all hold one selector, so they share its mode.
    rims.axleSelector = tuning.modeSelector;

    // FillAxleShop has pointed each shop at the preview; these lines give the preview its links
    // back, which is possible only once both shops exist.
    PreviewAdapter& preview = shell.stage.preview;
    preview.wheelTuningUIBinder = tuning;
    preview.wheelShop = tyres;
    preview.rimShop = rims;
}

}  // namespace content::garage_screens
