// Finds a car's record in the garage branch of the save. Car ids ignore case.
#pragma once

#include "game/services/ServicesFwd.h"
#include "game/services/save/SaveData.h"

struct GarageRecords {
    using CarStateSave = Talvoric::Service::Save::CarStateSave;

    // Null without a save, for a blank id, or when the car has no record.
    static CarStateSave* FindCar(ISaveService* save, const std::string& carId);
    // A new record is written to the file at once.
    static CarStateSave& GetOrCreateCar(ISaveService& save, const std::string& carId);
};
