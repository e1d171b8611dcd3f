/*
 * Reads and writes a car's fitted wheel through the equip service, and its owned wheels directly
 * in the car's save record. The two are independent here: Set does not ask whether the wheel is
 * owned, so a reader has to check that itself.
 */
#include "game/loadout/wheels/WheelSave.h"

#include "game/services/Ids.h"
#include "game/services/equip/CarPartEquipService.h"
#include "game/services/save/ISaveService.h"

using namespace engine;
using namespace Talvoric::Service;

void WheelEquipSave::Set(ICarPartEquipService* equip, const std::string& carId, const std::string& wheelId) {
    if (equip) equip->Equip(carId, SlotWheel, wheelId);
}

std::string WheelEquipSave::Get(const ICarPartEquipService* equip, const std::string& carId) {
    return equip ? equip->GetEquippedVariant(carId, SlotWheel) : std::string();
}

bool WheelOwnership::IsOwnedForCar(ISaveService* save, const std::string& carId, const std::string& wheelId) {
    const CarStateSave* car = FindCar(save, carId);
    return car && !IsBlank(wheelId) && ContainsId(car->ownedWheelIds, wheelId);
}

void WheelOwnership::AddOwnedForCar(ISaveService* save, const std::string& carId, const std::string& wheelId) {
    // A wheel already owned is not added twice, even when the ids differ in case, and the save is
    // then not marked dirty. The blank checks also keep a car record from being created for
    // nothing.
    if (!save || IsBlank(carId) || IsBlank(wheelId) || IsOwnedForCar(save, carId, wheelId)) return;
    GetOrCreateCar(*save, carId).ownedWheelIds.push_back(wheelId);
    save->MarkDirty();
}
