// Tells from the slip angle when its car is drifting, and then helps it along with forces of its own.
#pragma once

#include "engine/core/Component.h"
#include "game/vehicle/VehicleFwd.h"

// Speeds are in m/s, angles in degrees, yaw rates in rad/s, times in seconds and forces in newtons.
class DriftManager : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<vehicle_physics::VehicleController> controller;

    float minSpeed = 8;
    float enterAngleDeg = 12, exitAngleDeg = 7;
    float enterHoldTime = 0.08f, exitHoldTime = 0.12f;
    bool allowLowSpeedDrift = true;
    float lowSpeedMin = 2, lowSpeedMax = 10;
    float lowSpeedEnterAngle = 6, lowSpeedExitAngle = 3;
    float intentSteer = 0.35f, intentThrottle = 0.35f, intentHandbrake = 0.15f;
    bool usePlanarVelocity = true;

    bool enableAssist = true;
    float driftAssistStrength = 1;
    float targetDriftAngle = 35, steerAngleContribution = 12;
    float maxAssistForce = 900;
    float derivativeGain = 0.35f;
    float assistFullAtSpeed = 12, assistRampAngle = 25;
    float yawDamping = 1.6f;
    float yawRateSoftLimit = 1.4f, yawRateHardLimit = 2.3f;
    float lowSpeedForwardAssist = 1600, forwardAssistMaxAtSpeed = 6.5f;

    // The shaped throttle scales the forward assist only.
    bool mobileAssist = true;
    float driftMaxThrottle = 0.78f, transitionThrottle = 0.45f;
    float throttleRiseTime = 0.1f, throttleFallTime = 0.06f;
    float steerSmoothing = 14;  // 1/s
    float transitionWindow = 0.18f;
    bool throttleCutOnSpin = true;
    float spinYawHard = 2.4f, spinCutStrength = 0.6f;
    engine::Ref<engine::Transform> rearAxleCenterOverride;

    engine::Event<> OnDriftEnter, OnDriftExit;

    bool IsDrifting() const { return drifting; }
    float DriftAngleDeg() const { return driftAngle; }
    void SetDrift(bool state);

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    float MeasureAngle() const;
    bool ShapeInput();
    void UpdateState(float speed, bool intent);
    void PushRear(float speed);
    void DampYaw(float speed) const;
    void PushForward(float speed) const;
    engine::Vec3 RearAxleCentre() const;

    bool drifting = false;
    float driftAngle = 0, enterTimer = 0, exitTimer = 0, previousError = 0;
    float shapedThrottle = 0, shapedSteering = 0, transitionTimer = 0;
    engine::Ref<vehicle_physics::Wheel> rearLeft, rearRight;
};
