// Limits wheelspin while the vehicle runs straight, so that an all-or-nothing throttle still launches it well. Any
// steering or sliding switches it off: that wheelspin is wanted.
#pragma once

#include "engine/math/Scalar.h"

namespace vehicle_physics {

struct TractionControl {
    bool enabled = true;
    float allowedSlip = 0.2f;
    // It lets the engine reach this share of its limiter in any case, which leaves a chirp of the tyres at the start.
    float freeRevs = 0.42f;
    float greatestSteering = 0.1f;  // of the input
    float greatestDriftAngle = 5;   // degrees

    // The rpm to hold the engine to, when the road alone would turn it at roadRpm.
    float RevLimit(float roadRpm, float limiterRpm, float steering, float driftAngle) const {
        if (!enabled || std::abs(steering) > greatestSteering || std::abs(driftAngle) > greatestDriftAngle)
            return limiterRpm;
        return engine::Clamp(roadRpm * (1 + allowedSlip), freeRevs * limiterRpm, limiterRpm);
    }
};

}  // namespace vehicle_physics
