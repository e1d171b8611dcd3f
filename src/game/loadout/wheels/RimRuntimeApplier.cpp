/*
 * Turns rim ids into rim objects under the wheels' rim roots. Enabling starts a routine that, one
 * frame later, reads the save; owned ids become templates through the item service, and each path
 * ends in Fit, which swaps the objects and starts a second routine. That routine makes the wheels
 * find their meshes again, then has tuning and paint reapplied, in that order. The two rim lists
 * record what was put on, so that a later swap can remove it.
 */
#include "game/loadout/wheels/RimRuntimeApplier.h"

#include "engine/core/Log.h"
#include "game/loadout/paint/CarColorApplier.h"
#include "game/loadout/wheels/CarWheelTuningApplier.h"
#include "game/loadout/wheels/WheelApplier.h"
#include "game/services/Ids.h"
#include "game/services/ServiceManager.h"
#include "game/services/equip/RimSave.h"
#include "game/services/item/ItemService.h"
#include "game/services/save/ISaveService.h"

using namespace engine;
using namespace Talvoric::Service;

namespace {

void DestroyAll(std::vector<Ref<Object>>& rims) {
    // The list is emptied before the first Destroy, so a second clear finds nothing to do.
    for (const Ref<Object>& rim : std::exchange(rims, {})) {
        if (rim) rim->Destroy();
    }
}

}  // namespace

void RimRuntimeApplier::OnCreate() {
    _save = ServiceManager::Find<ISaveService>();
    _items = ServiceManager::Find<IItemService>();
}

// A car trait assigned later in the enabling frame is still in time; ApplyFromSave throws without
// one once both services are found.
Routine RimRuntimeApplier::InitialApply() {
    co_await NextFrame();
    ApplyFromSave();
}

void RimRuntimeApplier::ApplyFromSave() {
    if (!_save || !_items) return;
    if (!_carTrait) throw InvalidOperationError("The rim applier has no car trait.");
    const std::string& carId = _carTrait->id;
    if (!_save->HasOwnedItem(carId, LocalOwner)) return;

    RimEquipKeys::MigrateFromLegacySlots(_save, carId);
    // A rim that the car does not own becomes an empty id. That yields an empty template, which
    // Fit ignores, so this axle stays as it is while the other can still change.
    const auto ownedRim = [&](AxleMode axle) {
        const std::string rimId = RimEquipKeys::Get(_save, carId, axle);
        return RimOwnership::IsOwnedForCar(_save, carId, rimId) ? rimId : std::string();
    };
    const std::string front = ownedRim(AxleMode::Front);
    const std::string rear = ownedRim(AxleMode::Rear);
    if (log && front.empty() && rear.empty()) {
        Log::Info("[RimRuntimeApplier] No equipped rim in save; keeping prefab defaults.");
    }
    ApplyRimIds(front, rear);
}

void RimRuntimeApplier::ApplyRimIds(const std::string& frontRimId, const std::string& rearRimId) {
    // Equal ids need one Fit and so one rebind routine; two different ids with prefabs start two.
    // Two empty ids also come this way and change nothing.
    if (EqualsIgnoreCase(frontRimId, rearRimId)) return ApplyRimIdAll(frontRimId);
    ApplyRimIdFront(frontRimId);
    ApplyRimIdRear(rearRimId);
}

Template RimRuntimeApplier::TryGetRimPrefab(const std::string& rimId) const {
    if (IsBlank(rimId) || !_items) return {};
    const RimTrait* rim = _items->GetAnyAs<RimTrait>(rimId);
    if (rim && rim->prefab) return rim->prefab;
    if (log) Log::Warning("[RimRuntimeApplier] RimTrait/prefab not found: {}", rimId);
    return {};
}

void RimRuntimeApplier::ClearFront() {
    DestroyAll(_frontRims);
}

void RimRuntimeApplier::ClearRear() {
    DestroyAll(_rearRims);
}

void RimRuntimeApplier::Fit(const Template& prefab, bool front, bool rear) {
    if (!prefab) return;
    // Clearing comes before the lists are overwritten. Otherwise the old rims would stay on the
    // car with no reference left here to destroy them.
    if (front) ClearFront();
    if (rear) ClearRear();
    if (front) _frontRims = {Instantiate(prefab, *frontLeft->rimRoot), Instantiate(prefab, *frontRight->rimRoot)};
    if (rear) _rearRims = {Instantiate(prefab, *rearLeft->rimRoot), Instantiate(prefab, *rearRight->rimRoot)};
    Start(CoRebindAndReapplyTuning());
}

// The old rims leave the tree only at the end of the frame, so searching for meshes must wait.
Routine RimRuntimeApplier::CoRebindAndReapplyTuning() {
    co_await NextFrame();
    // All four wheels are rebound even when one axle changed. This precedes the tuning because a
    // wheel keeps the meshes and shape indices of its last rebind.
    for (const Ref<WheelApplier>& wheel : {frontLeft, frontRight, rearLeft, rearRight}) {
        if (wheel) wheel->RebindMeshes();
    }
    if (const auto tuning = GetInParents<CarWheelTuningApplier>()) tuning->ApplyFromSave();
    co_await NextFrame();
    if (const auto paint = GetInParents<CarColorApplier>()) paint->RefreshTargetsAndReapply();
}
