// Gives a car its default loadout. Everything is recorded as owned, but fitted only where nothing is fitted yet.
#pragma once

#include <string>
#include <string_view>

#include "game/services/ServicesFwd.h"

struct CarStarterKit {
    // The steps that need a missing equip service are left out.
    static void EnsureForCar(ISaveService* save, IItemService* items, ICarPartEquipService* partEquip,
                             ICarPerformanceEquipService* perfEquip, const std::string& carId,
                             const std::string& ownerId);
    // The same for the save's active car, with the registered services. A failure is a warning in the caller's name.
    static void TryEnsureForActiveCar(ISaveService& save, std::string_view caller);
};
