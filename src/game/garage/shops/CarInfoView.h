// Names a car and its class, and shows its price while it is for sale.
#pragma once

#include "game/garage/GarageFwd.h"

class CarInfoView : public engine::Component {
public:
    engine::Ref<engine::ui::Text> brandText, modelText, classText, idText, priceText;

    void Bind(const ItemTrait* item, bool showPrice);
};
