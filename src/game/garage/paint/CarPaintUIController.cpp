/*
 * Gives each button one change to a single property of the applier's channel, leaving the other
 * properties alone. All of them go through one wrapper that drops clicks while there is no
 * applier.
 */
#include "game/garage/paint/CarPaintUIController.h"

#include "game/garage/GarageHelpers.h"
#include "game/loadout/paint/CarColorApplier.h"

using namespace engine;
using namespace garage;

void CarPaintUIController::OnCreate() {
    const auto wire = [this](const Ref<ui::Button>& button, Action paint) {
        // Applier, channel, skins and option ids are read at the click, not here, so they may be
        // assigned after creation, as PaintBooth does when it starts.
        AddClick(button, this, [this, paint] {
            if (applier) paint();
        });
    };
    wire(redBtn, [this] { applier->SetColorOnly(paintChannel, Color::Red); });
    wire(blueBtn, [this] { applier->SetColorOnly(paintChannel, Color::Blue); });
    wire(greenBtn, [this] { applier->SetColorOnly(paintChannel, Color::Green); });
    wire(matteBtn, [this] { applier->SetFinishOnly(paintChannel, CarPaintFinishType::Matte); });
    wire(metallicBtn, [this] { applier->SetFinishOnly(paintChannel, CarPaintFinishType::Metallic); });
    wire(pearlBtn, [this] { applier->SetFinishOnly(paintChannel, CarPaintFinishType::Pearl); });
    wire(skin1Btn, [this] { PutOnSkin(skin1Trait); });
    wire(skin2Btn, [this] { PutOnSkin(skin2Trait); });
    wire(skinOffBtn, [this] { applier->SetSkinOnly(paintChannel, false, ""); });
    wire(carbonBtn, [this] { applier->SetSecondaryOnly(paintChannel, carbonOptionId); });
    wire(carbon2Btn, [this] { applier->SetSecondaryOnly(paintChannel, carbon2OptionId); });
    wire(secondaryOffBtn, [this] { applier->SetSecondaryOnly(paintChannel, ""); });
}

// Relies on the wrapper for the applier check. A button without a skin does nothing.
void CarPaintUIController::PutOnSkin(const VinilsTrait* skin) const {
    if (skin) applier->SetSkinOnly(paintChannel, true, skin->id);
}
