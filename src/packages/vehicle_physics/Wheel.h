// One wheel of a vehicle. Its object is the top of the spring and may be moved at any time.
#pragma once

#include "engine/core/Component.h"
#include "packages/vehicle_physics/Spring.h"
#include "packages/vehicle_physics/Tyre.h"

namespace vehicle_physics {

class Wheel : public engine::Component {
public:
    float radius = 0.33f;  // m
    float width = 0.23f;   // m
    // Degrees; negative leans the top toward the vehicle, on either side.
    float camber = 0;
    Spring spring;
    Tyre tyre;
    // Direct children. Travel, steering and camber go to the local pose of both, the roll only to the first.
    engine::Ref<engine::Transform> spinningVisual, nonSpinningVisual;

    // What the last step left.
    struct State {
        bool grounded = false;
        engine::Vec3 contactPoint{}, contactNormal = engine::Vec3::Up;
        float steerAngle = 0;  // degrees
        float spin = 0;        // rad/s
        float slip = 0;        // as the slip curve reads it
        float slideSpeed = 0;  // m/s of the tread over the road
        // The solver starts from these: N on the road, N m at the brake.
        float driveForce = 0, sideForce = 0, brakeTorque = 0;
        float previousLength = 0.12f;
    } state;

    bool IsGrounded() const { return state.grounded; }
    // 0 while it grips, up to 1 in a full slide: for smoke, marks and squeal.
    float SkidIntensity() const;
    void PoseVisuals(float dt);

private:
    float rollAngle = 0;
    // Most frames find the wheel steered and cambered as before, to the bit.
    engine::Vec3 hubAngles;
    engine::Quat hub = engine::Quat::Euler(hubAngles);
};

}  // namespace vehicle_physics
