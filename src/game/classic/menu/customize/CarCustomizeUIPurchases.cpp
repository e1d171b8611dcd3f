// The customisation screen's buttons: which of them show for a preview, and what each does.
#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/menu/ItemDisplay.h"
#include "game/classic/menu/PartCard.h"
#include "game/classic/menu/customize/CarCustomizeUI.h"
#include "game/classic/menu/shell/MenuUIManager.h"
#include "game/vehicle/handling/CarProfileManager.h"
#include "game/vehicle/loading/CarDatas.h"
#include "game/vehicle/look/CarCustomize.h"

using namespace engine;

namespace {

using PriceLines = std::vector<CarCustomizeSetting::CarPart::BuyInfo>;

// A part without price lines counts as 0, so it adds nothing to a kit or a colour bill.
int FirstAmount(const PriceLines& lines) {
    return lines.empty() ? 0 : lines.front().amount;
}

bool TryPay(const std::string& itemType, int amount) {
    // Checked before anything is removed, so a payment that fails leaves the inventory as it was.
    if (!InventoryManager::Instance->IsHas(itemType, amount)) return false;
    InventoryManager::Instance->RemoveItem(itemType, amount);
    return true;
}

// By the first price line, whichever could not be paid.
void GoToStore(const CarCustomizeUI::CarPartSetting& setting) {
    // Needs at least one price line; BuyClick has made sure of that with its range check.
    const std::string priceType = setting.buyInfos.front().ItemType;
    if (priceType == item_types::Werehouse && setting.partType != CustomizePartType::FULL_BODY) {
        return MenuUIManager::Instance->GotoStoreWerehouse(EnumName(setting.partType));
    }
    MenuUIManager::Instance->OpenStoreFor(priceType);
}

}  // namespace

// The stock part has no record of its own.
CarCustomizeUI::CarPartSetting CarCustomizeUI::SettingOf(CustomizePartType partType, int index) const {
    // The type and index are the ones asked for, and only the prices come from the settings, so
    // index 0 still yields a usable record.
    return {partType, index, carCustomizeSetting->GetCarPartSetting(carDatas->data.baseType, partType, index).buyInfos};
}

std::string CarCustomizeUI::CurrentCardType() const {
    return PartCard{carDatas->data.baseType, currentPartType, currentPartIndex}.ItemType();
}

// For a single part, a line of 500 costs 1000 for BOTH and 500 for one axle. For a kit, `index` is
// ignored and the first price line of each missing part is summed: parts at 300 and 200 with the
// others owned cost 500.
int CarCustomizeUI::PriceOf(const CarPartSetting& setting, int index, Axle wheelSelectType) const {
    if (setting.partType != CustomizePartType::FULL_BODY) {
        return setting.buyInfos.at(index).amount * (wheelSelectType == WheelSelectType::BOTH ? 2 : 1);
    }
    int sum = 0;
    for (const CustomizePartType part : KitParts) {
        if (!cc->IsHavePart(part, setting.partIndex)) sum += FirstAmount(SettingOf(part, setting.partIndex).buyInfos);
    }
    return sum;
}

void CarCustomizeUI::SetPartBuy(CustomizePartType partType, int index, Axle wheelSelectType) {
    // Remembers whether an axle was given, so that CurrentAxle does not hand an old wheel choice
    // to a body part.
    select = wheelSelectType.has_value();
    SetBuyButton(SettingOf(partType, index), wheelSelectType);
}

void CarCustomizeUI::Offer(Object& button) {
    button.SetActive(true);
    isBuy = false;
}

void CarCustomizeUI::SetBuyButton(const CarPartSetting& setting, Axle wheelSelectType) {
    currentPartType = setting.partType;
    currentPartIndex = setting.partIndex;
    if (wheelSelectType) currentWheelSelectType = *wheelSelectType;
    SetCloseBuyButton();
    // A part without a price is not offered, except index 0, the stock part, which goes on to the
    // ownership check. The buttons are already hidden at this point, so returning leaves none
    // showing.
    if (setting.partIndex != 0 && setting.buyInfos.empty()) return;

    if (!cc->IsHavePart(currentPartType, currentPartIndex, wheelSelectType.value_or(WheelSelectType::FRONT))) {
        return OfferPurchase(setting, wheelSelectType);
    }
    // The exchange stands first so that the flag is cleared even when the part is not in use. A
    // moved slider thus offers USE once for a part that is already fitted.
    if (std::exchange(changeSlider, false) || !cc->IsUsed(currentPartType, currentPartIndex, wheelSelectType)) {
        Offer(*useButton);
    }
}

// Reads the card type from the current part, which SetBuyButton has to record beforehand.
void CarCustomizeUI::OfferPurchase(const CarPartSetting& setting, Axle axle) {
    const InventoryManager& inventory = *InventoryManager::Instance;
    if (const int cards = inventory.GetAmount(CurrentCardType()); cards > 0) {
        Offer(*cardButton);
        cardIcon->sprite = inventory.InventorySetting->GetItemWithType(CurrentCardType()).icon;
        ShowAmount(*caramountText, cards);
        // When the first price is itself of the Werehouse type, a held card replaces the price
        // buttons. With other prices, the card button appears beside them.
        if (!setting.buyInfos.empty() && setting.buyInfos.front().ItemType == item_types::Werehouse) return;
    }
    for (int line = 0; line < Count(setting.buyInfos); ++line) {
        Object& button = line == 0 ? *buyButton1 : *buyButton2;
        Offer(button);
        button.Get<CarCustomizeBuyButton>()->SetBuyInfo(setting, line, axle);
    }
}

// Saving takes the whole look, so what the other axle was only trying on must come off first.
void CarCustomizeUI::DropUnownedPreview(CustomizePartType partType, Axle axle) const {
    using enum WheelSelectType;
    // No axle means the part is not a wheel or rim, and BOTH means that neither side is merely
    // being tried on.
    if (!axle || axle == BOTH) return;
    const CarCustomizeData &shown = *cc->currentData, &saved = *cc->savedData;
    // Tests the axle that is not being bought. With wheel 3 bought for the front while wheel 5 is
    // shown on the back, it asks whether 5 is owned for the back; if not, the back returns to its
    // saved wheel.
    const auto unowned = [&](int index) { return !cc->IsHavePart(partType, index, axle == FRONT ? BACK : FRONT); };
    if (partType == CustomizePartType::WHEEL) {
        if (axle == FRONT && unowned(shown.backTiresType)) cc->SetWheelTypeBack(saved.backTiresType);
        if (axle == BACK && unowned(shown.frontTiresType)) cc->SetWheelTypeFront(saved.frontTiresType);
    } else {
        if (axle == FRONT && unowned(shown.backRimIndex)) cc->SetRimsTypeBack(saved.backRimIndex);
        if (axle == BACK && unowned(shown.frontRimIndex)) cc->SetRimsTypeFront(saved.frontRimIndex);
    }
}

void CarCustomizeUI::OwnAndFit(CustomizePartType partType, int index, Axle axle) {
    // Has to precede BuyPart, or the other axle's trial part would be saved along with the
    // purchase.
    DropUnownedPreview(partType, axle);
    cc->BuyPart(partType, index, axle);
    if (partType == CustomizePartType::FULL_BODY) {
        // A kit also grants each of its parts at the same index, so they count as owned one by one
        // and PriceOf no longer charges for them.
        for (const CustomizePartType part : KitParts) cc->BuyPart(part, index);
    }
    SetPartBuy(currentPartType, currentPartIndex, axle);
}

void CarCustomizeUI::BuyClick(const CarPartSetting& setting, int index, Axle wheelSelectType) {
    if (!InRange(setting.buyInfos, index)) return;
    if (wheelSelectType) currentWheelSelectType = *wheelSelectType;
    // Nothing is granted unless the payment went through. A player who cannot pay is sent to the
    // store with the inventory untouched.
    if (!TryPay(setting.buyInfos[index].ItemType, PriceOf(setting, index, wheelSelectType))) return GoToStore(setting);
    OwnAndFit(setting.partType, setting.partIndex, wheelSelectType);
    PlayCurrentPanelSound();
}

void CarCustomizeUI::CardBuyButton() {
    // One card covers the whole choice, BOTH included; the doubling in PriceOf applies to price
    // lines only. Without a card, nothing happens.
    if (TryPay(CurrentCardType(), 1)) OwnAndFit(currentPartType, currentPartIndex, CurrentAxle());
}

void CarCustomizeUI::UsePart() {
    DropUnownedPreview(currentPartType, CurrentAxle());
    cc->UsePart(currentPartType, currentPartIndex, CurrentAxle());
    // Decides the buttons again for the same part, now that it has been fitted.
    SetPartBuy(currentPartType, currentPartIndex, CurrentAxle());
    carProfileManager->SaveTuneData();
}

// Adds up one bill for all the changes being previewed. The item type comes from the target's
// first price line, and each change adds its own first amount: a texture at 100, a first colour at
// 200 and a second at 150 make 450. The material is recorded but not charged for.
void CarCustomizeUI::SetColorBuyButton(CustomizeColorType colorType, Color color, Color color2, int materialIndex,
                                       int textureIndex) {
    currentColorType = colorType;
    currentColor = color;
    currentColor2 = color2;
    currentMaterialIndex = materialIndex;
    currentTextureIndex = textureIndex;
    SetCloseBuyButton();

    CarColorSetting bill = carCustomizeSetting->GetCarColorSetting(colorType);
    if (bill.buyInfos.empty()) return;
    // The bill is a copy, so clearing its amounts leaves the settings alone. Only the first line
    // is filled again, and it is the one BuyColor charges.
    for (auto& line : bill.buyInfos) line.amount = 0;
    const auto charge = [&](CustomizeColorType change) {
        bill.buyInfos.front().amount += FirstAmount(carCustomizeSetting->GetCarColorSetting(change).buyInfos);
        // The button appears with the first charge, so a look without changes keeps it hidden.
        Offer(*colorBuyButton);
    };
    if (cc->IsBodyTextureChange(textureIndex)) charge(CustomizeColorType::TEXTUREINDEX);
    if (cc->IsColorChange(colorType, color, color2)) charge(colorType);
    if (colorType == CustomizeColorType::BODY && cc->IsColor2Change(color, color2)) charge(CustomizeColorType::BODY2);
    colorBuyButton->Get<CarCustomizeColorButton>()->Init(std::move(bill));
}

void CarCustomizeUI::BuyColor(CarColorSetting setting) {
    if (setting.buyInfos.empty()) return;
    const auto& [itemType, amount] = setting.buyInfos.front();
    if (!TryPay(itemType, amount)) return MenuUIManager::Instance->OpenStoreFor(itemType);
    cc->SaveData();
    // Runs after the save with the same choice, so that the bill and the button are worked out
    // afresh instead of still showing what was just paid.
    SetColorBuyButton(currentColorType, currentColor, currentColor2, currentMaterialIndex, currentTextureIndex);
    PlayCurrentPanelSound();
}
