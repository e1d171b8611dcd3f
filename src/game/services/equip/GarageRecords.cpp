/*
 * Looks up a car's record by id and, in GetOrCreateCar, appends a new one that starts with just
 * the id when the search finds nothing.
 */
#include "game/services/equip/GarageRecords.h"

#include "game/services/Ids.h"
#include "game/services/save/ISaveService.h"

using namespace engine;
using namespace Talvoric::Service;

Save::CarStateSave* GarageRecords::FindCar(ISaveService* save, const std::string& carId) {
    return save && !IsBlank(carId) ? FindById(save->Data().garage.cars, &CarStateSave::carId, carId) : nullptr;
}

Save::CarStateSave& GarageRecords::GetOrCreateCar(ISaveService& save, const std::string& carId) {
    if (CarStateSave* car = FindCar(&save, carId)) return *car;
    CarStateSave& car = save.Data().garage.cars.emplace_back(CarStateSave{.carId = carId});
    save.MarkDirty();
    return car;
}
