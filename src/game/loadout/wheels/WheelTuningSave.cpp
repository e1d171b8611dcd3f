/*
 * Finds one axle's tuning inside a car's save record and reads or changes it there. Read and Write
 * share GetAxleSave and differ in its create flag: reading leaves the save as it is, while writing
 * may add a record for the car.
 */
#include "game/loadout/wheels/WheelTuningSave.h"

#include "engine/core/Text.h"
#include "game/services/equip/GarageRecords.h"
#include "game/services/save/ISaveService.h"

using namespace engine;
using namespace Talvoric::Service;

Save::CarStateSave* WheelTuningSave::GetCar(ISaveService* save, CarId carId, bool create) {
    if (create && save && !IsBlank(carId)) return &GarageRecords::GetOrCreateCar(*save, carId);
    return GarageRecords::FindCar(save, carId);
}

WheelTuningSave::Tuning* WheelTuningSave::GetAxleSave(ISaveService* save, CarId carId, WheelAxle axle, bool create) {
    Save::CarStateSave* car = GetCar(save, carId, create);
    if (!car) return nullptr;
    // Points into the record itself, so Write changes the save through it, whereas Read hands out
    // a copy.
    return axle == WheelAxle::Front ? &car->wheelTuning.front : &car->wheelTuning.rear;
}

WheelTuningSave::Tuning WheelTuningSave::Read(ISaveService* save, CarId carId, WheelAxle axle) {
    const Tuning* tuning = GetAxleSave(save, carId, axle, false);
    return tuning ? *tuning : Tuning{};
}

void WheelTuningSave::Write(ISaveService* save, CarId carId, WheelAxle axle, Value which, float value) {
    Tuning* tuning = GetAxleSave(save, carId, axle, true);
    // As records are created on demand here, null can only mean a missing save or a blank car id;
    // the missing save is reported first.
    if (!tuning) throw ArgumentNullError(save ? "carId" : "save");
    // The member pointer picks the value to set. 1.3 is stored as 1 and -0.2 as 0.
    tuning->*which = Clamp01(value);
    save->MarkDirty();
}
