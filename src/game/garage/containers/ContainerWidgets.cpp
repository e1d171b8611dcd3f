/*
 * Fills the shop's cards and buttons from item data. A Bind writes the icon and texts into the
 * widget's references, and the clickable widgets also hook a handler that hands the bound
 * container, id or currency to the caller's callback. The two that can find their own button write
 * their visuals first, so a missing button costs the click but not the picture.
 */
#include "game/garage/containers/ContainerWidgets.h"

#include "game/garage/GarageHelpers.h"

using namespace engine;
using namespace garage;

void ContainerButtonUI::Bind(const ContainerTrait& trait, std::function<void(const ContainerTrait*)> onClick) {
    SetSprite(icon, trait.icon);
    SetText(title, trait.assetName);
    SetText(price, FirstAmountText(trait.price));
    if (!button) button = Get<ui::Button>();
    if (!button) return Log::Error("[ContainerButtonUI] The button reference is missing.");
    // The handler keeps a reference to the trait and passes on its address, so the trait must
    // outlive this binding.
    ReplaceClick(button, this, [&trait, onClick] { onClick(&trait); });
    SetSelected(false);
}

void ContainerButtonUI::SetSelected(bool selected) {
    SetShown(selectedImage, selected);
}

void RewardButtonUI::Bind(const std::string& itemId, const std::string& displayTitle, SpritePtr displayIcon,
                          std::function<void(const std::string&)> onClick) {
    SetSprite(icon, std::move(displayIcon));
    SetText(title, displayTitle);
    if (!button) button = Get<ui::Button>();
    if (!button) return Log::Error("[RewardButtonUI] The button reference is missing.");
    ReplaceClick(button, this, [itemId, onClick] { onClick(itemId); });
}

void WarehouseBuyButton::Bind(const Ref<ui::Image>& newIcon, const std::string& price, const std::string& priceType,
                              std::function<void(CurrencyType)> onClick, CurrencyType currency) {
    if (newIcon) icon = newIcon;
    SetText(priceText, price);
    SetText(priceTypeText, priceType);
    type = currency;
    // The currency is read from type at the click, not fixed when the handler is made.
    AddClick(buyButton, this, [this, onClick] { onClick(type); });
}

void SpinItemUI::Bind(const std::string& itemId, std::optional<std::string> title, SpritePtr icon) {
    boundId = itemId;
    // Only an absent title falls back to the id; an empty one is shown as it is.
    SetText(titleText, title.value_or(itemId));
    SetSprite(iconImage, std::move(icon));
}

void WarehouseRewardSlotUI::Bind(const ContainerRewardEntry* entry) {
    SetSprite(icon, entry ? entry->icon() : nullptr);
    SetText(title, entry ? entry->title() : "");
}
