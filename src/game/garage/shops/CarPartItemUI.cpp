/*
 * Shows one part as a tile and passes its click on. Bind() fills the whole tile, while SetState()
 * is enough when only the badges or the highlight change.
 */
#include "game/garage/shops/CarPartItemUI.h"

#include "game/garage/GarageHelpers.h"

using namespace engine;
using namespace garage;

void CarPartItemUI::OnCreate() {
    if (!button) button = GetInChildren<ui::Button>(Inactive::Include);
}

void CarPartItemUI::Bind(const CarPartTrait* part, bool owned, bool equipped, Action onClick) {
    boundPart = part;
    SetText(title, part ? part->assetName : "");
    SetText(price, PositiveAmountText(MoneyPrice(part)));
    // A newly bound tile starts unselected.
    SetState(owned, equipped, false);
    ReplaceClick(button, this, [onClick] {
        Log::Info("[Color] BTN1 click -> invoke onClick");
        if (onClick) onClick();
    });
}

void CarPartItemUI::SetState(bool owned, bool equipped, bool selected) {
    SetShown(ownedBadge, owned);
    SetShown(equippedBadge, equipped);
    SetShown(selectedBackground, selected);
}

void CarPartItemUI::Setup(SpritePtr sprite, const std::string& textName) {
    SetSprite(iconImage, std::move(sprite));
    // A blank name leaves the present title in place.
    if (!IsBlank(textName)) SetText(title, textName);
}
