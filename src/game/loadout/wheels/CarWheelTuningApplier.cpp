/*
 * Brings saved tuning values to the wheels of both axles, after waiting a frame or two and
 * rebinding the wheel meshes. Setting a single value takes the axle's saved tuning, replaces that
 * value and applies the result at once. The save service and `carId` must both be present for
 * anything to be read in the full apply or stored.
 */
#include "game/loadout/wheels/CarWheelTuningApplier.h"

#include "engine/core/Log.h"
#include "game/loadout/PreviewedCar.h"
#include "game/loadout/wheels/WheelApplier.h"
#include "game/services/ServiceManager.h"
#include "game/services/item/CarTrait.h"
#include "game/services/save/ISaveService.h"

using namespace engine;

void CarWheelTuningApplier::OnCreate() {
    _save = ServiceManager::Find<ISaveService>();
    DebugWheelListsContext();
}

void CarWheelTuningApplier::DebugWheelListsContext() const {
    if (frontWheels.empty()) Log::Warning("[WheelTuning] Front wheel list boş.");
    if (rearWheels.empty()) Log::Warning("[WheelTuning] Rear wheel list boş.");
}

Routine CarWheelTuningApplier::InitialApply() {
    co_await NextFrame();
    if (waitExtraFrame) co_await NextFrame();
    // Checked after the wait, so an id assigned in the meantime takes precedence over the
    // previewed car.
    if (carId.empty() && _save && PreviewedCar::trait) carId = PreviewedCar::trait->id;
    RebindAllMeshes();
    ApplyFromSave();
}

void CarWheelTuningApplier::RefreshNow() {
    // Several calls within a frame thus end in one apply. This also ends a waiting InitialApply,
    // and the refresh does not fill in `carId` itself.
    StopRoutines();
    Start(RefreshAfterFrame());
}

Routine CarWheelTuningApplier::RefreshAfterFrame() {
    co_await NextFrame();
    RebindAllMeshes();
    ApplyFromSave();
}

void CarWheelTuningApplier::RebindAllMeshes() {
    for (const auto* axle : {&frontWheels, &rearWheels}) {
        for (const Ref<WheelApplier>& wheel : *axle) {
            if (wheel) wheel->RebindMeshes();
        }
    }
}

// When the service or the id is missing, the wheels keep their present look.
void CarWheelTuningApplier::ApplyFromSave() {
    if (!_save) {
        Log::Error("[CarWheelTuningApplier] Save service yok!");
    } else if (carId.empty()) {
        Log::Warning("[CarWheelTuningApplier] carId boş, tuning apply skip.");
    } else {
        ApplyFront(Saved(WheelAxle::Front));
        ApplyRear(Saved(WheelAxle::Rear));
    }
}

void CarWheelTuningApplier::ApplyAxle(WheelAxle axle, const Tuning& tuning) {
    for (const Ref<WheelApplier>& wheel : axle == WheelAxle::Rear ? rearWheels : frontWheels) {
        if (!wheel) continue;
        // Rebinds here too, since SetValue arrives without the general rebind.
        wheel->RebindMeshes();
        wheel->ApplyTuning01(tuning.size01, tuning.width01, tuning.third01, tuning.camber01, tuning.offset01, true,
                             true);
    }
}

void CarWheelTuningApplier::SetValue(WheelAxle axle, WheelTuningSave::Value which, float value01, bool save) {
    if (save && _save && !carId.empty()) WheelTuningSave::Write(_save, carId, axle, which, value01);
    // Starts from the save, so an unsaved preview of another value on this axle is dropped:
    // previewing width after size brings the saved size back.
    Tuning tuning = Saved(axle);
    // Set even after a write, so previews take the same path. 1.3 becomes 1.
    tuning.*which = Clamp01(value01);
    ApplyAxle(axle, tuning);
}
