// Presses a car onto the road, the harder the faster it goes.
#pragma once

#include "engine/core/Component.h"
#include "game/vehicle/VehicleFwd.h"

class DownForce : public engine::Component {
public:
    // N for each m/s, and N at any speed.
    float frontDownForcePower = 1000, frontDownForcePowerAlways = 1000;
    float backDownForcePower = 1000, backDownForcePowerAlways = 1000;
    float maxSpeedForDownForce = 200;  // m/s
    engine::Ref<engine::Transform> frontForcePoint, backForcePoint;
    engine::Ref<engine::Rigidbody> rigi;
    engine::Ref<vehicle_physics::VehicleController> vc;
    bool init = false;
    std::vector<engine::Ref<vehicle_physics::Wheel>> wcs;

    void OnCreate() override;
    void OnPhysicsStep() override;
};

// Moves the centre of mass against the car's acceleration, by the whole multiplier however slight that is.
class DynamicCenterOfMass : public engine::Component {
public:
    engine::Ref<engine::Transform> centerOfMass;
    float multiplierx = 0.1f, multiplierz = 0.2f;  // m
    bool dynamicCenterOfMass = false;
    engine::Vec3 lastVelo;

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    engine::Ref<engine::Rigidbody> rigidbody;
};
