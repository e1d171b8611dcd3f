// The customisation screen's buttons that show a price: for a part, and for a change of colour.
#pragma once

#include "engine/core/Component.h"
#include "game/classic/core/inventory/InventoryItem.h"
#include "game/classic/core/records/CarCustomizeSetting.h"
#include "game/classic/core/widgets/WidgetsFwd.h"
#include "game/vehicle/MenuLinks.h"

class CarCustomizeBuyButton : public engine::Component {
public:
    engine::Ref<engine::ui::Image> itemIcon;
    engine::Ref<engine::ui::Text> itemAmountText;

    CarCustomizeSetting::CarPart::CarPartSetting buyInfo;
    int index = 0;                                   // of the price line that it pays with
    std::optional<WheelSelectType> wheelSelectType;  // for a wheel or a rim

    void SetBuyInfo(const CarCustomizeSetting::CarPart::CarPartSetting& setting, int line,
                    std::optional<WheelSelectType> axle = {});
    void OnClickBuy() const;
};

class CarCustomizeColorButton : public engine::Component {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> valueText;

    CarCustomizeSetting::CarColor::CarColorSetting colorSetting;
    InventoryItem item;  // what it is paid with

    // The setting must have a price line.
    void Init(CarCustomizeSetting::CarColor::CarColorSetting setting);
    void ButtonClick() const;
};
