/*
 * Sends an item to the handler for its trait and keeps at most one spawned object on the floor.
 * Items worn by a car share one path: Dress() makes sure that the right car stands there, then the
 * item is applied to it. SpawnCar() empties the floor, instantiates the car and records it, and
 * RefreshBindings() hands it to the customisation screens. Other items replace whatever stands
 * there. Item traits are kept as plain pointers, so they must outlive their preview.
 */
#include "game/garage/screen/PreviewAdapter.h"

#include "game/garage/GarageHelpers.h"
#include "game/garage/containers/ContainerAds.h"
#include "game/garage/paint/CarPaintScreenController.h"
#include "game/garage/paint/VinilsShopScreen.h"
#include "game/garage/shops/RimShopGridController.h"
#include "game/garage/shops/WheelTextureShopGridController.h"
#include "game/garage/shops/WheelTuningUIBinder.h"
#include "game/loadout/CarController.h"
#include "game/loadout/CarPartApplier.h"
#include "game/loadout/PreviewedCar.h"
#include "game/loadout/wheels/RimRuntimeApplier.h"
#include "game/loadout/wheels/WheelTextureRuntimeApplier.h"

using namespace engine;
using namespace garage;

void PreviewAdapter::OnCreate() {
    Instance = this;
    _items = ServiceManager::Find<IItemService>();
    _save = ServiceManager::Find<ISaveService>();
}

void PreviewAdapter::LogItem(std::string_view prefix, const ItemTrait* item) {
    Log::Info("{}{}", prefix, item ? item->ToString() : "");
}

void PreviewAdapter::Show(const ItemTrait* item) {
    if (!item) return Clear();
    // The first trait that matches decides, so the order of these tests matters for an item that
    // has several.
    if (const auto* car = item->GetTraitAs<CarTrait>()) return ShowCar(*car);
    if (const auto* part = item->GetTraitAs<CarPartTrait>()) return ShowPart(*part);
    if (const auto* wheel = item->GetTraitAs<WheelTrait>()) return ShowWheel(*wheel);
    if (const auto* rim = item->GetTraitAs<RimTrait>()) return ShowRim(*rim);
    if (const auto* skin = item->GetTraitAs<VinilsTrait>()) return ShowVinils(*skin);
    ShowGeneric(*item);
}

void PreviewAdapter::Clear() {
    // The pointers below describe this object, so they are dropped together with it. Otherwise a
    // later wheel or part would be applied to a car that is gone.
    if (_activeObject) Discard(*_activeObject);
    _activeObject = nullptr;
    _carController = nullptr;
    _carWheelTuning = nullptr;
    _itemTrait = nullptr;
    _carTrait = nullptr;
    _partTrait = nullptr;
    _lastPreviewOwned = false;
    PreviewedCar::trait = nullptr;
}

void PreviewAdapter::SetPart(const CarPartTrait* part) {
    if (part) ShowPart(*part);
}

bool PreviewAdapter::IsShown(const CarTrait& car) const {
    // Ids are compared without regard to case, so another trait object with the same id counts as
    // the same car. A car without a prefab leaves no object and is never counted as shown.
    return _carTrait && _activeObject && EqualsIgnoreCase(_carTrait->id, car.id);
}

bool PreviewAdapter::IsCarOwned(const CarTrait& car) const {
    // Without a save service no car counts as owned.
    return _save && _save->HasOwnedItem(car.id, LocalOwner);
}

void PreviewAdapter::ShowCar(const CarTrait& car) {
    // Ownership is compared with its value at spawn time: a car spawned unowned (false) and bought
    // since (true) differs, so it is spawned afresh.
    if (!IsShown(car) || IsCarOwned(car) != _lastPreviewOwned) return SpawnCar(car);
    // The car may have matched by id alone, so both pointers move to the trait that was just
    // passed in.
    _itemTrait = _carTrait = &car;
    RefreshBindings();
}

// Puts the car on the floor unless it is there, for an item that goes onto it.
void PreviewAdapter::Dress(const CarTrait& car, const ItemTrait& item) {
    if (!IsShown(car)) SpawnCar(car);
    _itemTrait = &item;
    _partTrait = item.GetTraitAs<CarPartTrait>();
}

void PreviewAdapter::ShowPart(const CarPartTrait& part) {
    // A part that names no car has nothing to go onto, and the floor stays as it is.
    if (!part.car) return;
    Dress(*part.car, part);
    if (_carController && _carController->partApplier) {
        // Dress() has just set _partTrait from this same part.
        _carController->partApplier->ApplyPart(_partTrait);
    } else if (_carController) {
        Log::Warning("PreviewAdapter: Spawn edilen araçta CarPartApplier yok.");
    }
    RefreshBindings();
}

void PreviewAdapter::ShowWheel(const WheelTrait& wheel) {
    // A wheel does not name its car, so it goes onto the one shown last. After a generic item
    // there is none.
    if (!_carTrait) return Log::Warning("[PreviewAdapter] ShowWheel: wheel için target car bulunamadı.");
    // The argument refers to the trait, not to the member pointer, so it stays valid when a
    // respawn sets _carTrait to null in Clear().
    Dress(*_carTrait, wheel);
    LogItem("Set Wheel ", &wheel);
    // A car without a prefab has no object to search for an applier.
    if (_activeObject) ApplyWheel(wheel);
    RefreshBindings();
    Log::Info("[PreviewAdapter] Wheel preview applied: {}", wheel.assetName);
}

void PreviewAdapter::ApplyWheel(const WheelTrait& wheel) {
    const auto applier = _activeObject->GetInChildren<WheelTextureRuntimeApplier>(Inactive::Include);
    if (!applier) return Log::Warning("[PreviewAdapter] WheelTextureRuntimeApplier bulunamadı.");
    if (!wheel.texture) return Log::Warning("[PreviewAdapter] Wheel texture null.");
    applier->ApplyTextureFront(wheel.texture);
    applier->ApplyTextureRear(wheel.texture);
}

void PreviewAdapter::ShowRim(const RimTrait& rim) {
    if (!_carTrait) return Log::Warning("[PreviewAdapter] ShowRim: rim için target car bulunamadı.");
    Dress(*_carTrait, rim);
    LogItem("Set Rim ", &rim);
    if (_activeObject) ApplyRim(rim);
    RefreshBindings();
    Log::Info("[PreviewAdapter] Rim preview applied: {}", rim.assetName);
}

void PreviewAdapter::ApplyRim(const RimTrait& rim) {
    const auto applier = _activeObject->GetInChildren<RimRuntimeApplier>(Inactive::Include);
    if (!applier) return Log::Warning("[PreviewAdapter] RimRuntimeApplier bulunamadı.");
    if (!rim.prefab) return Log::Warning("[PreviewAdapter] Rim prefab null.");
    applier->ApplyPrefabAll(rim.prefab);
}

void PreviewAdapter::ShowVinils(const VinilsTrait& skin) {
    // The target is sought in three steps: the skin's own car, then a lookup by its car id, then
    // the car shown last. A skin with no car and a blank id thus goes straight to the car shown
    // last.
    const CarTrait* car = skin.carTrait;
    if (!car && _items && !IsBlank(skin.carId)) car = _items->GetAnyAs<CarTrait>(skin.carId);
    if (!car) car = _carTrait;
    if (!car) return Log::Warning("[PreviewAdapter] ShowVinils: vinils için target car bulunamadı.");
    Dress(*car, skin);
    RefreshBindings();
    SetVinils(&skin);
    Log::Info("[PreviewAdapter] Vinils preview applied: {} car={}", skin.assetName, car->id);
}

void PreviewAdapter::ShowGeneric(const ItemTrait& item) {
    // The same item, compared by address, keeps its object instead of being spawned again.
    if (&item == _itemTrait) return;
    Clear();
    Replace(item);
    RefreshBindings();
}

// Expects an empty floor, since it overwrites _activeObject without discarding it. An item without
// a prefab still becomes the current item.
void PreviewAdapter::Replace(const ItemTrait& item) {
    _itemTrait = &item;
    if (!item.previewPrefab) return;
    _activeObject = Instantiate(item.previewPrefab, {.parent = spawnPoint->object(), .pose = spawnPoint->WorldPose()});
    _carController = _activeObject->Get<CarController>();
    if (_carController) _carWheelTuning = _carController->carWheelTuningApplier;
}

void PreviewAdapter::SpawnCar(const CarTrait& car) {
    // Clear() resets PreviewedCar::trait, so it must run before the assignment below, and that in
    // turn before Replace() creates the car.
    Clear();
    // The car's own components ask for it as soon as they are created.
    PreviewedCar::trait = &car;
    Replace(car);
    _carTrait = &car;
    // Remembered for ShowCar(), which compares it with the ownership at the next request.
    _lastPreviewOwned = IsCarOwned(car);
    RefreshBindings();
    LogItem("Car Trait: ", &car);
    if (const auto& ads = ContainerAdsSignalUIBinder::Instance) ads->RefreshAll(&car);
    // The colour applier below is reached through the controller, so without one the paint and
    // vinyl shops are not bound.
    if (!_carController) return;
    if (vinilsShop) vinilsShop->Bind(_carController->colorApplier);
    if (carPaintShop) carPaintShop->Bind(_carController->colorApplier, _carController);
}

void PreviewAdapter::RefreshBindings() {
    if (carPaintScreenController && _carTrait && _carController) {
        carPaintScreenController->Bind(_carTrait->id, _carTrait, _carController);
    }
    // Passed on even when null, so the binder is also told of an object that has no tuning
    // applier.
    if (wheelTuningUIBinder) wheelTuningUIBinder->Init(_carWheelTuning);
    if (!_carTrait) return;
    if (rimShop) rimShop->SetCarID(_carTrait->id);
    if (wheelShop) wheelShop->SetCarID(_carTrait->id);
}
