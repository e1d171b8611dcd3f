// The classic generation's cars and its truck, with everything on them that the game expects.
#pragma once

#include "game/vehicle/VehicleFwd.h"

namespace engine {
class Object;
}

namespace content {

// The templates "cars/classic/<id>". One that is placed in a scene, not loaded, parks itself in its catalogue look.
void RegisterClassicCars();

// Parks itself until the player gets in. Its TrailerHitch is on the root.
vehicle_physics::VehicleController& BuildTruck(engine::Object& root);

}  // namespace content
