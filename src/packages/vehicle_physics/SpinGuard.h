// Catches the tail in a deep slide, so that all-or-nothing controls can hold a drift without spinning.
#pragma once

namespace vehicle_physics {

struct SpinGuard {
    // It fades in between these drift angles, in degrees.
    float startAngle = 25;
    float fullAngle = 60;
    // How quickly it takes away the turning that deepens the slide, in 1/s; 0 switches it off.
    float strength = 9;

    // The yaw acceleration, in rad/s^2, for a drift angle in degrees that is changing by `rate` rad/s.
    float Correction(float driftAngle, float rate) const;
};

}  // namespace vehicle_physics
