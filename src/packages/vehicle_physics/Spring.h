// A wheel's spring and damper.
#pragma once

#include "engine/math/Curve.h"

namespace vehicle_physics {

// The wheel hangs `length` below its object. A car rides as it was modelled with the spring 0.2 m long and maxForce at
// 2.5 times the wheel's standing load, which is about 6.1 times the car's mass.
struct Spring {
    float maxLength = 0.2f;  // m
    float maxForce = 8600;   // N, fully compressed
    // The share of maxForce over compression, both 0..1. Empty counts as a straight line.
    engine::Curve forceCurve{};
    // Against the damping that would just stop it from swinging, so it suits any mass and rate.
    float dampingRatio = 0.5f;

    float length = 0.12f;  // m, now
    float force = 0;       // N, now, with the damper's

    float Rate() const { return maxForce / Travel(); }
    float Travel() const { return maxLength > 0.01f ? maxLength : 0.01f; }
    // Beyond full compression the bump stop takes over.
    float ForceAt(float someLength) const;
};

}  // namespace vehicle_physics
