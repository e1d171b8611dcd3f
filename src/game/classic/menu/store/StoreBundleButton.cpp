/*
 * Fills the store's tiles and content rows and passes their clicks on. Initialising keeps the
 * bundle or item together with its index, because the click handlers later send those stored
 * values to StorePanel and, for rows, to ShowManager. Special tiles run the base Init before
 * adding their own fields, and both kinds of row share ShowItem.
 */
#include "game/classic/menu/store/StoreBundleButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/menu/store/ShowManager.h"
#include "game/classic/menu/store/StorePanel.h"

using namespace engine;

void StoreBundleButton::Init(StoreBundles::BundleItem bundle, int tileIndex) {
    const InventorySetting& setting = *InventoryManager::Instance->InventorySetting;
    bundleItem = std::move(bundle);
    index = tileIndex;
    // The bundle's first item stands for the whole tile and sets its rarity colour; buyItem is the
    // currency, whose icon goes with the price.
    item = setting.GetItemWithType(bundleItem.FirstItemType());
    buyItem = setting.GetItemWithType(bundleItem.buyPrice.Type);
    nameText->SetText(bundleItem.name);
    ShowAmount(*priceText, bundleItem.buyPrice.amount);
    background->sprite = bundleItem.backgroundImage;
    ShowIcon(*buyItemIcon, buyItem);
    ShowRarity(colorImage, setting, item);
}

void StoreBundleButton::ButtonClick() const {
    StorePanel::Instance->BottomButtonClick(bundleItem, index);
}

void StoreCarButtonItem::Init(StoreBundles::BundleItem bundle, int tileIndex) {
    // Runs first because it sets item, which the lines below read. The bundle is moved away here
    // and must not be used afterwards.
    StoreBundleButton::Init(std::move(bundle), tileIndex);
    ShowTier(*classText, item.itemRarity);
    CarIcon->sprite = item.icon;
    const int owned = InventoryManager::Instance->GetAmount(item.itemType);
    // Exactly one of the two objects is active. With two cars owned, the count reads "2X".
    BuyObj->SetActive(owned <= 0);
    purchedObj->SetActive(owned > 0);
    if (owned > 0) isHaveCount->SetText(std::to_string(owned) + "X");
}

void StoreForYouItem::Init(StoreBundles::BundleItem bundle, int tileIndex) {
    StoreBundleButton::Init(std::move(bundle), tileIndex);
    timeText->SetText("17D 23H");
}

void StoreContentRow::ShowItem(const std::string& itemType, int itemAmount, int rowIndex) {
    const InventorySetting& setting = *InventoryManager::Instance->InventorySetting;
    item = setting.GetItemWithType(itemType);
    amount = itemAmount;
    index = rowIndex;
    nameText->SetText(item.itemName);
    ShowIcon(*icon, item);
    ShowRarity(colorImage, setting, item);
}

void StoreContentRow::ButtonOnClick() const {
    // The amount matters to the showcase too, where it decides the size of a money or coin pile.
    ShowManager::Instance->ShowItem(item, amount);
    StorePanel::Instance->SetLeftStatsItem(item, amount);
    StorePanel::Instance->CaseItemClick(index);
}

void StoreBundlePackItem::Init(const StoreBundles::StoreItem& shown, int rowIndex) {
    storeItem = shown;
    // Must precede the amount text, since ShowItem is what stores amount.
    ShowItem(shown.itemType, shown.amount, rowIndex);
    ShowAmount(*amountText, amount);
}

void CaseBundleItem::Init(const CaseBundle::CaseItem& caseBundle, int rowIndex) {
    ShowItem(caseBundle.itemsType, caseBundle.amount, rowIndex);
    // Prints the raw weight, so 25 reads "%25"; that equals the chance as long as the case's
    // weights add up to 100.
    posibility->SetText("%" + std::to_string(caseBundle.possibility));
}
