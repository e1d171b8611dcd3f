// A car's rims in the save: those it owns, and the one on each axle. Rims are owned per car, not per player.
#pragma once

#include "game/services/equip/GarageRecords.h"

enum class AxleMode { All, Front, Rear };
ENUM_NAMES(AxleMode, All, Front, Rear)

// Rim ids are compared exactly.
struct RimOwnership : GarageRecords {
    static bool IsOwnedForCar(ISaveService* save, const std::string& carId, const std::string& rimId);
    static void AddOwnedForCar(ISaveService* save, const std::string& carId, const std::string& rimId);
};

struct RimEquipKeys : GarageRecords {
    // Only a rim that the car owns is taken.
    static void Set(ISaveService* save, const std::string& carId, AxleMode mode, const std::string& rimItemId);
    // Empty when there is none; for All, also when the axles differ.
    static std::string Get(ISaveService* save, const std::string& carId, AxleMode mode);
    static std::string GetAllId(const Talvoric::Service::Save::ActiveRimSave& rims);
    // Older saves kept rims in part slots. A car that has no rim yet takes them from there.
    static void MigrateFromLegacySlots(ISaveService* save, const std::string& carId);
};

struct RimEquipSave {
    // Writes the older form.
    static void SetAll(ICarPartEquipService* equip, const std::string& carId, const std::string& rimId);
};
