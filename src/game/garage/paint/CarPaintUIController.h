// A panel of fixed buttons, each of which paints and saves at once and for nothing.
#pragma once

#include "game/garage/GarageFwd.h"

class CarPaintUIController : public engine::Component {
public:
    engine::Ref<CarColorApplier> applier;
    std::string paintChannel = "Color";
    engine::Ref<engine::ui::Button> redBtn, blueBtn, greenBtn, matteBtn, metallicBtn, pearlBtn;
    engine::Ref<engine::ui::Button> skin1Btn, skin2Btn, skinOffBtn, carbonBtn, carbon2Btn, secondaryOffBtn;
    const VinilsTrait *skin1Trait = nullptr, *skin2Trait = nullptr;
    std::string carbonOptionId, carbon2OptionId;

    void OnCreate() override;

private:
    void PutOnSkin(const VinilsTrait* skin) const;
};
