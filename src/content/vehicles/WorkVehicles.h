// The forklift, the two trailers that it loads, and the hangar's door. Each builds into a root that its scene places.
#pragma once

#include "content/vehicles/TrailerModel.h"
#include "game/vehicle/VehicleFwd.h"

class BaseInteractable;
class HangarDoor;

namespace content {

enum class Crew { Player, Nobody };

// Joystick 1 lifts and joystick 2 tilts. Without a crew it stands switched off until the player gets in.
vehicle_physics::VehicleController& BuildForklift(engine::Object& root, Crew crew);

struct Trailer {
    TrailerModel model;
    engine::Ref<vehicle_physics::VehicleController> vehicle;  // none for the box trailer
    // The main door and the two inner ones, or the left and the right curtain.
    std::vector<engine::Ref<BaseInteractable>> openings;
};
// Stands fixed on its legs. Its doors are shut in state 0 and open in 1; the inner ones need the main one open.
Trailer BuildBoxTrailer(engine::Object& root);
// Can be towed. Its curtains are shut in state 0 and open in state 1.
Trailer BuildCurtainTrailer(engine::Object& root);

// For the hangar's place "Door". It starts shut, and rolls up into a drum on the yard's side.
HangarDoor& BuildHangarDoor(engine::Object& root);

}  // namespace content
