/*
 * Coordinates the appliers of one car. Init runs at start and again after each accepted refresh
 * request, so it must bear being repeated. It treats a car of the player's, owned or active,
 * differently from one on show: the first gets its saved wheels, the second the defaults. Requests
 * arrive over the signal bus and are delayed, so that several in a row lead to one run.
 */
#include "game/loadout/CarController.h"

#include "engine/core/Log.h"
#include "game/loadout/CarPartApplier.h"
#include "game/loadout/paint/CarColorApplier.h"
#include "game/loadout/wheels/CarWheelTuningApplier.h"
#include "game/loadout/wheels/RimRuntimeApplier.h"
#include "game/loadout/wheels/WheelTextureRuntimeApplier.h"
#include "game/services/Ids.h"
#include "game/services/ServiceManager.h"
#include "game/services/equip/CarPartEquipService.h"
#include "game/services/equip/CarPerformanceEquipService.h"
#include "game/services/equip/CarStarterKit.h"
#include "game/services/item/ItemService.h"
#include "game/services/save/ISaveService.h"

using namespace engine;
using namespace Talvoric::Service;
using namespace Talvoric::Service::Signal;

namespace {

constexpr float RefreshDelay = 1.0f;
constexpr float UpgradeRefreshDelay = 0.05f;

}  // namespace

bool IsOwnedOrActiveCar(const ISaveService* save, const std::string& carId) {
    return save && (save->HasOwnedItem(carId, LocalOwner) || EqualsIgnoreCase(save->GetActiveVehicle(), carId));
}

// The services are looked up once and kept for later enables. Without a bus the car is still set
// up at start but hears no refresh requests.
void CarController::OnEnable() {
    if (!_busService) _busService = ServiceManager::Find<ISignalBus>();
    if (!_saveService) _saveService = ServiceManager::Find<ISaveService>();
    if (!_busService) return;
    _tokRefresh = _busService->Subscribe<CarRefreshRequestedSignal>(this, &CarController::OnCarRefreshRequested);
}

void CarController::OnDisable() {
    // A refresh still waiting for its delay is dropped here.
    _reapplyRoutine.Stop();
    if (_busService) _busService->Unsubscribe(_tokRefresh);
}

void CarController::SetRim(const RimTrait* itemTrait) {
    Log::Info("Set Rim{}", itemTrait ? itemTrait->ToString() : "");
}

void CarController::Init() {
    if (!carTrait) throw InvalidOperationError("The car has no carTrait.");
    _carId = carTrait->Key();
    auto* partEquip = ServiceManager::Find<ICarPartEquipService>();
    auto* items = ServiceManager::Find<IItemService>();
    auto* perfEquip = ServiceManager::Find<ICarPerformanceEquipService>();

    const bool isPlayers = IsOwnedOrActiveCar(_saveService, _carId);
    // Comes before the appliers, which read what is equipped.
    if (isPlayers) CarStarterKit::EnsureForCar(_saveService, items, partEquip, perfEquip, _carId, LocalOwner);
    partApplier->Bind(carTrait, partEquip, true);
    if (isPlayers) {
        wheelTextureApplier->Bind(carTrait->id, nullptr, nullptr, nullptr, true);
        carWheelTuningApplier->ApplyFromSave();
        rimApplier->ApplyFromSave();
    } else {
        ApplyUnownedPreviewWheelAndRim(items);
    }
    // Colour goes on after the parts, so that it reaches the variants now showing, and for both
    // kinds of car.
    colorApplier->InitializeAndApply();
}

// Each applier may be missing. Without an item service neither the rims nor the texture are set.
void CarController::ApplyUnownedPreviewWheelAndRim(const IItemService* items) {
    if (!items) return;
    if (rimApplier) rimApplier->ApplyRimIds(defaultFrontRimId, defaultRearRimId);
    const WheelTrait* wheel = items->GetAnyAs<WheelTrait>(defaultWheelTextureId);
    if (wheelTextureApplier && wheel) wheelTextureApplier->ApplyTextureAll(wheel->texture);
}

// A burst of requests re-applies once, after the last of them.
void CarController::OnCarRefreshRequested(const CarRefreshRequestedSignal& signal) {
    // An empty id addresses every car. Until Init has set _carId, a request that names a car is
    // ignored.
    if (!signal.carId.empty() && signal.carId != _carId) return;
    if (signal.flow != GameFlowState::Game && signal.flow != GameFlowState::Garage) return;
    // The latest request decides the delay. Ordinary requests at 0 and 0.6 seconds give one run at
    // 1.6; if the second has a reason starting with "perf:", it runs at 0.65 instead. Either way
    // the whole of Init is repeated.
    const float delay = StartsWithIgnoreCase(signal.reason, "perf:") ? UpgradeRefreshDelay : RefreshDelay;
    _reapplyRoutine.Stop();
    _reapplyRoutine = Start(CoReapplyAll(delay));
}

Routine CarController::CoReapplyAll(float delay) {
    co_await Seconds(delay);
    Init();
}
