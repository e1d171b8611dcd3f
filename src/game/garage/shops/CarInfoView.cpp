/*
 * Fills the labels from a car; for null or an item of another kind, brand and model get a
 * placeholder and the rest go blank.
 */
#include "game/garage/shops/CarInfoView.h"

#include "game/garage/GarageHelpers.h"

using namespace engine;
using namespace garage;

void CarInfoView::Bind(const ItemTrait* item, bool showPrice) {
    const auto* car = dynamic_cast<const CarTrait*>(item);
    SetText(brandText, car ? car->brand : labels::Nothing);
    SetText(modelText, car ? car->model : labels::Nothing);
    SetText(classText, car ? EnumName(car->carClass) : "");
    SetText(idText, car ? car->showId : "");
    SetText(priceText, car && showPrice ? std::to_string(MoneyPrice(car)) : "");
}
