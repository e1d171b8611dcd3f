/*
 * Fills a tab with one entry per vinyl picture of the car's base type and puts the chosen one on
 * the car. Opening the tab builds the list first and then selects the index the car already wears.
 * A click on an entry goes through WheelItem to the panel's ButtonClick, which updates the
 * highlight, the car's look and the purchase offer together.
 */
#include "game/classic/menu/customize/CarCustomizeVinils.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/classic/core/records/CarCustomizeUISetting.h"
#include "game/classic/core/widgets/LocalizationHelper.h"
#include "game/classic/core/widgets/SelectedHelper.h"
#include "game/classic/menu/customize/AxlePartPanels.h"
#include "game/classic/menu/shell/MainMenuCameraManager.h"
#include "game/vehicle/loading/CarDatas.h"
#include "game/vehicle/look/CarCustomize.h"

using namespace engine;

void CarCustomizeVinils::OnOpened() {
    AddVinilsItem(Look().object());
    ButtonClick(Look().BodyVinils());
    MainMenuCameraManager::Instance->SetCameraPoseCar(MainMenuCameraManager::WholeCarPose);
}

void CarCustomizeVinils::AddVinilsItem(const Object& car) {
    // The member is emptied before the old entries are destroyed, so it holds no reference to them
    // while the new ones are added.
    for (const auto& entry : std::exchange(selectedHelper, {})) entry->object().Destroy();
    for (const auto& [carType, pictures] : Customizer().UISetting->carsUIData) {
        if (carType != car.Get<CarDatas>()->data.baseType) continue;
        for (int i = 0; i < Count(pictures); ++i) {
            Object& entry = Instantiate(vinilsItem, *content);
            entry.Get<VinilsItem>()->SetVinil(i, pictures[i], *this);
            selectedHelper.push_back(entry.Get<SelectedHelper>());
        }
    }
}

// Keeps currentIndex in step with the highlight, since CaptureState saves that field.
void CarCustomizeVinils::ButtonClick(int index) {
    SelectedHelper::SelectOnly(selectedHelper, currentIndex = index);
    Look().SetBodyVinils(index);
    Customizer().SetPartBuy(CustomizePartType::VINILS, index);
}

void CarCustomizeVinils::RestoreState() {
    // The exchange makes a saved choice work once; at -1 nothing was captured and the selection
    // stays.
    if (savedIndex >= 0) ButtonClick(std::exchange(savedIndex, -1));
}

void WheelItem::SetVinil(int position, CarCustomizeVinils& panel) {
    index = position;
    customizeVinils = panel;
    NameListEntry(*locHelper, index);
}

void VinilsItem::SetVinil(int position, SpritePtr sprite, CarCustomizeVinils& panel) {
    Log::Info("{}", position);
    image->sprite = std::move(sprite);
    locHelper->SetKey("VINIL");
    WheelItem::SetVinil(position, panel);
}
