/*
 * Builds the inventory: a scrolling grid of items, a rail of categories and a dialog for opening
 * or selling one item. The widgets are handed to one InventoryScreen, which gets BuildEntry as the
 * template for its entries. Looks that depend on state, namely the selected category and the note
 * for an empty grid, are worked out each frame from the widgets themselves.
 */
#include "content/screens/garage/GarageScreens.h"
#include "game/garage/shops/InventoryScreen.h"

using namespace engine;

namespace content::garage_screens {
namespace {

constexpr Vec2 Cell{204, 208};
constexpr float ThreeButtonsWide = 880;

void BuildEntry(Object& root) {
    const kit::TileParts tile = NameTile(root, theme::Epic);
    const kit::MarkParts state = kit::Tag(root, "State", {}, theme::Surface);
    state.face.At(Align::TopLeft, 10, 8);
    auto& entry = root.Add<InventoryButton>();
    entry.button = tile.button;
    entry.icon = tile.picture;
    entry.title = tile.title;
    // The tag in the corner carries the price text, as NameTile has switched its detail line off.
    entry.priceText = state.text;
}

// The screen marks its category by switching that button off.
kit::ButtonNode AddCategory(Object& rail, std::string name, std::string_view text, std::string_view icon) {
    const RailTabParts tab = RailTab(rail, std::move(name), text, icon);
    // A selected category is a disabled button, so the usual disabled tint would discolour it.
    // White leaves the colours set below as they are.
    tab.button->disabledTint = Color::White;
    OnEachFrame(tab.button, [tab] {
        const bool selected = !tab.button->interactable;
        tab.face->color = selected ? theme::Ink : theme::Glass;
        tab.line->color = selected ? theme::Accent : theme::Glass;
        tab.icon->color = tab.label->color = selected ? theme::Night : theme::Ink;
    });
    return tab.button;
}

void AddEmptyNote(Object& page, kit::RectNode entries) {
    const auto note = kit::Column(page, "Empty", 8, Align::Center).Fill({0, 0, 0, theme::HeaderHeight});
    kit::Icon(note, "inventory_2", 128, theme::Track);
    kit::Heading(note, "Heading", "GARAGE_EMPTY").Centered().Width(800);
    kit::Caption(note, "Hint", "GARAGE_EMPTY_HINT").FontSize(20).Centered().Width(800);
    // The note shows while no InventoryButton is found under the grid's content. The check hangs
    // on the page, since the note switches itself off.
    OnEachFrame(page, [note, entries] { note.object().SetActive(!entries->GetInChildren<InventoryButton>()); });
}

void AddActionPopup(Object& cover, InventoryScreen& inventory) {
    const kit::DialogParts dialog = AnimateOpening(kit::Dialog(cover, "Item", {}, ThreeButtonsWide));
    // The dialog starts hidden. Its opening animation plays when this root is switched on, so
    // showing it needs no further call.
    inventory.actionPopupRoot = dialog.screen.Inactive();
    inventory.actionPopupTitleText = dialog.title;
    kit::Caption(dialog.body, "Caption", "GARAGE_SELLS_FOR").FontSize(20).Centered();
    inventory.actionPopupSellAmountText = kit::Number(dialog.body, "Amount", {}, 40).Centered().Tint(theme::Money);
    inventory.actionPopupCancelButton = kit::Button(dialog.buttons, "Cancel", "GARAGE_CANCEL");
    inventory.actionPopupOpenButton =
        kit::Button(dialog.buttons, "Open", "GARAGE_OPEN", Style::Secondary, "open_in_new");
    inventory.actionPopupSellButton = kit::Button(dialog.buttons, "Sell", "GARAGE_SELL", Style::Primary, "sell");
}

}  // namespace

void AddInventory(GarageShell& shell, const GarageShell::Section& section) {
    // Acts on the state that was added last, so call AddInventory before another state is added to
    // the shell.
    shell.DimBackdrop();
    const auto page = shell.AddPage(section.root, "Inventory Page");
    auto& inventory = page.Add<InventoryScreen>();
    const auto entries = kit::ScrollGrid(page, "Items", Cell).content;
    inventory.contentParent = entries;
    inventory.itemPrefab = {"Item", BuildEntry};
    inventory.allCategoryButton = AddCategory(section.rail, "All", "GARAGE_TAB_ALL", "apps");
    inventory.categoryButtons = {
        {InventoryCategory::CarPart, AddCategory(section.rail, "Parts", "GARAGE_TAB_BODY", "handyman")},
        {InventoryCategory::Vinyl, AddCategory(section.rail, "Vinyls", "GARAGE_TAB_VINILS", "layers")},
        {InventoryCategory::Performance, AddCategory(section.rail, "Upgrades", "GARAGE_TAB_PERFORMANCE", "speed")}};
    AddEmptyNote(page, entries);
    AddActionPopup(shell.dialogs, inventory);
}

}  // namespace content::garage_screens
