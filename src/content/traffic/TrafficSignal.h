// The traffic light of one arm of a junction.
#pragma once

#include "game/traffic-system/Scripts/TrafficLights.h"

namespace content {

// `kerb` is where the stop line meets the right edge of the road, facing the way that traffic drives.
Dorvu::TrafficLights::TrafficLight BuildTrafficSignal(engine::Object& junction, const engine::Pose& kerb, int lanes,
                                                      float shoulder);

}  // namespace content
