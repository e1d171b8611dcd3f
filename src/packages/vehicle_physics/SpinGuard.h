// Catches the tail in a deep slide, so that all-or-nothing controls can hold a drift without spinning.
#pragma once

namespace vehicle_physics {

struct SpinGuard {
    // It fades in between these drift angles, in degrees. They shrink at high speed, where a slide would last for ever,
    // and when the driver lifts off.
    float startAngle = 20;
    float fullAngle = 56;
    // How quickly it takes away the turning that deepens the slide, in 1/s; 0 switches it off.
    float strength = 9;

    // The yaw acceleration, in rad/s^2, for a drift angle in degrees that is changing by `rate` rad/s. The
    // effort, 0..1, is how much throttle or handbrake asks for the slide.
    float Correction(float driftAngle, float rate, float speed, float effort) const;
};

}  // namespace vehicle_physics
