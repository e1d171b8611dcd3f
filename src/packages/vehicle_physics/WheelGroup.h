// The wheels of one axle and what they share.
#pragma once

#include "packages/vehicle_physics/Wheel.h"

namespace vehicle_physics {

struct WheelGroup {
    engine::Ref<Wheel> left, right;
    float brakeCoefficient = 0.5f;
    float handbrakeCoefficient = 0;
    // Of the steering angle; negative for an axle that steers from behind.
    float steerCoefficient = 0;
    // The anti-roll bar's rate, as a share of one spring's.
    float antiRoll = 0.6f;

    int WheelCount() const { return (left ? 1 : 0) + (right ? 1 : 0); }
};

}  // namespace vehicle_physics
