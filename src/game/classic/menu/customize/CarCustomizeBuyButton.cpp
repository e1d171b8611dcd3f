/*
 * Fills the price buttons and hands a click back to CarCustomizeUI. Each button keeps its own copy
 * of what it sells, so it must be filled, by SetBuyInfo or Init, before it is clicked.
 */
#include "game/classic/menu/customize/CarCustomizeBuyButton.h"

#include "engine/ui/Text.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/menu/ItemDisplay.h"
#include "game/classic/menu/PartCard.h"
#include "game/classic/menu/customize/CarCustomizeUI.h"

void CarCustomizeBuyButton::SetBuyInfo(const CarCustomizeUI::CarPartSetting& setting, int line,
                                       std::optional<WheelSelectType> axle) {
    buyInfo = setting;
    index = line;
    wheelSelectType = axle;
    // A line outside the setting's prices throws.
    const std::string& priceType = setting.buyInfos.at(line).ItemType;
    ShowIcon(*itemIcon, InventoryManager::Instance->InventorySetting->GetItemWithType(priceType));
    ShowAmount(*itemAmountText, CarCustomizeUI::Instance->PriceOf(setting, line, axle));
    // Such a part costs no countable amount, so only the icon stays. Wheels, rims and full bodies
    // keep their number.
    const bool isSinglePart = !axle && setting.partType != CustomizePartType::FULL_BODY;
    if (isSinglePart && priceType == item_types::Werehouse) itemAmountText->SetText("");
}

// With a copy, since the purchase fills this button anew.
void CarCustomizeBuyButton::OnClickBuy() const {
    CarCustomizeUI::Instance->BuyClick(CarCustomizeUI::CarPartSetting(buyInfo), index, wheelSelectType);
}

void CarCustomizeColorButton::Init(CarCustomizeUI::CarColorSetting setting) {
    colorSetting = std::move(setting);
    // Read from the member because the parameter has been moved from. The first price line is the
    // one shown.
    const auto& [priceType, amount] = colorSetting.buyInfos.at(0);
    item = InventoryManager::Instance->InventorySetting->GetItemWithType(priceType);
    ShowIcon(*icon, item);
    ShowAmount(*valueText, amount);
}

void CarCustomizeColorButton::ButtonClick() const {
    CarCustomizeUI::Instance->BuyColor(colorSetting);
}
