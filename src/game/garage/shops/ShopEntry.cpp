/*
 * Fills an entry's widgets and ties its button to an index, and moves the selection mark between
 * tiles.
 */
#include "game/garage/shops/ShopEntry.h"

#include "game/garage/GarageHelpers.h"

using namespace engine;
using namespace garage;

void ShopEntry::Bind(int index, SpritePtr iconSprite, const std::string& titleText, const std::string& subText,
                     const std::string& priceOrOwned, OnClick onClick) {
    SetSprite(icon, std::move(iconSprite));
    SetText(title, titleText);
    SetText(sub, subText);
    SetText(priceText, priceOrOwned);
    // An entry can be bound again, and its old handler must not answer with an old index.
    RemoveClicks(button);
    if (onClick) AddClick(button, this, [index, onClick] { onClick(index); });
}

void CarShopItemUI::SelectedActive(bool selected) {
    SetShown(selectGround, selected);
}

void CarShopItemUI::MarkOnly(const std::vector<Ref<CarShopItemUI>>& tiles, int index) {
    // An index outside the list, such as -1, unmarks every tile.
    for (int i = 0; i < Count(tiles); ++i) tiles[i]->SelectedActive(i == index);
}
