// The eight figures by which the garage describes a car, or what an upgrade adds to them.
#pragma once

#include "engine/storage/Record.h"

namespace Talvoric::Service::Signal {

struct CarStats {
    float mass = 0;
    float hp = 0;
    float maxSpeed = 0;
    float dynamics = 0;
    float maneuver = 0;
    float braking = 0;
    float shift = 0;
    float accel = 0;

    friend CarStats operator+(const CarStats& a, const CarStats& b) {
        return {a.mass + b.mass,         a.hp + b.hp,           a.maxSpeed + b.maxSpeed, a.dynamics + b.dynamics,
                a.maneuver + b.maneuver, a.braking + b.braking, a.shift + b.shift,       a.accel + b.accel};
    }

    bool operator==(const CarStats&) const = default;
    void Fields(engine::Archive& a) {
        a("mass", mass)("hp", hp)("maxSpeed", maxSpeed)("dynamics", dynamics)("maneuver", maneuver);
        a("braking", braking)("shift", shift)("accel", accel);
    }
};

}  // namespace Talvoric::Service::Signal
