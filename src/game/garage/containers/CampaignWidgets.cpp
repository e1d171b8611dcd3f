/*
 * Fills a carousel's slides and dots with their data; a widget can be bound again, since the old
 * click action is removed before a new one is added.
 */
#include "game/garage/containers/CampaignWidgets.h"

#include "game/garage/GarageHelpers.h"

using namespace engine;
using namespace garage;

void CampaignSlideItemUI::Bind(SpritePtr banner, const std::string& title, const std::string& timer,
                               float discountPercent, const std::string& oldPrice, const std::string& newPrice,
                               Action onClick) {
    constexpr float SmallestDiscount = 0.01f;
    // Less than 0.01 counts as no discount and hides its root, while 12.6 shows as 13%.
    const bool discounted = discountPercent >= SmallestDiscount;
    // Has to test the banner before the next line moves it away, after which its value can't be
    // relied on.
    if (bannerImage) bannerImage->SetEnabled(banner != nullptr);
    SetSprite(bannerImage, std::move(banner));
    SetText(campaignNameText, title);
    SetText(timerText, timer);
    SetShown(discountRoot, discounted);
    SetText(discountText, discounted ? fmt::format("{}%", RoundToInt(discountPercent)) : "");
    SetShown(oldPriceText, !IsBlank(oldPrice));
    SetText(oldPriceText, oldPrice);
    SetText(newPriceText, newPrice);
    RemoveClicks(clickButton);
    if (onClick) AddClick(clickButton, this, std::move(onClick));
}

void CampaignDotUI::SetColor(Color color) {
    Tint(dotImage, color);
}

void CampaignDotUI::SetOnClick(Action onClick) {
    RemoveClicks(button);
    if (onClick) AddClick(button, this, std::move(onClick));
}
