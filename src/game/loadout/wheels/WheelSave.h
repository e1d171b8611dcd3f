// Whole wheels in the save: the one that a car wears, in the part slot "Wheel", and those it owns.
#pragma once

#include "game/services/equip/GarageRecords.h"

struct WheelEquipSave {
    static inline const std::string SlotWheel = "Wheel";

    static void Set(ICarPartEquipService* equip, const std::string& carId, const std::string& wheelId);
    static std::string Get(const ICarPartEquipService* equip, const std::string& carId);
};

// Unlike rim ids, wheel ids ignore case.
struct WheelOwnership : GarageRecords {
    static bool IsOwnedForCar(ISaveService* save, const std::string& carId, const std::string& wheelId);
    static void AddOwnedForCar(ISaveService* save, const std::string& carId, const std::string& wheelId);
};
