/*
 * Keeps the rim ids in a car's garage record: the owned list, and the front and rear rim that Set
 * and Get work on. Set checks against the owned list, so a rim has to be added with AddOwnedForCar
 * before it is set. MigrateFromLegacySlots reads the part slots named below and hands what it
 * finds to Set, while SetAll goes through the part equip service with the front and rear names.
 */
#include "game/services/equip/RimSave.h"

#include "engine/core/Lists.h"
#include "game/services/Ids.h"
#include "game/services/equip/CarPartEquipService.h"
#include "game/services/save/ISaveService.h"

using namespace engine;
using namespace Talvoric::Service;
using namespace Talvoric::Service::Save;

namespace {

const std::string BothSlot = "__rim:both";
const std::string FrontSlot = "__rim:front";
const std::string RearSlot = "__rim:rear";
const std::string OldestSlot = "Rim";

std::string LastVariantIn(const CarStateSave& car, const std::string& slotId) {
    std::string variant;
    for (const SlotEquippedPart& part : car.parts) {
        // There is no break, so the last entry for the slot wins: variants "a" then "b" give "b".
        if (EqualsIgnoreCase(part.slotId, slotId)) variant = part.variantId;
    }
    return variant;
}

bool IsLegacySlot(const SlotEquippedPart& part) {
    return ContainsId({BothSlot, FrontSlot, RearSlot, OldestSlot}, part.slotId);
}

}  // namespace

bool RimOwnership::IsOwnedForCar(ISaveService* save, const std::string& carId, const std::string& rimId) {
    const CarStateSave* car = FindCar(save, carId);
    return car && !IsBlank(rimId) && Contains(car->ownedRimIds, rimId);
}

void RimOwnership::AddOwnedForCar(ISaveService* save, const std::string& carId, const std::string& rimId) {
    if (!save || IsBlank(carId) || IsBlank(rimId)) return;
    if (AddOnce(GetOrCreateCar(*save, carId).ownedRimIds, rimId)) save->MarkDirty();
}

void RimEquipKeys::Set(ISaveService* save, const std::string& carId, AxleMode mode, const std::string& rimItemId) {
    if (!save || IsBlank(carId)) return;
    ActiveRimSave& rims = GetOrCreateCar(*save, carId).rims;
    // A blank id is never owned, so it cannot clear an axle; the migration relies on this when
    // only one of its two axle values is filled.
    if (!RimOwnership::IsOwnedForCar(save, carId, rimItemId)) return;
    if (mode == AxleMode::Front || mode == AxleMode::All) rims.frontRimId = rimItemId;
    if (mode == AxleMode::Rear || mode == AxleMode::All) rims.rearRimId = rimItemId;
    save->MarkDirty();
}

std::string RimEquipKeys::Get(ISaveService* save, const std::string& carId, AxleMode mode) {
    const CarStateSave* car = FindCar(save, carId);
    if (!car) return {};
    switch (mode) {
        case AxleMode::Front: return car->rims.frontRimId;
        case AxleMode::Rear: return car->rims.rearRimId;
        case AxleMode::All: return GetAllId(car->rims);
    }
    return {};
}

std::string RimEquipKeys::GetAllId(const ActiveRimSave& rims) {
    // Front "r1" and rear "R1" count as one rim and give "r1"; "r1" with "r2", or two blanks, give
    // an empty id.
    const bool shared = !IsBlank(rims.frontRimId) && EqualsIgnoreCase(rims.frontRimId, rims.rearRimId);
    return shared ? rims.frontRimId : std::string();
}

void RimEquipKeys::MigrateFromLegacySlots(ISaveService* save, const std::string& carId) {
    // This pointer stays good across the calls to Set below, because the record already exists and
    // Set therefore adds none to the list.
    CarStateSave* car = FindCar(save, carId);
    // One filled axle is enough to leave the older slots unread.
    if (!car || !IsBlank(car->rims.frontRimId) || !IsBlank(car->rims.rearRimId)) return;

    const std::string both = LastVariantIn(*car, BothSlot);
    const std::string front = LastVariantIn(*car, FrontSlot);
    const std::string rear = LastVariantIn(*car, RearSlot);
    const std::string oldest = LastVariantIn(*car, OldestSlot);
    // The shared slot outranks the axle slots, and those outrank the oldest name.
    if (!IsBlank(both)) {
        Set(save, carId, AxleMode::All, both);
    } else if (!IsBlank(front) || !IsBlank(rear)) {
        Set(save, carId, AxleMode::Front, front);
        Set(save, carId, AxleMode::Rear, rear);
    } else if (!IsBlank(oldest)) {
        Set(save, carId, AxleMode::All, oldest);
    } else {
        return;
    }
    std::erase_if(car->parts, IsLegacySlot);
    save->MarkDirty();
}

void RimEquipSave::SetAll(ICarPartEquipService* equip, const std::string& carId, const std::string& rimId) {
    if (!equip) return;
    equip->Equip(carId, FrontSlot, rimId);
    equip->Equip(carId, RearSlot, rimId);
}
