// What a vehicle needs for traffic to notice it and for street lights to follow it.
#pragma once

#include "engine/core/Object.h"

namespace content {

// For the template of anything that the player can drive. The root must hold the body and the one collider tagged
// "Player", on layer 8. The rig sleeps until the vehicle becomes traffic's managing player.
void AddPlayerRig(engine::Object& vehicle);

}  // namespace content
