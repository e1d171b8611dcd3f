/*
 * Builds the inventory page: category tabs on the left, a tier filter and a scrolling grid of
 * entries on the right. BuildInventoryScreen gives an InventoryPanel the item settings, the grid's
 * content and a template from BuildEntry that describes one entry. Tabs and filter each tell the
 * panel two things, which mark to highlight and which value to filter by. A click on an entry goes
 * to that entry's InventoryUIItem, one on the area around the entries to the panel. EmptyNote
 * watches the grid on its own and needs no call from the panel.
 */
#include "content/screens/classic/menu/MenuKit.h"
#include "content/screens/classic/menu/MenuScreens.h"
#include "game/classic/core/notifications/NotificationItem.h"
#include "game/classic/core/records/CarCustomizeSetting.h"
#include "game/classic/core/widgets/LocalizationHelper.h"
#include "game/classic/menu/inventory/InventoryPanel.h"
#include "game/classic/menu/inventory/InventoryUIItem.h"
#include "game/classic/menu/shell/MenuUIManager.h"

using namespace engine;
using ui::Align;
namespace theme = kit::theme;

namespace content {
namespace {

constexpr float TabWidth = 200, PictureShare = 0.38f;

void AddActions(InventoryUIItem& entry, Object& face) {
    // Fills the whole face and starts hidden. BuildEntry calls this last, so that the cover lies
    // over the picture, texts and marks when it appears.
    const auto cover = kit::Plate(face, "Actions", theme::Night.WithAlpha(0.88f), theme::SmallRadius).Fill();
    entry.buttons = cover.AsRow(4, {12, 0}).Inactive();
    kit::Frame(cover, "Edge", theme::Accent, 3, theme::SmallRadius);
    const auto add = [&](std::string name, std::string_view text, std::string_view icon, kit::Style style,
                         void (InventoryUIItem::*act)() const) {
        const auto button = kit::Button(cover, std::move(name), text, style, icon).Size(0, 96).Grow();
        button->targetGraphic.As<ui::Image>()->slant = 0;
        kit::IconOf(button).At(Align::Top, 0, 16);
        kit::LabelOf(button).FontSize(18).Dock(Align::Bottom, 32, {2, 0, 2, 10});
        return button.OnClick(&entry, act);
    };
    add("Use", "USE", "check", kit::Style::Positive, &InventoryUIItem::Use);
    add("Show", "SHOW", "visibility", kit::Style::Secondary, &InventoryUIItem::Show);
    add("Sell", "SELL", "sell", kit::Style::Danger, &InventoryUIItem::Sell);
}

void BuildEntry(Object& root) {
    const auto face = kit::Clickable(kit::Root(root).Add<ui::Image>());
    kit::ImageNode(*face->targetGraphic.As<ui::Image>()).Tint(theme::Surface.Shaded(0.8f)).Rounded(theme::SmallRadius);
    // At 1 the entry keeps its size while pressed.
    face->pressedScale = 1;
    auto& entry = root.Add<InventoryUIItem>();
    face.OnClick(&entry, &InventoryUIItem::ButtonClick);

    const auto wash = kit::Screen(face, "Wash");
    // The fade is set on the group and not in the glow's colour, so it still holds when the entry
    // recolours the images in colorImages.
    wash->alpha = 0.4f;
    const auto glow = kit::Plate(wash, "Glow", theme::Basic, theme::SmallRadius).Fill();
    glow->shade = Color::White.WithAlpha(0);
    glow->shadeSideways = true;
    entry.colorImages = {glow, kit::Plate(face, "Stripe", theme::Basic, 2).Dock(Align::Left, 4, {0, 12})};
    // Picture and texts meet at PictureShare: in an entry 300 wide at 114, which leaves the
    // picture 98 after its margins of 12 and 4.
    entry.icon = kit::Picture(face, "Picture").Region({0, 0}, {PictureShare, 1}, {12, 20, 4, 20});

    const auto texts = kit::Group(face, "Texts").Region({PictureShare, 0}, {1, 1}, {4, 14, 16, 12});
    entry.nameText = kit::Label(texts, "Name").FontSize(20).Aligned(Align::TopLeft).Fill({0, 2, 4, 36});
    // Goes on the label's own object, so the label has to be made first.
    entry.locHelper = LocalizationHelper::AddTo(entry.nameText->object());
    entry.amount = kit::Number(texts, "Amount", {}, 30).Dock(Align::Bottom, 40);

    const kit::MarkParts tier = TierMark(face, 32);
    entry.carTierObj = tier.face.At(Align::TopLeft, 14, 10);
    entry.carText = tier.text;
    entry.activeIndicator = kit::Tag(face, "InUse", "IN_USE", theme::Good).face.At(Align::BottomRight, 12, 16);
    entry.notificationItem = NewMark(face, "Inventory");
    AddActions(entry, face);
}

void AddCategories(InventoryPanel& inventory, Object& body) {
    using enum InventoryItem::ItemCatagory;
    const auto tabs = kit::Column(body, "Categories", 8).Dock(Align::Left, TabWidth);
    const auto add = [&](std::string name, std::string_view text, std::string_view icon,
                         InventoryItem::ItemCatagory category) {
        // Index and category are kept apart: the index is the tab's place in the column, read
        // before AddTab extends the list, and the category is the enum's value. Tabs can therefore
        // be reordered without changing what they filter.
        const int index = Count(inventory.leftPanelSelected);
        AddTab(inventory.leftPanelSelected, tabs, std::move(name), text, icon)
            .OnClick(&inventory, [&inventory, index, category] {
                inventory.SetLeftSelector(index);
                inventory.SetCatagory(static_cast<int>(category));
            });
    };
    add("AllItems", "ALL", "apps", ALL);
    add("Cars", "CARS", "directions_car", Cars);
    add("Parts", "PARTS", "build", CarItem);
    add("Rims", "RIMS", "album", Rims);
    add("Wheels", "WHEELS", "trip_origin", Wheels);
    add("Keys", "KEYS", "vpn_key", Keys);
    add("Wallet", "WALLET", "account_balance_wallet", Comsumable);
}

// Says why the grid is empty, where the filter leaves nothing to show.
class EmptyNote : public Component {
public:
    Ref<Object> grid, note;

    // Counts entries by their own active flag, so a grid without children and one whose entries
    // are all filtered out both bring up the note. With three inactive entries shows stays false,
    // the hidden note equals it, and the note is switched on. The component sits on the panel
    // because a hidden note could not wake itself.
    void OnLateUpdate() override {
        bool shows = false;
        for (const Ref<Object>& entry : grid->Children()) shows |= entry->IsActiveSelf();
        if (note->IsActiveSelf() == shows) note->SetActive(!shows);
    }
};

}  // namespace

void BuildInventoryScreen(Object& parent, MenuUIManager& menu, NotificationItem& badge) {
    const MenuPage page = AddPage(parent, "InventoryPanel", "INVENTORY", kit::Backdrop::Dim);
    menu.inventoryPanel = page.panel;
    auto& inventory = page.screen.Add<InventoryPanel>();
    inventory.inventorySetting = &ItemSetting();
    inventory.carCustomizeSetting = &Assets::Require<CarCustomizeSetting>(CarCustomizeSetting::Path);
    inventory.InventoryObj = Template("Entry", BuildEntry);
    inventory.notificationItem = badge;
    AddCategories(inventory, page.body);

    const auto panel = kit::Clickable(kit::Panel(page.body, "Items").Fill({TabWidth + theme::Margin, 0, 0, 0}));
    // The panel is a button only to catch clicks beside the entries, so it gives no sign of being
    // pressed: no scaling, no tint and no sound.
    panel->pressedScale = 1;
    panel->pressedTint = Color::White;
    panel->silent = true;
    panel.OnClick(&inventory, &InventoryPanel::BackButtonClick);
    TierFilter(panel, inventory.carTypeSelected, inventory, [&inventory](InventoryItem::ItemRarity rarity) {
        // The marks have ALL in front at 0, so any other rarity moves up by one: value 2
        // highlights mark 3. SetRarity still gets the plain value.
        inventory.SetCarTypeSelector(rarity == InventoryItem::ItemRarity::ALL ? 0 : static_cast<int>(rarity) + 1);
        inventory.SetRarity(static_cast<int>(rarity));
    }).At(Align::TopLeft, theme::Margin, theme::Gap);
    // The left margin of 504 keeps the hint clear of the tier filter on the same line.
    kit::Caption(panel, "Hint", "INVENTORY_HINT")
        .Aligned(Align::Right)
        .Dock(Align::Top, CompactTarget, {504, theme::Gap, theme::Margin, 0});

    const kit::ScrollParts grid = kit::ScrollGrid(panel, "Grid", {300, 150}, 3);
    // The top line starts one gap down and is CompactTarget high; the second gap separates it from
    // the grid.
    grid.view.Fill({theme::Gap, CompactTarget + 2 * theme::Gap, theme::Gap, theme::Gap});
    inventory.inventoryContent = grid.content;
    auto& empty = panel.Add<EmptyNote>();
    // EmptyNote reads both references in every late update, so both are set here, right after it
    // is added.
    empty.grid = grid.content.object();
    empty.note = kit::Paragraph(panel, "Empty", "INVENTORY_EMPTY")
                     .FontSize(22)
                     .Tint(theme::Muted)
                     .Centered()
                     .Size(640, 64)
                     .At(Align::Center, 0, 24)
                     .object();
    // It allows for one of the two gaps between three columns.
    kit::Group(grid.viewport, "Measure").Fill({0, 0, theme::Gap, 0}).Add<InventorySizeGrid>().grid = grid.content;
}

}  // namespace content
