// The autopilot's way through the events.
#pragma once

#include "support/Route.h"

namespace test {

// The course of the race or drift event in progress, if there is one.
Route RouteOfEvent(const engine::Pose& vehicle);

}  // namespace test
