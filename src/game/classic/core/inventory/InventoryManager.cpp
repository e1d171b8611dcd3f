/*
 * Turns the stored list of types, ids and amounts into full items at creation, and writes it back
 * in that short form. Adding fills existing stacks from the front, while removing takes from the
 * back. Changes to the list end by raising OnInventoryChange, so listeners see the finished state.
 * SellItem builds on both: it pays the price through AddItem, then removes the unit, with a path
 * of its own for cars.
 */
#include "game/classic/core/inventory/InventoryManager.h"

#include "engine/core/Lists.h"
#include "game/classic/core/audio/SoundManagerScene.h"
#include "game/classic/core/inventory/InventorySetting.h"
#include "game/classic/core/records/Data.h"
#include "game/vehicle/records/AllCarData.h"

using namespace engine;

namespace {

const std::string InventoryKey = "Inventory";
constexpr int MuchMoney = 5000, ManyCoins = 100;

void PlayJingle(const std::string& itemType, int amount) {
    const bool isMoney = itemType == item_types::Money;
    if (!SoundManagerScene::Instance || (!isMoney && itemType != item_types::KaCoin)) return;
    // The threshold itself counts as much: 5000 of money gives the long sound and 4999 the short
    // one, while coins switch at 100.
    if (amount >= (isMoney ? MuchMoney : ManyCoins)) {
        SoundManagerScene::Instance->MoneyAddLongPlay();
    } else {
        SoundManagerScene::Instance->MoneyAddShortPlay();
    }
}

}  // namespace

void InventoryManager::OnCreate() {
    Instance = this;
    LoadInventoryData();
}

void InventoryManager::OnAppFocus(bool focused) {
    if (!focused) SaveInventoryToData();
}

void InventoryManager::LoadInventoryData() {
    InventoryData = Data::LoadData(InventoryKey, ::InventoryData(std::string(StarterCarType)));
    inventory.items.clear();
    for (const Inventory::ItemData& stored : InventoryData.itemsData) {
        InventoryItem item = InventorySetting->GetItemWithType(stored.type, stored.ID);
        // An entry whose template has gone is kept, in case the template comes back.
        item.itemType = stored.type;
        item.id = stored.ID;
        // A negative stored amount becomes 0, but the entry stays.
        inventory.items.push_back({std::move(item), std::max(stored.amount, 0)});
    }
    loaded = true;
    OnInventoryChangeTrigger();
}

void InventoryManager::SaveInventoryToData() const {
    // Before a load the list is empty, and saving it would wipe the stored inventory.
    if (!loaded) return;
    ::InventoryData stored;
    for (const auto& [item, amount] : inventory.items) stored.itemsData.push_back({item.itemType, item.id, amount});
    Data::SaveData(stored, InventoryKey);
}

void InventoryManager::AddItem(std::string itemType, int amount, bool pushEvent) {
    // Tested before the jingle, so a rejected call makes no sound and raises no event.
    if (amount <= 0 || !InventorySetting->FindTemplate(itemType)) return;
    PlayJingle(itemType, amount);
    const InventoryItem item = InventorySetting->GetItemWithType(itemType);
    if (item.isStackable) {
        Stack(item, amount);
    } else {
        inventory.items.insert(inventory.items.end(), amount, {item, 1});
    }
    OnInventoryAddItem.Raise(item, amount, pushEvent);
    OnInventoryChangeTrigger();
}

// Tops up entries of the same type in list order, then appends new ones until the amount is used
// up. With a limit of 99 and one entry of 90, adding 120 puts 9 there, then makes entries of 99
// and 12. An entry already above the limit is left as it is.
void InventoryManager::Stack(const InventoryItem& item, int amount) {
    // At least 1, since with a limit of 0 new entries would take nothing and the loop would never
    // end.
    const int fullStack = std::max(item.maxStackSize, 1);
    for (int i = 0; amount > 0; ++i) {
        if (i == Count(inventory.items)) inventory.items.push_back({item, 0});
        Inventory::Item& entry = inventory.items[i];
        if (entry.item.itemType != item.itemType) continue;
        const int added = Clamp(fullStack - entry.amount, 0, amount);
        entry.amount += added;
        amount -= added;
    }
}

void InventoryManager::RemoveItem(std::string itemType, int amount) {
    // Walking backwards lets an emptied entry be erased without shifting those still to be
    // visited. With entries of 50 and 30, removing 40 erases the second and leaves 40 in the
    // first. If too little is owned, it takes what there is and reports no shortfall.
    for (int i = Count(inventory.items) - 1; i >= 0 && amount > 0; --i) {
        Inventory::Item& entry = inventory.items[i];
        if (entry.item.itemType != itemType) continue;
        const int taken = std::min(entry.amount, amount);
        entry.amount -= taken;
        amount -= taken;
        if (entry.amount == 0) inventory.items.erase(inventory.items.begin() + i);
    }
    OnInventoryChangeTrigger();
}

int InventoryManager::GetAmount(std::string_view itemType) const {
    // A double holds totals beyond the range of int while several stacks are summed.
    double sum = 0;
    for (const auto& [item, amount] : inventory.items) sum += item.itemType == itemType ? amount : 0;
    return TruncateToInt(sum);
}

void InventoryManager::SellItem(int index) {
    // This must be a copy, because AddItem may grow the vector and move its entries. New entries
    // go to the end, so the index still points at the same item afterwards. An index out of range
    // throws here, before anything has changed.
    const InventoryItem item = inventory.items.at(index).item;
    AddItem(item.sellPrice.Type, item.sellPrice.amount, true);
    if (item.itemCatagory != InventoryItem::ItemCatagory::Cars) return RemoveItem(item.itemType, 1);

    // Two cars of one type differ in look and upgrades, so exactly this one must go.
    inventory.items.erase(inventory.items.begin() + index);
    // Only once it is gone, so that the loader's list no longer holds it, and before the change is announced, so that
    // what redraws on it marks the next car as the one in use.
    const std::vector<InventoryCarList> remaining = GetCarList();
    // Selling the last car raises nothing; otherwise the car acquired earliest among those left is
    // named.
    if (item.id == Data::CurrentCarID() && !remaining.empty()) OnCurrentCarSold.Raise(remaining.front().carID);
    OnInventoryChangeTrigger();
}

std::vector<InventoryCarList> InventoryManager::GetCarList() const {
    std::vector<InventoryCarList> owned;
    for (const auto& [item, amount] : inventory.items) {
        if (item.itemCatagory != InventoryItem::ItemCatagory::Cars) continue;
        for (int index = 0; index < Count(allCarData->cars); ++index) {
            // A car whose type is not in the catalogue is left out of the list.
            if (allCarData->cars[index].type == item.itemType) owned.push_back({item.id, index});
        }
    }
    return owned;
}
