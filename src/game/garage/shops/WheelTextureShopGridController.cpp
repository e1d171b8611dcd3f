/*
 * Runs the wheel texture shop for one car: textures are owned through a list in the car's save
 * record and fitted through the equip service, with one slot for each axle. CoInit takes the car,
 * loads the list, gives the starter texture and then builds the grid, so the tiles are made after
 * the starter is owned. A press on the action button buys and fits, or just fits, and the button
 * is refreshed from the result.
 */
#include "game/garage/shops/WheelTextureShopGridController.h"

#include "game/garage/GarageHelpers.h"
#include "game/loadout/CarController.h"
#include "game/loadout/wheels/WheelTextureRuntimeApplier.h"
#include "game/services/equip/CarPartEquipService.h"

using namespace engine;
using namespace garage;

void WheelTextureShopGridController::OnCreate() {
    AddClick(actionButton, this, &WheelTextureShopGridController::OnActionClicked);
}

void WheelTextureShopGridController::OnEnable() {
    Open(modeSelector);
    _equip = ServiceManager::Find<ICarPartEquipService>();
    Start(CoInit());
}

Routine WheelTextureShopGridController::CoInit() {
    co_await NextFrame();
    TakeActiveCarIfUnset();
    Reload();
    EnsureCarOnFloor();
    EnsureStarterWheelTexOwnedForCar();
    RebuildGrid();
    co_await NextFrame();
    SelectEquippedOrDefault();
}

// Fills in the id only when it is empty, so the methods that need a car can call it first without
// changing one already taken.
void WheelTextureShopGridController::TakeActiveCarIfUnset() {
    if (_carId.empty() && _save) _carId = _save->GetActiveVehicle();
}

void WheelTextureShopGridController::Reload() {
    _all.clear();
    if (_items) _all = _items->GetAll(typeid(WheelTrait));
}

void WheelTextureShopGridController::RebuildGrid() {
    DiscardAll(_spawned);
    for (const ItemTrait* item : _all) {
        const WheelTrait& wheel = *item->GetTraitAs<WheelTrait>();
        AddTile(wheel, wheel.brand + " " + wheel.model, wheel.showId.empty() ? "WHEEL" : wheel.showId);
    }
    RefreshGridSelection();
}

bool WheelTextureShopGridController::IsOwnedWheelTex(const std::string& id) const {
    const CarStateSave* car = GarageRecords::FindCar(_save, _carId);
    return car && !id.empty() && ContainsId(car->ownedWheelTextureIds, id);
}

// The ownership test keeps an id from being listed twice for a car.
void WheelTextureShopGridController::EnsureOwnedWheelTex(const std::string& id) {
    if (id.empty() || !HasCar() || IsOwnedWheelTex(id)) return;
    GarageRecords::GetOrCreateCar(*_save, _carId).ownedWheelTextureIds.push_back(id);
    _save->MarkDirty();
}

// A texture priced at 0 or less becomes owned by being asked about, so the action button offers to
// fit it and not to buy it.
bool WheelTextureShopGridController::IsOwnedForThisCar(const ItemTrait& item) {
    if (MoneyPrice(&item) <= 0) EnsureOwnedWheelTex(item.id);
    return IsOwnedWheelTex(item.id);
}

// Fits the starter only in slots that are empty: with a texture in front and none behind, the rear
// alone gets it.
void WheelTextureShopGridController::EnsureStarterWheelTexOwnedForCar() {
    if (!HasCar() || _all.empty()) return;
    EnsureOwnedWheelTex(Starter().id);
    for (const std::string& slot : {WheelTexSlotFront, WheelTexSlotRear}) {
        if (_equip && FittedIn(slot).empty()) _equip->Equip(_carId, slot, Starter().id);
    }
    _save->SaveNow();
}

std::string WheelTextureShopGridController::FittedIn(const std::string& slot) const {
    return _equip ? _equip->GetEquippedVariant(_carId, slot) : "";
}

// For both axles an id comes back only if both carry the same one. Front "t1" with an empty rear
// gives "", so the texture can still be fitted to both.
std::string WheelTextureShopGridController::EquippedId() {
    TakeActiveCarIfUnset();
    const std::string front = FittedIn(WheelTexSlotFront), rear = FittedIn(WheelTexSlotRear);
    if (_mode == AxleMode::Rear) return rear;
    return _mode == AxleMode::Front || EqualsIgnoreCase(front, rear) ? front : "";
}

bool WheelTextureShopGridController::IsEquipped(const ItemTrait& item) {
    return EqualsIgnoreCase(EquippedId(), item.id);
}

void WheelTextureShopGridController::RefreshActionButton() {
    if (!actionButton || !actionButtonText) return;
    Offer offer{labels::Nothing};
    if (_selected && IsOwnedForThisCar(*_selected)) {
        offer = IsEquipped(*_selected) ? Offer{labels::Fitted} : Offer{labels::Fit, "", true};
    } else if (_selected) {
        const bool affordable = CanAffordSelected();
        offer = {affordable ? labels::Buy : labels::Short, PositiveAmountText(MoneyPrice(_selected)), affordable};
    }
    offer.Show(actionButton, actionButtonText, actionPriceText);
}

// The axle that is not being chosen for goes back to its fitted texture.
void WheelTextureShopGridController::TryApplyToPreviewCar() {
    const auto textureOf = [](const ItemTrait* item) { return item->GetTraitAs<WheelTrait>()->texture; };
    if (!_selected || !textureOf(_selected)) return;
    const Ref<Object> car = EnsureCarOnFloor();
    if (!car || !car->Get<CarController>()) return;
    const auto applier = car->GetInChildren<WheelTextureRuntimeApplier>(Inactive::Include);
    if (!applier) return;

    const auto show = [&](const auto& renderers, const std::string& slot, bool chosen) {
        // A negative index means that no entry of the catalogue matches, as with an empty slot;
        // the renderers then keep what they show.
        const int index = chosen ? IndexOf(_all, _selected) : IndexOfId(_all, FittedIn(slot));
        if (index >= 0 && textureOf(_all[index])) applier->Apply(renderers, textureOf(_all[index]));
    };
    // In Front mode the front wheels get the selected texture and the rear ones their fitted one;
    // All gives both the selected one.
    show(applier->frontWheelRenderers, WheelTexSlotFront, _mode != AxleMode::Rear);
    show(applier->rearWheelRenderers, WheelTexSlotRear, _mode != AxleMode::Front);
}

void WheelTextureShopGridController::EquipSelected() {
    TakeActiveCarIfUnset();
    if (!_selected || !_equip || !IsOwnedForThisCar(*_selected)) return;
    if (_mode != AxleMode::Rear) _equip->Equip(_carId, WheelTexSlotFront, _selected->id);
    if (_mode != AxleMode::Front) _equip->Equip(_carId, WheelTexSlotRear, _selected->id);
    _save->SaveNow();
}

void WheelTextureShopGridController::OnActionClicked() {
    TakeActiveCarIfUnset();
    // Without a car there would be nobody to own what is paid for.
    if (!_selected || !_purchase || !HasCar()) return;
    const SaveScope once(_save);
    if (!IsOwnedForThisCar(*_selected)) {
        BuyAndEquip();
    } else if (!IsEquipped(*_selected)) {
        EquipSelected();
    }
    RefreshActionButton();
}

void WheelTextureShopGridController::BuyAndEquip() {
    // Taken before Reload, as the place in the old list is the fallback if the id is missing from
    // the new one.
    const int fallback = IndexOf(_all, _selected);
    if (!BuySelected("wheeltexshop")) return;
    // EquipSelected refuses a texture that is not owned, so ownership is recorded first.
    EnsureOwnedWheelTex(_selected->id);
    EquipSelected();
    Reload();
    RebuildGrid();
    if (_all.empty()) return Select(nullptr, true);
    const int index = IndexOfId(_all, _selected->id);
    // With a fallback of 5 and 4 entries left, Clamp gives 3, the last one. An empty list has
    // returned above, so the upper bound is at least 0.
    SelectIndex(index >= 0 ? index : Clamp(fallback, 0, Count(_all) - 1), true);
}
