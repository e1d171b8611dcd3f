// The player's side of a classic game scene: the car loader, the cameras, the walker and the switch between them.
#pragma once

#include "engine/core/Object.h"
#include "engine/storage/Scenes.h"
#include "game/vehicle/VehicleFwd.h"

namespace content {

// Gives the cameras, for AddClassicManagers. The scene's manager asks the loader for a car.
std::vector<engine::Ref<engine::Camera>> AddPlayerSide(engine::Scene& scene, const engine::Pose& spawn);

}  // namespace content
