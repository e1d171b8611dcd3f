/*
 * Sets up a car by passing the load type to its components in a fixed order, and then holds it in
 * place if it is for show. Init can be called from outside before OnStart; a car still without it
 * by then sets itself up as STOCK from its own carData.
 */
#include "game/vehicle/loading/CarSpawnHelper.h"

#include "game/missions/hud/MiniMapObj.h"
#include "game/vehicle/handling/CarCollision.h"
#include "game/vehicle/handling/CarProfileManager.h"
#include "game/vehicle/handling/DriftHelper.h"
#include "game/vehicle/loading/CarDatas.h"
#include "game/vehicle/loading/CarPositionSave.h"
#include "game/vehicle/loading/MeshBatching.h"
#include "game/vehicle/look/CarCustomize.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;
using namespace vehicle_physics;

void CarSpawnHelper::Init(CarLoadType carLoadType, const AllCarData::CarData& entry) {
    isInit = true;
    // Stored first, so the components set up below can already read the entry.
    Get<CarDatas>()->data = entry;
    Get<CarCustomize>()->Init(carLoadType);
    Get<CarProfileManager>()->Init(carLoadType, entry.defaultCarUpgradeData);
    // Merging takes the materials as they are at this moment, so changes to the look have to come
    // before it.
    Get<CarOptimization>()->Init(carLoadType);
    Get<CarPositionSave>()->Init(carLoadType);
    Get<DriftHelper>()->Init(carLoadType);
    object().GetOrAdd<CarCollision>();
    if (!IsForShow(carLoadType)) return;

    VehicleController& vehicle = *Get<VehicleController>();
    // Height, pitch and roll stay free, so the car can settle on its suspension without rolling
    // away.
    vehicle.body->SetConstraints(Freeze::PositionX | Freeze::PositionZ | Freeze::RotationY);
    vehicle.input.engineStartStop = true;
    vehicle.gearbox.type = Gearbox::Type::Manual;
}

void CarSpawnHelper::OnStart() {
    if (isInit) return;
    Init(CarLoadType::STOCK, carData);
    Get<VehicleController>()->SetEnabled(false);
    if (const auto marker = Get<MiniMapObj>()) marker->SetEnabled(false);
}
