// An entry of a list that tells its index when it is pressed.
#pragma once

#include "game/garage/GarageFwd.h"

class ShopEntry : public engine::Component {
public:
    using OnClick = std::function<void(int)>;

    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> title, sub, priceText;

    void Bind(int index, engine::SpritePtr iconSprite, const std::string& titleText, const std::string& subText,
              const std::string& priceOrOwned, OnClick onClick);
};

namespace Talvoric::Service::Item {

// The tile of the car, rim and tyre shops.
class CarShopItemUI : public ShopEntry {
public:
    engine::Ref<engine::Object> selectGround;

    void SelectedActive(bool selected);
    // Marks the tile at that index, and no other.
    static void MarkOnly(const std::vector<engine::Ref<CarShopItemUI>>& tiles, int index);
};

}  // namespace Talvoric::Service::Item
