// Turns the steering wheel in the cabin.
#pragma once

#include "engine/core/Component.h"
#include "game/vehicle/VehicleFwd.h"

class SteeringWheelModel : public engine::Component {
public:
    engine::Ref<vehicle_physics::VehicleController> vc;
    float maxSteeringAngle = 150;  // degrees for each degree of the road wheels
    engine::Vec3 rotationAxis{0, 0, 1};
    engine::Quat initialRotation;

    void OnCreate() override;
    void OnUpdate() override;
};
