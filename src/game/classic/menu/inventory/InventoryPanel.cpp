/*
 * Keeps a tile for each position of the inventory and shows those that pass the chosen category
 * and rarity. A change of the inventory refills the tiles and then applies the filter and
 * highlights again. Tiles and items are matched by position, so the filter depends on BuildEntries
 * having run for the present list.
 */
#include "game/classic/menu/inventory/InventoryPanel.h"

#include "engine/core/Lists.h"
#include "engine/ui/Layout.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/core/notifications/NotificationItem.h"
#include "game/classic/core/settings/PostProgressManager.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/classic/core/widgets/SelectedHelper.h"
#include "game/classic/menu/inventory/InventoryUIItem.h"

using namespace engine;
using Category = InventoryItem::ItemCatagory;
using Rarity = InventoryItem::ItemRarity;

void InventoryPanel::OnCreate() {
    InventoryManager::OnInventoryChange.Subscribe(this, &InventoryPanel::OnInventoryChange);
    Get<PanelOpen>()->OnPanelStatusChanged.Subscribe(this, &InventoryPanel::OnPanelStatusChanged);
}

void InventoryPanel::BuildEntries() {
    const std::vector<Inventory::Item>& items = InventoryManager::Instance->inventory.items;
    // Tiles are added but not removed: after a drop from 5 items to 3, tiles 3 and 4 are hidden
    // and wait for reuse.
    while (inventoryButton.size() < items.size()) {
        inventoryButton.push_back(Instantiate(InventoryObj, *inventoryContent).Get<InventoryUIItem>());
        // Has to be read before the loop below replaces the badge's id with one made for an item.
        if (baseNotificationId.empty()) baseNotificationId = inventoryButton.back()->notificationItem->id;
    }
    for (int i = 0; i < Count(inventoryButton); ++i) {
        InventoryUIItem& entry = *inventoryButton[i];
        NotificationItem& badge = *entry.notificationItem;
        entry.object().SetActive(i < Count(items));
        if (i >= Count(items)) {
            // A hidden tile's mark would go on counting where nobody can clear it.
            badge.SetNotification(0);
            continue;
        }
        entry.Init(items[i], i, *inventorySetting);
        badge.parentNotificationItem = notificationItem;
        // Built from the base and not from the badge's present id, which would grow longer with
        // each rebuild.
        badge.id = baseNotificationId + items[i].item.id;
        // The entry may have shown another item before.
        badge.ShowUnseen();
    }
}

void InventoryPanel::OnInventoryChange() {
    // Switches on a tile for each item, filtered or not, so the filter has to be applied after it.
    BuildEntries();
    SetCarTypeSelector(currentTopSelector);
    SetLeftSelector(currentLeftSelector);
    SetRarity(static_cast<int>(currentRarity));
}

void InventoryPanel::OnPanelStatusChanged(bool open) {
    // Opening starts again from the full list; closing leaves the filter as it is.
    if (open) {
        SetLeftSelector(0);
        SetCatagory(static_cast<int>(Category::ALL));
    }
    PostProgressManager::Instance->UIBlur(open);
}

void InventoryPanel::SetLeftSelector(int Index) {
    SelectedHelper::SelectOnly(leftPanelSelected, currentLeftSelector = Index);
}

void InventoryPanel::SetCarTypeSelector(int Index) {
    SelectedHelper::SelectOnly(carTypeSelected, currentTopSelector = Index);
}

void InventoryPanel::SetRarityAndCatagory(int IndexRarity, int IndexCatagory) {
    currentRarity = static_cast<Rarity>(IndexRarity);
    currentCatagory = static_cast<Category>(IndexCatagory);
    const std::vector<Inventory::Item>& items = InventoryManager::Instance->inventory.items;
    const auto passes = [this](const InventoryItem& item) {
        // ALL lets any value through on its side, so rarity ALL with category Rims shows rims of
        // each rarity.
        return (currentRarity == Rarity::ALL || item.itemRarity == currentRarity) &&
               (currentCatagory == Category::ALL || item.itemCatagory == currentCatagory);
    };
    for (int i = 0; i < Count(inventoryButton); ++i) {
        // The range check comes first, because spare tiles have no item to test.
        inventoryButton[i]->object().SetActive(i < Count(items) && passes(items[i].item));
    }
}

void InventoryPanel::SetCatagory(int Index) {
    // A new category drops the rarity filter, and the rarity highlight goes back to the first
    // entry with it. SetRarity, in contrast, keeps the category.
    SetRarityAndCatagory(static_cast<int>(Rarity::ALL), Index);
    SetCarTypeSelector(0);
}

void InventoryPanel::BackButtonClick() const {
    for (const auto& entry : inventoryButton) entry->CloseButtons();
}

void InventorySizeGrid::OnCreate() {
    // SetSize reads this, and OnStart calls it.
    rectTransform = Get<ui::RectTransform>();
}

void InventorySizeGrid::SetSize() const {
    const float width = (rectTransform->Width() - grid->spacing.x) / 3;
    grid->SetCellSize({width, width / 2});
}
