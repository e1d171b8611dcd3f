/*
 * Fills the home screen's two cards from events: the player's when the saved data changes, the
 * car's when SceneCarLoader announces one. The player's card is also drawn at start, while the
 * car's stays as it is until the first announcement. The car buttons just pass the step on to
 * SceneCarLoader.
 */
#include "game/classic/menu/shell/BasePanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/core/records/Data.h"
#include "game/classic/core/widgets/SelectedHelper.h"
#include "game/classic/menu/ItemDisplay.h"
#include "game/vehicle/handling/CarProfileManager.h"
#include "game/vehicle/loading/CarDatas.h"
#include "game/vehicle/loading/SceneCarLoader.h"

using namespace engine;

void BasePanel::OnCreate() {
    SceneCarLoader::OnReadyCar.Subscribe(this, &BasePanel::ShowCar);
    Data::OnChangeData.Subscribe(this, &BasePanel::ShowPlayer);
}

void BasePanel::SelectedHelpersButton(int index) const {
    SelectedHelper::SelectOnly(selectedHelpers, index);
}

void BasePanel::ShowPlayer() const {
    ShowAmount(*level, Data::CurrentLevel());
    playerName->SetText(Data::PlayerName());
}

void BasePanel::ShowCar(Object& car) const {
    // The announced car must carry both CarDatas and CarProfileManager, as neither is tested. The
    // tier is the rarity that the inventory settings give for the car's type.
    const AllCarData::CarData& data = car.Get<CarDatas>()->data;
    carMark->SetText(data.carMark);
    carModel->SetText(data.carModel);
    ShowAmount(*carHoursePower, car.Get<CarProfileManager>()->currentCarProfile.maxPower);
    ShowTier(*carTier, InventoryManager::Instance->InventorySetting->GetItemRarity(data.type));
}

void CarSelectUI::PrewCar() const {
    SceneCarLoader::Instance->PrewCar();
}

void CarSelectUI::NextCar() const {
    SceneCarLoader::Instance->NextCar();
}

void GotoCase::ButtonClick() const {
    Log::Info("GotoCase");
}
