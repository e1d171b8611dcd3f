// The button of one currency pack. A text that is blank is hidden.
#pragma once

#include "game/garage/GarageFwd.h"

// Holds the widgets of one pack's view, all public so that they can be assigned from outside.
// BindAdvanced tests the icon and the canvas group before use, so a view may lack either. The
// number given to a bind comes back unchanged as the argument of OnClick, which lets one handler
// serve many buttons.
class CurrencyButtton : public engine::Component {
public:
    using OnClick = std::function<void(int)>;

    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> title, sub, priceText, discountText;
    engine::Ref<engine::Object> discountRoot, ownedRoot;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;

    void Bind(int index, engine::SpritePtr iconSprite, const std::string& titleText, const std::string& subText,
              const std::string& priceOrOwned, OnClick onClick);
    void BindAdvanced(int index, engine::SpritePtr iconSprite, const std::string& titleText, const std::string& subText,
                      const std::string& priceTextOrOwned, OnClick onClick, const std::string& discountLabel,
                      bool hasDiscount, bool isOwned, bool interactable);
};
