/*
 * Keeps the fitted parts directly in the car records of the save, with no copy of its own. Reads
 * search the car's slot list, while changes edit it and end in Commit, which stamps the car, marks
 * the save dirty and raises Changed.
 */
#include "game/services/equip/CarPartEquipService.h"

#include "engine/core/DateTime.h"
#include "game/services/Ids.h"
#include "game/services/equip/GarageRecords.h"
#include "game/services/save/ISaveService.h"

using namespace engine;
using namespace Talvoric::Service;
using namespace Talvoric::Service::Save;

CarPartEquipService::CarPartEquipService(ISaveService* save) : _save(save) {
    if (!save) throw ArgumentNullError("save");
}

std::string CarPartEquipService::GetEquippedVariant(const std::string& carId, const std::string& slotId) const {
    const SlotEquippedPart* entry = FindById(GetEquippedSlots(carId), &SlotEquippedPart::slotId, slotId);
    return entry && !IsBlank(slotId) ? entry->variantId : std::string();
}

bool CarPartEquipService::IsEquipped(const std::string& carId, const std::string& slotId,
                                     const std::string& variantId) const {
    // An empty slot reads as an empty string, so without the blank check an empty variant would
    // count as equipped there.
    return !IsBlank(variantId) && EqualsIgnoreCase(GetEquippedVariant(carId, slotId), variantId);
}

void CarPartEquipService::Equip(const std::string& carId, const std::string& slotId, const std::string& variantId) {
    // Refitting the same variant stops here, so it causes neither a write nor an event, and a
    // refused call creates no car record.
    if (IsBlank(carId) || IsBlank(slotId) || IsBlank(variantId) || IsEquipped(carId, slotId, variantId)) return;
    CarStateSave& car = GarageRecords::GetOrCreateCar(*_save, carId);
    if (SlotEquippedPart* entry = FindById(car.parts, &SlotEquippedPart::slotId, slotId)) {
        entry->variantId = variantId;
    } else {
        car.parts.push_back({slotId, variantId});
    }
    Commit(car, carId);
}

void CarPartEquipService::Unequip(const std::string& carId, const std::string& slotId) {
    CarStateSave* car = GarageRecords::FindCar(_save, carId);
    if (!car || IsBlank(slotId)) return;
    const SlotEquippedPart* entry = FindById(car->parts, &SlotEquippedPart::slotId, slotId);
    if (!entry) return;
    // The pointer's distance from the start gives the iterator: the third entry has offset 2.
    car->parts.erase(car->parts.begin() + (entry - car->parts.data()));
    Commit(*car, carId);
}

const ICarPartEquipService::Slots& CarPartEquipService::GetEquippedSlots(const std::string& carId) const {
    // Static, because the method returns a reference that must outlive the call.
    static const Slots none;
    const CarStateSave* car = GarageRecords::FindCar(_save, carId);
    return car ? car->parts : none;
}

void CarPartEquipService::Commit(CarStateSave& car, const std::string& carId) {
    car.lastUpdatedUnix = Clock::UtcNow().UnixSeconds();
    _save->MarkDirty();
    Changed.Raise(carId);
}
