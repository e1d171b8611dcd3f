#include "game/garage/paint/CarPaintUIController.h"

#include "game/garage/GarageHelpers.h"
#include "game/loadout/paint/CarColorApplier.h"

using namespace engine;
using namespace garage;

void CarPaintUIController::OnCreate() {
    const auto wire = [this](const Ref<ui::Button>& button, CarColorApplier::ChannelValues values) {
        AddClick(button, this, [this, values] {
            if (applier) applier->SetChannelValues(paintChannel, values, true, true);
        });
    };
    wire(redBtn, {.color = Color::Red});
    wire(blueBtn, {.color = Color::Blue});
    wire(greenBtn, {.color = Color::Green});
    wire(matteBtn, {.finishType = CarPaintFinishType::Matte});
    wire(metallicBtn, {.finishType = CarPaintFinishType::Metallic});
    wire(pearlBtn, {.finishType = CarPaintFinishType::Pearl});
    if (skin1Trait) wire(skin1Btn, {.useSkin = true, .skinItemId = skin1Trait->id});
    if (skin2Trait) wire(skin2Btn, {.useSkin = true, .skinItemId = skin2Trait->id});
    wire(skinOffBtn, {.useSkin = false, .skinItemId = ""});
    wire(carbonBtn, {.secondaryOptionId = carbonOptionId});
    wire(carbon2Btn, {.secondaryOptionId = carbon2OptionId});
    wire(secondaryOffBtn, {.secondaryOptionId = ""});
}
