// The maps' routes, for the autopilot.
#pragma once

#include "support/Route.h"

namespace test {

// A loop of the map that is open: the first that passes the vehicle, or else the nearest. Empty without a map.
Route RouteOnMap(const engine::Pose& vehicle);

}  // namespace test
