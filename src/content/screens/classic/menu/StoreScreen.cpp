/*
 * Builds the store page and links its parts to a StorePanel, which fills and switches them while
 * the store is open. Templates describe the tiles and rows that the panel creates later, while the
 * tabs, description, price buttons and showcases are made at once. StoreBuilder adds these in
 * steps that share the tile list and one of the tabs, so the order of the steps matters. Tabs
 * rewind the tile list when pressed, and a card in a showcase opens the tab that holds its bundle
 * and presses the tile there.
 */
#include "content/screens/classic/menu/MenuKit.h"
#include "content/screens/classic/menu/MenuScreens.h"
#include "engine/core/Text.h"
#include "game/classic/core/notifications/NotificationItem.h"
#include "game/classic/menu/customize/CarStatsPanel.h"
#include "game/classic/menu/shell/MenuUIManager.h"
#include "game/classic/menu/store/LeftStorePanel.h"
#include "game/classic/menu/store/StorePanel.h"

using namespace engine;
using ui::Align;
namespace theme = kit::theme;

namespace content {
namespace {

// The height is also that of the tile list, and the tier filter is placed just above it.
constexpr Vec2 TileSize{172, 148};
constexpr float SideWidth = 304, ListHeight = 328;
constexpr float BadgeRise = 18;  // of a tab's count above its top edge

struct PriceLine {
    kit::RectNode row;
    kit::ImageNode icon;
    kit::TextNode amount;
};

// An icon 6 units larger than the digits, followed by the amount. Both are empty until the caller
// or the panel sets them.
PriceLine AddPriceLine(Object& parent, float size) {
    const auto row = kit::Row(parent, "Price", 6);
    return {row, kit::Picture(row, "Currency").Size(size + 6), kit::Number(row, "Amount", {}, size).FitWidth()};
}

// Lays out what the store's tiles have in common and links it to `bundle`, which has to be on the
// root already. The price takes the bottom strip of 28, and the picture stops 64 above the bottom
// to leave room for the name as well.
kit::TileParts MakeTile(Object& root, StoreBundleButton& bundle, bool markAsNew) {
    const kit::TileParts tile = kit::TileOn(root);
    tile.button.Size(TileSize.x, TileSize.y).OnClick(&bundle, &StoreBundleButton::ButtonClick);
    tile.detail.Inactive();
    Selectable(root, tile.selected);
    const PriceLine price = AddPriceLine(root, 20);
    price.row.Dock(Align::Bottom, 28, {10, 0, 8, 5});
    bundle.priceText = price.amount;
    bundle.buyItemIcon = price.icon;
    bundle.nameText = tile.title.FontSize(18);
    bundle.background = tile.picture.Fill({4, 2, 4, 64});
    bundle.colorImage = {tile.glow, tile.stripe};
    bundle.notificationItem = NewMark(tile.button, "Store");
    // NewMark has just switched this on, so it has to be set after that call for `markAsNew` to
    // count.
    bundle.notificationItem->isUpdateNotification = markAsNew;
    return tile;
}

// Adds a car's picture, tier and ownership to the common tile, which is made first so that these
// lie on top.
void BuildCarTile(Object& root) {
    auto& car = root.Add<StoreCarButtonItem>();
    MakeTile(root, car, false);
    car.CarIcon = kit::Picture(root, "Car").Fill({6, 4, 6, 66});
    const kit::MarkParts tier = TierMark(root, 28);
    tier.face.At(Align::TopLeft, 10, 8);
    car.classText = tier.text;
    // Shares the bottom right corner with the "Owned" tag below, so only one of the two can be
    // shown without overlap.
    car.BuyObj = kit::Icon(root, "add_shopping_cart", 22, theme::Muted).At(Align::BottomRight, 10, 8);
    const kit::MarkParts owned = kit::Tag(root, "Owned", {}, theme::Good);
    car.purchedObj = owned.face.Height(24).At(Align::BottomRight, 8, 7).AsRow(0, {8, 0});
    car.isHaveCount = owned.text;
}

void BuildForYouTile(Object& root) {
    auto& offer = root.Add<StoreForYouItem>();
    // Offers are the only tiles whose mark counts as an update notification. Cars and plain
    // bundles pass false.
    MakeTile(root, offer, true);
    const kit::MarkParts time = kit::Tag(root, "Time", {}, theme::Night.WithAlpha(0.7f));
    time.face.Height(22).At(Align::TopLeft, 8, 7).AsRow(0, {6, 0});
    offer.timeText = time.text;
}

void BuildPlainTile(Object& root) {
    MakeTile(root, root.Add<StoreBundleButton>(), false);
}

// Gives the text at its right end.
kit::TextNode MakeRow(Object& root, StoreContentRow& row) {
    // The image has to exist before Clickable is applied to it, and the row component is added by
    // the caller, since its type differs.
    const kit::ImageNode face = kit::Root(root).Height(CompactTarget).Add<ui::Image>();
    kit::Clickable(face.Tint(theme::Surface.WithAlpha(0.55f)).Rounded(theme::SmallRadius))
        .OnClick(&row, &StoreContentRow::ButtonOnClick);
    row.colorImage = {kit::Plate(root, "Stripe", theme::Basic, 2).Dock(Align::Left, 4, {0, 10})};
    row.icon = kit::Picture(root, "Picture").Size(68, 54).At(Align::Left, 8);
    row.nameText = kit::Label(root, "Name").FontSize(17).Fill({82, 2, 78, 2});
    Selectable(root, kit::Frame(root, "Selected", theme::Accent, 3, theme::SmallRadius).Inactive());
    return kit::Number(root, "Value", {}, 20).Aligned(Align::Right).Dock(Align::Right, 72, {0, 0, 10, 0});
}

void BuildPackRow(Object& root) {
    auto& row = root.Add<StoreBundlePackItem>();
    // The text at the right end holds an amount here, and a chance in the rows of a case.
    row.amountText = MakeRow(root, row);
}

void BuildDropRow(Object& root) {
    auto& row = root.Add<CaseBundleItem>();
    row.posibility = MakeRow(root, row).Tint(theme::Gold);
}

// Lives only while the page is built. The handlers it leaves behind copy references or hold the
// address of the store, and none of them captures the builder itself.
class StoreBuilder {
public:
    StoreBuilder(StorePanel& store, MenuUIManager& menu, Object& body) : store(store), menu(menu), body(body) {}

    void AddTabs(NotificationItem& badge) {
        const auto bar = TabBar(body);
        // Each tab gets two handlers: the first opens its contents, and the second puts the tile
        // list back at its start, so a new tab does not begin where the last one was left.
        const auto add = [&](std::string name, std::string_view text, void (StorePanel::*open)()) {
            return AddBarTab(store.SelectedHelper, bar, std::move(name), text)
                .OnClick(&store, open)
                .OnClick(&store, Rewind());
        };
        // On a narrow screen a tab's word takes two lines and its height: the count sits on the corner above it.
        const auto counted = [&](std::string name, std::string_view text, void(StorePanel::*open)()) -> auto& {
            // The tab's badge is tied to the badge given by the home screen, which the counts
            // report to.
            NotificationItem& count = CountBadge(add(std::move(name), text, open), badge);
            kit::RectNode(ui::RectTransform::Of(count.object())).At(Align::TopRight, -2, -BadgeRise).CenterPivot();
            return count;
        };
        // The order of these calls is the order on the bar and in the store's list of highlights:
        // ForYou comes first and Other eighth.
        store.foryouNotification = counted("ForYou", "FOR_YOU", &StorePanel::ForYouButton);
        store.specialNotification = counted("Specials", "SPECIALS", &StorePanel::SpecialButton);
        store.carNotification = counted("Cars", "CARS", &StorePanel::CarsButton);
        store.containerNotification = counted("Cases", "CASES", &StorePanel::ContainerButton);
        add("Coins", "COINS", &StorePanel::KacoinButton);
        add("Money", "MONEY", &StorePanel::CreditsButton);
        add("Keys", "KEYS", &StorePanel::KeysButton);
        // Kept because AddShowcases hangs a screen on this tab's highlight.
        otherTab = add("Other", "OTHER", &StorePanel::OtherButton);
    }

    // Builds the strip along the bottom and the templates for its contents. It has to run before
    // anything calls Rewind, which copies `tiles` as it is at that moment.
    void AddTiles() {
        const auto bottom =
            kit::Screen(body, "Bundles").Dock(Align::Bottom, TileSize.y, {0, 0, SideWidth + theme::Gap, 0});
        store.bottomPanel = Fading(bottom);
        const kit::ScrollParts list = kit::ScrollList(bottom, "Tiles", ui::Axis::X, 8);
        tiles = list.view;
        store.bottomPanelContent = list.content;
        store.carsItem = Template("CarTile", BuildCarTile);
        store.forYouItem = Template("OfferTile", BuildForYouTile);
        // Special bundles and cases look the same, so they share one template.
        store.specialItem = store.containersItem = Template("Tile", BuildPlainTile);

        const auto choose = [store = &store, rewind = Rewind()](InventoryItem::ItemRarity rarity) {
            rewind();
            // ALL stands for no filter and has its own method. The other values are passed on as
            // numbers.
            if (rarity == InventoryItem::ItemRarity::ALL) return store->SetRarityAll();
            store->SetRarity(static_cast<int>(rarity));
        };
        // 148 + 8 = 156 from the bottom, which leaves a gap of 8 above the tiles.
        store.tierSelect =
            TierFilter(body, store.SelectedHelperTypeSelect, store, choose).At(Align::BottomLeft, 4, TileSize.y + 8);
    }

    void AddDescription() const {
        const auto screen = kit::Screen(body, "Description").Size(328, 96).At(Align::TopLeft, 0, TabBarHeight);
        NamePlate(screen, {});
        store.leftStorePanelOpen = Fading(screen);
        auto& left = screen.Add<LeftStorePanel>();
        store.leftStorePanel = left;
        const auto row = kit::Row(screen, "Row", 20).Fill({20, 0, 8, 0});
        const kit::MarkParts tier = TierMark(row, 64);
        left.tierAndHourse = tier.face;
        left.tierText = tier.text;
        const auto names = kit::Group(row, "Names").Size(0, 80).Grow();
        left.markText = kit::Label(names, "Make").FontSize(24).Shadowed().Dock(Align::Top, 32);
        left.modelText = kit::Title(names, "Model").Shadowed().Dock(Align::Bottom, 56);
        // The picture hangs on the body, in the middle of the page, and not on the small
        // description screen, so it does not open and close with that screen by itself.
        left.picture = kit::Picture(body, "FlatItem").Size(264).At(Align::Center, 0, 16);
        // Makes the picture follow the description's panel. The handler holds its own copy of the
        // reference.
        store.leftStorePanelOpen->OnPanelStatusChanged.Subscribe(
            &left, [picture = left.picture](bool open) { picture->SetEnabled(open); });
    }

    // The car's stats and the two lists of contents take the same top right corner, so they are
    // separate panels that the store can open one at a time.
    void AddContents() const {
        store.carStatsPanelRight = BuildCarStats(body).Get<PanelOpen>();
        // AddList returns the panel and writes the object for the rows into its last argument.
        store.bundlePackPanel = AddList("Pack", "BUNDLE_HOLDS", store.bundlePackContent);
        store.casebundlePackPanel = AddList("Drops", "CASE_HOLDS", store.casePackContent);
        store.bundlePackItem = Template("PackItem", BuildPackRow);
        store.casePackItem = Template("Drop", BuildDropRow);
    }

    void AddPrices() const {
        // The column grows upwards from the bottom right corner. Its first button is the highest,
        // so the primary "Buy" comes last and stays at the bottom however many of the others are
        // shown.
        const auto column = kit::Column(body, "Prices", 8).Width(SideWidth - 8).FitHeight().At(Align::BottomRight, 4);
        store.buyButtons = column;
        // Stores the icon and the text through the two references and returns the button, so one
        // call fills all three fields of a price.
        const auto add = [&](std::string name, kit::Style style, void (StorePanel::*buy)(), Ref<ui::Image>& icon,
                             Ref<ui::Text>& text) {
            const PriceButton price = AddPriceButton(column, std::move(name), "BUY", style);
            icon = price.icon;
            text = price.amount;
            return price.button.OnClick(&store, buy);
        };
        store.buyButton3 =
            add("Buy3", kit::Style::Secondary, &StorePanel::BuyButton3, store.buyButtonIcon3, store.buyButtonText3);
        store.buyButton2 =
            add("Buy2", kit::Style::Secondary, &StorePanel::BuyButton2, store.buyButtonIcon2, store.buyButtonText2);
        store.buyButton1 =
            add("Buy", kit::Style::Primary, &StorePanel::BuyButton1, store.buyButtonIcon1, store.buyButtonText1);
    }

    // These four tabs sell nothing themselves. They lead to the bundles that hold what they are named after.
    void AddShowcases() const {
        store.kacoinPanel = Fading(AddShowcase("CoinOffers", item_types::KaCoin, "STORE_COINS_ABOUT"));
        store.creditsPanel = Fading(AddShowcase("MoneyOffers", item_types::Money, "STORE_MONEY_ABOUT"));
        store.keyPanel = Fading(AddShowcase("KeyOffers", "KEY", "STORE_KEYS_ABOUT"));
        // The store has no panel field for this screen. The tab's highlight opens it instead, so
        // it starts inactive and needs no fading panel.
        otherTab->Get<SelectedHelper>()->selectOpen.push_back(
            AddShowcase("OtherOffers", item_types::NoAds, "STORE_OTHER_ABOUT").Inactive());
    }

private:
    // Has to be called after AddTiles, or the handler would keep an empty reference.
    Action Rewind() const {
        return [tiles = tiles] {
            // Movement is stopped first, so that a list still gliding from a swipe does not drift
            // away from the start again.
            tiles->StopMovement();
            tiles->SetHorizontalPosition(0);
        };
    }

    PanelOpen& AddList(std::string name, std::string_view title, Ref<Object>& content) const {
        const auto screen =
            kit::Screen(body, std::move(name)).Size(SideWidth, ListHeight - 32).At(Align::TopRight, 0, TabBarHeight);
        const auto panel = kit::Panel(screen, "Panel").Fill();
        kit::Heading(panel, "Title", title).FontSize(20).Dock(Align::Top, 44, {theme::Gap, 0});
        const kit::ScrollParts list = kit::ScrollList(panel, "Rows", ui::Axis::Y, 4);
        // The top inset of 44 equals the heading's height, so the rows start right below it.
        list.view.Fill({8, 44, 8, 8});
        content = list.content;
        return Fading(screen);
    }

    // Fills the body below the tabs with a line of text, a button that leads to the missions and a
    // row of offers. The store's bundle setting has to be assigned before this runs, as the offers
    // are read from it at once.
    kit::ScreenNode AddShowcase(std::string name, const std::string& itemType, std::string_view about) const {
        const auto screen = kit::Screen(body, std::move(name)).Fill({0, TabBarHeight, 0, 0});
        const auto panel = kit::Panel(screen, "Panel").Fill();
        // The right inset of 320 clears the button, which is 264 wide and stands 32 from the edge,
        // by 24.
        kit::Paragraph(panel, "About", about)
            .Aligned(Align::Left)
            .FontSize(22)
            .Dock(Align::Top, theme::Target, {32, theme::Gap, 320, 0});
        kit::Button(panel, "Earn", "MISSIONS", kit::Style::Secondary, "assignment")
            .Width(264)
            .At(Align::TopRight, 32, theme::Gap)
            .OnClick(&menu, &MenuUIManager::TaskButtonClick);
        // Cards prefer a width of 264 but may shrink to 192 when the row is short of room.
        const auto row = kit::Row(panel, "Offers", theme::Gap, Align::Center)
                             .Fill({theme::Margin, 96, theme::Margin, theme::Gap})
                             .Shrinking();
        AddOffers(row, itemType, store.storeBundleSetting->forYou, &StorePanel::ForYouButton);
        AddOffers(row, itemType, store.storeBundleSetting->special, &StorePanel::SpecialButton);
        return screen;
    }

    void AddOffers(Object& row, const std::string& itemType, const std::vector<StoreBundles::BundleItem>& bundles,
                   void (StorePanel::*openTab)()) const {
        for (int i = 0; i < Count(bundles); ++i) {
            // Compares the beginning only, so "KEY" matches any item type that starts with it. The
            // skipped bundles still count in `i`, which has to stay the index in the whole list
            // for the handler below.
            if (!bundles[i].FirstItemType().starts_with(itemType)) continue;
            // The bundle's place in its tab as a scroll position: the third of five gives 2 / 4 =
            // 0.5.
            const float share = InverseLerp(0, Count(bundles) - 1, i);
            // The tab is opened first, because `currentStoreBundle` then holds the tiles of that
            // tab, in which `i` is looked up.
            AddOffer(row, bundles[i]).OnClick(&store, [store = &store, tiles = tiles, openTab, i, share] {
                (store->*openTab)();
                // Raising the tile's own event runs the same handlers as a real press, including
                // the one that clears its mark.
                store->currentStoreBundle[i]->Get<ui::Button>()->onClick.Raise();
                // The new tiles need a layout first, since a scroll position is a share of the
                // content's width.
                ui::RebuildLayout(*tiles->content);
                tiles->SetHorizontalPosition(share);
            });
        }
    }

    static kit::ButtonNode AddOffer(Object& row, const StoreBundles::BundleItem& bundle) {
        constexpr float Footer = 80;
        // The bundle must hold at least one item. Only the first one decides the card's colour and
        // the amount shown.
        const StoreBundles::StoreItem& first = bundle.StoreItem.front();
        const Color color = ItemSetting().GetItemColor(ItemSetting().GetItemRarity(first.itemType));
        const auto card = kit::Clickable(kit::Card(row, bundle.name).Size(264, 376).Least(192).Tint(theme::Surface));
        kit::Glow(card, "Glow", color.WithAlpha(0.4f), 240).At(Align::Center, 0, 40);
        kit::Heading(card, "Name", bundle.name).FontSize(24).Centered().Dock(Align::Top, 56, {8, 4});
        kit::Picture(card, "Picture", bundle.backgroundImage).Size(200).At(Align::Center, 0, 40);
        // The footer plate is 64 high and stands 12 from the bottom, so it ends at 76. The amount
        // starts at 84 and clears it by 8.
        kit::Number(card, "Amount", "x " + FormatGrouped(first.amount), 34)
            .Centered()
            .Dock(Align::Bottom, 48, {0, 0, 0, Footer + 4});

        const PriceLine price =
            AddPriceLine(kit::Plate(card, "Footer", theme::Night.WithAlpha(0.6f), theme::SmallRadius)
                             .Dock(Align::Bottom, Footer - 16, 12),
                         26);
        price.row.Fill().AsRow(8, {}, Align::Center);
        ShowIcon(*price.icon, ItemSetting().GetItemWithType(bundle.buyPrice.Type));
        ShowAmount(*price.amount, bundle.buyPrice.amount);
        return card;
    }

    StorePanel& store;
    MenuUIManager& menu;
    Object& body;
    // Empty until AddTiles has run. Handlers copy it, so setting it later would not reach them.
    Ref<ui::ScrollView> tiles;
    Ref<Object> otherTab;
};

}  // namespace

// Creates the hidden page, puts the StorePanel on its screen and lets the builder fill the body.
void BuildStoreScreen(Object& parent, MenuUIManager& menu, NotificationItem& badge) {
    const MenuPage page = AddPage(parent, "StorePanel", "STORE", kit::Backdrop::Clear);

    menu.storePanel = page.panel;
    auto& store = page.screen.Add<StorePanel>();
    // Both settings are assigned before the builder starts, because AddShowcases reads the bundles
    // through the store.
    store.storeBundleSetting = &Assets::Require<StoreBundles>(StoreBundles::Path);
    store.inventorySetting = &ItemSetting();

    StoreBuilder builder(store, menu, page.body);
    // Tiles come first, since the tabs and the showcases copy the list's reference. The showcases
    // come last, since they also need the tab kept by AddTabs.
    builder.AddTiles();
    builder.AddTabs(badge);
    builder.AddDescription();
    builder.AddContents();
    builder.AddPrices();
    builder.AddShowcases();
}

}  // namespace content
