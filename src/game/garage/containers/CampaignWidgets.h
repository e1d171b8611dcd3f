// A slide and a page dot of the home screen's carousel.
#pragma once

#include "game/garage/GarageFwd.h"

class CampaignSlideItemUI : public engine::Component {
public:
    engine::Ref<engine::ui::Image> bannerImage;
    engine::Ref<engine::ui::Text> campaignNameText, timerText, discountText, oldPriceText, newPriceText;
    engine::Ref<engine::Object> discountRoot;
    engine::Ref<engine::ui::Button> clickButton;

    // The discount is in percent, so 25 shows as 25%. A null banner switches the image off, a
    // blank oldPrice hides its text, and an empty onClick leaves the button without an action.
    void Bind(engine::SpritePtr banner, const std::string& title, const std::string& timer, float discountPercent,
              const std::string& oldPrice, const std::string& newPrice, engine::Action onClick);
};

class CampaignDotUI : public engine::Component {
public:
    engine::Ref<engine::ui::Image> dotImage;
    engine::Ref<engine::ui::Button> button;

    void SetColor(engine::Color color);
    // Replaces the earlier action; an empty one only removes it.
    void SetOnClick(engine::Action onClick);
};
