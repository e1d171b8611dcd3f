// Turns the steering input into the angle of the road wheels.
#pragma once

#include "engine/math/Curve.h"

namespace vehicle_physics {

class Steering {
public:
    // The speed, in m/s, at which speedCurve is read at 1: 400 km/h.
    static constexpr float CurveTopSpeed = 400 / engine::KmhPerMetrePerSecond;

    float maxAngle = 42;  // degrees
    // The share of maxAngle that full input gives, over speed / CurveTopSpeed. Empty counts as 1.
    engine::Curve speedCurve = DefaultSpeedCurve();
    // Raw input goes to the wheels at once; otherwise they take turnSeconds from straight to full input.
    bool useRawInput = false;
    float turnSeconds = 0.2f;
    // How far the wheels swing into a slide by themselves, as caster makes them: 1 points them along the road
    // travelled. Leave it at 0 where an assist counter-steers through the input.
    float selfAligning = 0;

    static engine::Curve DefaultSpeedCurve();

    // Degrees; positive is to the right.
    float Angle() const { return angle; }
    // What full input gives at that speed.
    float ReachAt(float speed) const;
    float AligningAngle(float driftAngle) const;
    void Update(float input, float speed, float driftAngle, float dt);

private:
    float smoothedInput = 0, angle = 0;
};

}  // namespace vehicle_physics
