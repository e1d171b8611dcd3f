/*
 * Lays out the two kinds of container shop, the bundle shops and the warehouse, where a crate is
 * opened with a spinning reel. Both go through AddContainerShop, which hangs a ContainerShopScreen
 * on the host and gives it the lists, labels and button recipes to fill. AddWarehouse then adds
 * the currency chooser, the WarehouseSpinController and its two overlays, the reel and the result.
 * The shop and the spin controller share the crate, cameras and dialog layer of the shell, and the
 * shop refers to the spin controller.
 */
#include "content/screens/garage/EachFrame.h"
#include "content/screens/garage/GarageScreens.h"
#include "engine/core/Text.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/garage/camera/GarageOrbitCamera.h"
#include "game/garage/containers/ContainerShopScreen.h"
#include "game/garage/containers/ContainerWidgets.h"
#include "game/garage/containers/WarehouseSpinController.h"
#include "game/garage/screen/GarageStateListeners.h"
#include "game/garage/screen/PreviewAdapter.h"
#include "game/services/item/ItemKinds.h"

using namespace engine;

namespace content::garage_screens {
namespace {

void BuildContainerButton(Object& root) {
    const auto card = kit::Card(kit::Root(root).Height(90), "Card").Fill();
    const PriceParts price = PriceTag(card, 20);
    // The left inset of 116, here and on the title, keeps the text clear of the picture, which is
    // docked on the left with a width of 104.
    price.row.Dock(Align::Bottom, 28, {116, 0, 8, 8});
    auto& entry = root.Add<ContainerButtonUI>();
    entry.button = kit::Clickable(card);
    entry.icon = kit::Picture(card, "Picture").Dock(Align::Left, 104, 6);
    const auto title = kit::Label(card, "Title").FontSize(18).Dock(Align::Top, 46, {116, 7, 8, 0});
    title->style.wrap = true;
    entry.title = title;
    entry.price = price.text;
    entry.selectedImage = kit::Frame(card, "Selected", theme::Accent, 3, theme::SmallRadius);
}

// So narrow that a sixth shows in part, and tells that the strip scrolls.
void BuildRewardButton(Object& root) {
    const kit::TileParts tile = NameTile(root, theme::Rare, 134);
    auto& entry = root.Add<RewardButtonUI>();
    entry.icon = tile.picture;
    entry.title = tile.title.FontSize(theme::SmallestText);
    tile.title->style.lineHeight = 1.05f;
}

void AddDeal(Object& side, ContainerShopScreen& shop) {
    const auto row = kit::Row(side, "Deal", 10, Align::Center).Height(40);
    shop.discountText = kit::Tag(row, "Discount", {}, theme::Bad).text;
    const auto oldPrice = kit::Label(row, "Old Price").FontSize(18).Tint(theme::Muted).FitWidth();
    // The strike is a child of the label, anchored at half its height from edge to edge and
    // reaching 2 past either side. As the label fits its text, the line is as long as the price,
    // whatever the amount.
    kit::Plate(oldPrice, "Strike", theme::Bad).Region({0, 0.5f}, {1, 0.5f}, {-2, -1});
    shop.oldPriceText = oldPrice;
    const PriceParts price = PriceTag(row, 24);
    price.row.FitWidth();
    shop.priceText = price.text;
}

// The state chooses the wording, and the warehouse is the only one that spins. The components go
// on host while the widgets go into layout, which may lie on a child of host; the warehouse
// depends on that split.
ContainerShopScreen& AddContainerShop(GarageShell& shell, Object& host, const ShopLayout& layout, GarageUIState state) {
    const bool spins = state == GarageUIState::Warehouse;
    auto& listener = host.Add<GarageListIndexListener>();
    listener.listenState = state;
    auto& shop = host.Add<ContainerShopScreen>();
    shop.state = state;
    shop.garageListIndexListener = listener;
    shop.previewPresenterBehaviour = shell.stage.preview;
    shop.containerButtonPrefab = {"Container", BuildContainerButton};
    shop.rewardButtonPrefab = {"Reward", BuildRewardButton};
    shop.rewardListRoot = TileStrip(layout).content;
    kit::Tag(layout.strip, "Contents", spins ? "GARAGE_WIN_ONE" : "GARAGE_GET_ALL", theme::Rare)
        .face.At(Align::TopLeft, 4, -36);
    // The refresh for this panel runs on layout.top and not on the panel itself. An inactive
    // object gets no refresh, so a panel that had switched itself off could never come back.
    const auto rewardName =
        kit::Panel(layout.top, "Reward Name").Height(theme::Target).AsRow(0, {theme::Margin, 0}).FitWidth();
    shop.infoTitle = kit::Heading(rewardName, "Label").FitWidth();
    // The name is that of the reward on the stand, which the warehouse's camera does not see.
    OnEachFrame(layout.top,
                [rewardName, &orbit = shell.stage.orbit] { rewardName.object().SetActive(orbit.object().IsActive()); });

    SideHeading(layout.side, spins ? "GARAGE_CRATES" : "GARAGE_BUNDLES");
    // The list starts from no height and grows into what the heading, the deal and the buy button
    // leave of the side column.
    shop.containerListRoot =
        kit::ScrollList(kit::Group(layout.side, "List").Height(0).Grow(), "Containers", Axis::Y, 8).content;
    AddDeal(layout.side, shop);
    shop.buyButton = ActionButton(layout.side, spins ? "GARAGE_OPEN" : "GARAGE_BUY");
    return shop;
}

void BuildPayButton(Object& root) {
    const auto card = kit::Card(kit::Root(root).Size(240, 176), "Card").Fill();
    const auto icon = kit::Icon(card, MoneyIcon, 64).At(Align::Top, 0, 16);
    auto& pay = root.Add<WarehouseBuyButton>();
    pay.buyButton = kit::Clickable(card);
    pay.icon = icon;
    pay.priceText = kit::Number(card, "Amount", {}, 36).Centered().Dock(Align::Bottom, 48, {8, 0, 8, 44});
    pay.priceTypeText = kit::Caption(card, "Currency").Centered().Dock(Align::Bottom, 28, {8, 0, 8, 16});
    const auto frame = kit::Frame(card, "Frame", theme::Money, 2, theme::SmallRadius);
    // The recipe does not know which currency its button will stand for, so icon and colours
    // follow pay.type every frame. Holding pay by reference works because it sits on the same
    // object as the refresh.
    OnEachFrame(root, [&pay, icon, frame] {
        const bool gems = pay.type == CurrencyType::Gem;
        icon->sprite = ui::IconSprite(gems ? GemIcon : MoneyIcon);
        icon->color = frame->color = gems ? GemColor : theme::Money;
    });
}

void AddCurrencyChooser(GarageShell& shell, ContainerShopScreen& shop) {
    const kit::DialogParts dialog = AnimateOpening(kit::Dialog(shell.dialogs, "Currency Chooser", "GARAGE_PAY_WITH"));
    // The dialog is built hidden and handed over as the shop's canvas; the row inside it stays
    // empty here, and buySelectedPrefab is the recipe for its buttons.
    shop.buySelectedCanvas = dialog.screen.Inactive();
    shop.buySelectedRoot = kit::Row(dialog.body, "Currencies", theme::Gap, Align::Center).Height(176);
    shop.buySelectedPrefab = {"Pay", BuildPayButton};
    shop.cancelButton = kit::Button(dialog.buttons, "Cancel", "GARAGE_CANCEL");
}

// The recipe runs after this function has returned, so it must hold colour, size and font size by
// value.
Template PrizeCard(Color color, Vec2 size, float fontSize) {
    return {"Prize", [=](Object& root) {
                const kit::TileParts tile = NameTile(root, color);
                // The tile is for show only and cannot be pressed. A white tint leaves its colours
                // as they are, where another disabled tint would alter them.
                tile.button.Size(size.x, size.y)->disabledTint = Color::White;
                tile.button->interactable = false;
                auto& card = root.Add<SpinItemUI>();
                card.titleText = tile.title.FontSize(fontSize);
                card.iconImage = tile.picture;
            }};
}

void AddReel(Object& cover, WarehouseSpinController& spin) {
    constexpr Vec2 Window{1232, 216};
    const auto screen = kit::Screen(cover, "Spin").Inactive();
    kit::EdgeShade(screen, Align::Bottom, 420, 0.9f);
    const auto safe = kit::Safe(screen);
    // The sizes hang together: the panel of 216 less 4 on either side leaves a viewport 208 high
    // for cards of 184. Cards are 208 wide with gaps of 12, so one step of the reel is 220. The
    // marker, at 224 by 200, stands 8 outside a centred card all round.
    const auto panel = kit::Panel(safe, "Reel").Size(Window.x, Window.y).At(Align::Bottom, 0, theme::Margin);
    const auto viewport = kit::Group(panel, "Viewport").Fill(4);
    viewport.Add<ui::Mask>();
    spin.content = kit::Row(viewport, "Prizes", 12).Height(184).FitWidth();
    // Marker and arrow belong to the panel, not to the viewport, whose mask would cut off the
    // arrow where it sticks out above.
    kit::Frame(panel, "Marker", theme::Gold, 5, theme::Radius).At(Align::Center).Size(224, 200);
    kit::Icon(panel, "arrow_drop_down", 96, theme::Gold).At(Align::Top, 0, -52);

    spin.spinPanel = screen;
    spin.viewport = viewport;
    spin.spinPrefab = PrizeCard(theme::Epic, {208, 184}, 18);
    spin.skipButton = kit::Button(safe, "Skip", "GARAGE_SKIP", Style::Secondary, "fast_forward")
                          .At(Align::TopRight, theme::Margin, theme::Margin);
    // It sets off fast and creeps onto the prize, in about five seconds.
    spin.speedCurve = Curve::Smooth({{0, 1.6f}, {0.5f, 1.2f}, {0.8f, 0.45f}, {1, 0.13f}});
}

void AddResult(Object& cover, WarehouseSpinController& spin) {
    const auto screen = kit::Screen(cover, "Result").Inactive();
    kit::Scrim(screen, "Scrim", 0.82f);
    kit::Glow(screen, "Glow", theme::Gold.WithAlpha(0.4f), 760);
    kit::Title(screen, "Title", "GARAGE_YOU_WON").FontSize(64).Centered().Size(800, 88).At(Align::Center, 0, 240);
    spin.youWonPanel = screen;
    // An empty holder for the card that wonPrefab describes. A card 336 high, centred here,
    // reaches from -156 to 180, which leaves 16 below the title, whose lower edge is at 240 - 44 =
    // 196. A taller card needs title and button moved.
    spin.youWonHolder = kit::Group(screen, "Card").At(Align::Center, 0, 12);
    spin.wonPrefab = PrizeCard(theme::Legendary, {440, 336}, 26);
    spin.claimButton = kit::Button(screen, "Claim", "GARAGE_CLAIM", Style::Primary, "check")
                           .Width(SideWidth)
                           .At(Align::Center, 0, -228);
}

// The crate on the floor takes the colours of the crate that is chosen, and keeps them while it is opened.
struct CrateLook {
    // Looked for anywhere in the container's id, so an id such as "crate_gold_2" would take the
    // gold look.
    std::string_view tier;
    Color guards, light;
};
constexpr CrateLook CrateLooks[] = {{"bronze", Color::Hex(0xC8692E), Color::Hex(0xFF9A4D)},
                                    {"silver", Color::Hex(0xC3CCD8), Color::Hex(0xE4EEFF)},
                                    {"gold", Color::Hex(0xF2B51C), Color::Hex(0xFFD84A)}};

// The refresh hangs on counter, which is hidden during the spin. It then stops, and the crate
// keeps the colours it had. The crate must have children at the three paths, since the result of
// Find is used at once.
void LightTheCrate(Object& counter, const ContainerShopScreen& shop, Object& crate) {
    const auto renderer = [&crate](const char* path) { return crate.Find(path)->Get<MeshRenderer>(); };
    const Ref<MeshRenderer> light = renderer("Light"), guards = renderer("Guards"), lid = renderer("Hinge/Lid Guards");
    OnEachFrame(counter, [&shop, light, guards, lid] {
        const ContainerTrait* chosen = shop.SelectedContainer();
        for (const CrateLook& look : CrateLooks) {
            // With nothing chosen, or an id that names none of the tiers, the crate keeps its last
            // colours. The loop does not stop at a match, so if an id named two tiers the later
            // one in the table would win.
            if (!chosen || !Contains(chosen->id, look.tier)) continue;
            light->EditBlock().SetColor("_BaseColor", look.light);
            guards->EditBlock().SetColor("_BaseColor", look.guards);
            lid->EditBlock().SetColor("_BaseColor", look.guards);
        }
    });
}

}  // namespace

void AddBundleShop(GarageShell& shell, kit::RectNode page, GarageUIState state) {
    // Host and layout are the same page here, as there is no spin that has to hide the widgets.
    AddContainerShop(shell, page, LayOutShop(page), state);
}

// The shop's widgets are on a child, so that hiding them for the spin leaves the components running.
ContainerShopScreen& AddWarehouse(GarageShell& shell, kit::RectNode page, const GarageShell::Section& store) {
    const auto counter = kit::Group(page, "Counter").Fill();
    auto& shop = AddContainerShop(shell, page, LayOutShop(counter), GarageUIState::Warehouse);
    shop.garageRoot = {shell.stage.orbit.object()};
    shop.warehouseRoot = {shell.stage.warehouseCamera};
    AddCurrencyChooser(shell, shop);

    auto& spin = page.Add<WarehouseSpinController>();
    shop.warehouseSpinController = spin;
    // The page itself must stay off this list, because the shop and this controller sit on it and
    // would stop with it.
    spin.mainPanel = {counter, store.root, shell.header};
    spin.mainCamera = shell.stage.warehouseCamera;
    spin.animationCamera = shell.stage.spinCamera;
    spin.animator = shell.stage.crate;
    LightTheCrate(counter, shop, shell.stage.crate.object());
    // Both overlays go on the dialog layer, outside the panels listed above, so hiding those does
    // not hide the reel or the prize.
    AddReel(shell.dialogs, spin);
    AddResult(shell.dialogs, spin);
    return shop;
}

}  // namespace content::garage_screens
