/*
 * Fills the store's side panel: a car gets its mark, model and tier, anything else its name and
 * amount.
 */
#include "game/classic/menu/store/LeftStorePanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/classic/menu/ItemDisplay.h"
#include "game/vehicle/loading/SceneCarLoader.h"

// ShowItem uses this reference unchecked, so creation has to come first.
void LeftStorePanel::OnCreate() {
    panelOpen = Get<PanelOpen>();
}

void LeftStorePanel::ShowItem(const InventoryItem& shown, int amount) const {
    const bool isCar = shown.itemCatagory == InventoryItem::ItemCatagory::Cars;
    panelOpen->SetActive(true);
    if (limitedObj) limitedObj->SetActive(false);
    tierAndHourse->SetActive(isCar);
    const bool hasModel =
        shown.itemCatagory != InventoryItem::ItemCatagory::Keys && shown.itemType != item_types::NoAds;
    // Keys and the no-ads item show their icon; for the rest the sprite is cleared, so the
    // previous item's icon doesn't linger.
    picture->sprite = hasModel ? nullptr : shown.icon;
    // For anything but a car, the model text serves as the amount.
    if (!isCar) {
        markText->SetText(shown.itemName);
        return ShowAmount(*modelText, amount);
    }
    const AllCarData::CarData car = SceneCarLoader::Instance->GetCarData(shown.itemType);
    markText->SetText(car.carMark);
    modelText->SetText(car.carModel);
    ShowTier(*tierText, InventoryManager::Instance->InventorySetting->GetItemRarity(shown.itemType));
}

void LeftStorePanel::ShowBunle(const StoreBundles::BundleItem&) const {
    panelOpen->SetActive(true);
}
