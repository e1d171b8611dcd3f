/*
 * Puts one wheel prefab on up to four anchors and remembers the instances so that it can remove
 * them. The save path goes from the active vehicle to its equipped wheel id, through an ownership
 * check and the item lookup, to ApplyPrefab, which then has the tuning applied again. A failed
 * step on that path leaves the present wheels in place.
 */
#include "game/loadout/wheels/WheelRuntimeApplier.h"

#include "game/loadout/wheels/CarWheelTuningApplier.h"
#include "game/services/ServiceManager.h"
#include "game/services/equip/CarPartEquipService.h"
#include "game/services/item/ItemService.h"
#include "game/services/save/ISaveService.h"

using namespace engine;

void WheelRuntimeApplier::OnCreate() {
    _save = ServiceManager::Find<ISaveService>();
    _equip = ServiceManager::Find<ICarPartEquipService>();
    _items = ServiceManager::Find<IItemService>();
}

void WheelRuntimeApplier::ApplyFromSave() {
    if (!_save) return;
    const std::string carId = _save->GetActiveVehicle();
    const std::string wheelId = WheelEquipSave::Get(_equip, carId);
    // With no equip service or nothing fitted the id is empty, and the ownership check rejects it.
    if (WheelOwnership::IsOwnedForCar(_save, carId, wheelId)) ApplyWheelId(wheelId);
}

void WheelRuntimeApplier::ApplyWheelId(const std::string& wheelId) {
    if (const WheelTrait* wheel = _items ? _items->GetAnyAs<WheelTrait>(wheelId) : nullptr) {
        ApplyPrefab(wheel->previewPrefab);
    }
}

void WheelRuntimeApplier::ApplyPrefab(const Template& prefab) {
    // This test comes before Clear, so a wheel item without a preview prefab does not strip the
    // car.
    if (!prefab) return;
    Clear();
    for (const Ref<Object>& anchor : {frontLeft, frontRight, rearLeft, rearRight}) {
        if (anchor) _wheels.push_back(Instantiate(prefab, *anchor));
    }
    if (const auto tuning = GetInParents<CarWheelTuningApplier>()) tuning->ApplyFromSave();
}

void WheelRuntimeApplier::Clear() {
    // Only instances made here are destroyed; other children of the anchors stay.
    for (const Ref<Object>& wheel : std::exchange(_wheels, {})) {
        if (wheel) wheel->Destroy();
    }
}
