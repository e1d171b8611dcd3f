// The brakes. A wheel gets maxTorque times its group's coefficient times the input.
#pragma once

namespace vehicle_physics {

struct Brakes {
    float maxTorque = 4000;  // N m
    // Keeps the foot brake from locking a wheel. The handbrake always can.
    bool antiLock = true;
    // Brings a vehicle with nothing pressed to rest, and holds it there until it is driven off.
    bool holdAtRest = true;
    // How hard a work vehicle's drive holds it back whenever it is not driving, in full foot brakes, so that it stops
    // where it is aimed instead of coasting; a road vehicle rolls on (0).
    float driveHold = 0;
};

}  // namespace vehicle_physics
