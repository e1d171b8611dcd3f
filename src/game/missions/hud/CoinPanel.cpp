/*
 * Keeps two labels equal to the inventory's amounts by reading both again at every inventory
 * change, and shows or hides a third with a plus amount on request.
 */
#include "game/missions/hud/CoinPanel.h"

#include "engine/ui/Text.h"
#include "game/classic/core/inventory/InventoryManager.h"

void CoinPanel::OnCreate() {
    Instance = this;
    InventoryManager::OnInventoryChange.Subscribe(this, &CoinPanel::InventoryManager_OnInventoryChange);
}

// The event carries no amounts, so both counters are refreshed together.
void CoinPanel::InventoryManager_OnInventoryChange() const {
    moneyText->SetText(std::to_string(InventoryManager::Instance->GetAmount(item_types::Money)));
    coinText->SetText(std::to_string(InventoryManager::Instance->GetAmount(item_types::KaCoin)));
}

void CoinPanel::SetMoneyPlus(int amount) const {
    moneyPlusText->object().SetActive(true);
    moneyPlusText->SetText("+" + std::to_string(amount));
}

void CoinPanel::MoneyEnd() const {
    moneyPlusText->object().SetActive(false);
}
