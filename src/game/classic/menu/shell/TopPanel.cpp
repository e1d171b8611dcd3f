/*
 * Redraws the six counters from the inventory whenever it announces a change.
 */
#include "game/classic/menu/shell/TopPanel.h"

#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/menu/ItemDisplay.h"

using namespace engine;

void TopPanel::OnCreate() {
    // Creation just subscribes; the texts keep their initial contents until the first announcement
    // arrives.
    InventoryManager::OnInventoryChange.Subscribe(this, &TopPanel::ShowAmounts);
}

void TopPanel::ShowAmounts() const {
    // The amounts are read afresh on each announcement, so no counter depends on which item
    // changed.
    const InventoryManager& inventory = *InventoryManager::Instance;
    moneyText->SetText(FormatGrouped(inventory.GetAmount(item_types::Money)));
    kaMoneyText->SetText(FormatGrouped(inventory.GetAmount(item_types::KaCoin)));
    ShowAmount(*basicKeyText, inventory.GetAmount(item_types::KeyBasic));
    ShowAmount(*commonKeyText, inventory.GetAmount(item_types::KeyCommon));
    ShowAmount(*epicKeyText, inventory.GetAmount(item_types::KeyEpic));
    ShowAmount(*legenderyKeyText, inventory.GetAmount(item_types::KeyLegendary));
}
