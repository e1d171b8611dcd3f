/*
 * Pages through the cars that the player owns and has in use, and makes the shown car the active
 * one. A sync reads the active vehicle from the save, rebuilds the list, jumps to that car and
 * shows it, while a turn only moves the index and shows the result. Both end in ShowCurrent, which
 * corrects the index before ShowCar reads the list and writes a changed choice back to the save.
 */
#include "game/garage/screen/GarageItemServiceScreen.h"

#include "game/garage/GarageHelpers.h"
#include "game/garage/screen/PreviewAdapter.h"
#include "game/garage/shops/CarInfoView.h"
#include "game/garage/shops/CarPartShopScreen.h"

using namespace engine;
using namespace garage;

void GarageItemServiceScreen::OnCreate() {
    AddClick(leftBtn, this, &GarageItemServiceScreen::Prev);
    AddClick(rightBtn, this, &GarageItemServiceScreen::Next);
    _save = ServiceManager::Find<ISaveService>();
    _item = ServiceManager::Find<IItemService>();
    _purchase = ServiceManager::Find<IPurchaseService>();
}

void GarageItemServiceScreen::OnEnable() {
    _token = Listen<GarageUIStateChangedSignal>(this, &GarageItemServiceScreen::OnSignal);
}

void GarageItemServiceScreen::OnDisable() {
    StopListening(_token);
}

void GarageItemServiceScreen::ApplyVisual(GarageUIState current, GarageUIState) {
    // Coming home rebuilds the list, so changes made to the owned cars on other screens show up.
    if (current == GarageUIState::Home) SyncActiveFromSaveAndSelect();
}

void GarageItemServiceScreen::SyncActiveFromSaveAndSelect() {
    activeCarId = _save ? _save->GetActiveVehicle() : "";
    RefreshOwnedList(false);
    // If the active car is not in the list, the index stays 0 and ShowCurrent makes the first car
    // active.
    JumpToId(activeCarId);
    ShowCurrent();
}

void GarageItemServiceScreen::RefreshOwnedList(bool keepCurrent) {
    // The id is copied before the list is cleared, since the old index may point to another car
    // afterwards.
    const std::string kept = keepCurrent && InRange(_owned, _index) ? _owned[_index]->id : "";
    _owned.clear();
    // If a service is missing the list stays empty, and ShowCurrent takes its path without a car.
    if (_item && _purchase && _save) {
        for (const CarTrait* car : _item->AllCar()) {
            if (_purchase->IsOwned(car->id) && _save->isUse(car->id)) _owned.push_back(car);
        }
    }
    _index = 0;
    JumpToId(kept);
    UpdateButtons();
}

void GarageItemServiceScreen::JumpToId(const std::string& id) {
    const int index = IndexWhere(_owned, [&id](const CarTrait* car) { return car->id == id; });
    // A blank or unknown id leaves the index where it is.
    if (!IsBlank(id) && index >= 0) _index = index;
}

void GarageItemServiceScreen::ShowCurrent() {
    ClampIndex();
    UpdateButtons();
    if (HasCar()) return ShowCar(*_owned[_index]);
    SetText(titleText, "Henüz araç yok");
    SetText(counterText, "0 / 0");
    if (infoView) infoView->Bind(nullptr, false);
    if (preview) preview->Show(nullptr);
}

void GarageItemServiceScreen::ShowCar(const CarTrait& car) {
    SetText(titleText, car.brand + " " + car.model);
    SetText(counterText, fmt::format("{} / {}", _index + 1, _owned.size()));
    if (infoView) infoView->Bind(&car, false);
    Log::Info("Car {}", car.id);
    if (preview) preview->Show(&car);
    if (carPart) carPart->Show(&car);
    // Avoids writing to the save when the car is already active, as after a sync. Past this point
    // _save is set, because the list is filled only when it exists.
    if (car.id == activeCarId) return;
    activeCarId = car.id;
    _save->SetActiveVehicle(car.id);
    Log::Info("Active car {}", car.id);
}

void GarageItemServiceScreen::Turn(int step) {
    if (!HasCar()) return;
    // With three cars, Next from index 2 goes to 0 and Prev from 0 goes to 2.
    _index = Wrap(_index + step, Count(_owned));
    ShowCurrent();
}

void GarageItemServiceScreen::UpdateButtons() {
    SetInteractable(leftBtn, _owned.size() > 1);
    SetInteractable(rightBtn, _owned.size() > 1);
}

void GarageItemServiceScreen::ClampIndex() {
    // For an empty list the inner max lifts the upper bound from -1 to 0, so the index becomes 0.
    _index = Clamp(_index, 0, std::max(0, Count(_owned) - 1));
}
