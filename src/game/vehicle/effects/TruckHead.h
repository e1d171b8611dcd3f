// Lets a truck's cab pitch, roll and bounce on its chassis.
#pragma once

#include "engine/core/Component.h"
#include "game/vehicle/VehicleFwd.h"

class TruckHead : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> truckRigidbody;
    engine::Ref<engine::Transform> cabinTransform;
    engine::Ref<vehicle_physics::Wheel> frontLeftWheel, frontRightWheel;
    float pitchMultiplier = 0.5f, rollMultiplier = 0.5f;  // degrees for each m/s^2
    bool invertPitch = false, invertRoll = false;
    float maxPitch = 10, maxRoll = 10;
    float bounceMultiplier = 0.0001f;          // m for each N
    float suspensionRollMultiplier = 0.0005f;  // degrees for each N
    float maxBounce = 0.3f;
    float springStiffness = 150, springDamping = 10;
    float yOffset = 0;

    engine::Vec3 lastVelocity, currentAcceleration;
    engine::Quat initialRotation;
    engine::Vec3 initialPosition;
    engine::Vec3 currentRotationEuler, currentRotationVelocity, currentLocalPosition, currentPositionVelocity;

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void Spring(engine::Vec3& value, engine::Vec3& rate, engine::Vec3 target) const;
};
