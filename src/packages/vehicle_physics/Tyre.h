// A tyre's friction. Both directions draw on one limit, so wheelspin and locking take sideways grip away.
#pragma once

#include "engine/math/Curve.h"

namespace vehicle_physics {

struct Friction {
    // Multiplies slip: a stiffer tyre reaches its peak sooner.
    float stiffness = 1;
    // The peak force over the load, at the wheel's even share of the vehicle's weight.
    float grip = 1;
    // Multiplies the load that the tyre is rated for. Grip fades as the load rises against that rating.
    float loadFactor = 1;

    // The peak force, in N.
    float Limit(float load, float ratedLoad) const;
};

struct Tyre {
    Friction longitudinal{.grip = 1.2f};
    Friction lateral{.grip = 1.1f};
    // The share of the peak force over slip, 0..1: the sliding speed against the rolling speed. It starts at (0, 0).
    engine::Curve slipCurve = DefaultSlipCurve();
    float rollingResistance = 0.012f;

    // Peaks at a slip of 0.13 and keeps most of its force beyond, which makes slides easy to hold.
    static engine::Curve DefaultSlipCurve();
    // An empty curve counts as the default one.
    const engine::Curve& SlipCurve() const;
    float ForceShare(float slip) const;
};

}  // namespace vehicle_physics
