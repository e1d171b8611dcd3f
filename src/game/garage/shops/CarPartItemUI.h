// A tile with marks for owned, fitted and selected: a body part, or a slot of the paint screen.
#pragma once

#include "game/garage/GarageFwd.h"

class CarPartItemUI : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;  // the first on or below it when unset
    engine::Ref<engine::ui::Text> title, price;
    engine::Ref<engine::Object> ownedBadge, equippedBadge, selectedBackground;
    engine::Ref<engine::ui::Image> iconImage;

    const CarPartTrait* Part() const { return boundPart; }
    void Bind(const CarPartTrait* part, bool owned, bool equipped, engine::Action onClick);
    void SetState(bool owned, bool equipped, bool selected);
    // A blank name leaves the title as it is.
    void Setup(engine::SpritePtr sprite, const std::string& textName);

    void OnCreate() override;

private:
    const CarPartTrait* boundPart = nullptr;
};
