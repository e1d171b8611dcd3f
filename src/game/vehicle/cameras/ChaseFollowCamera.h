// The newer generation's follow camera: dragged round the car, zoomed by a pinch, swinging aside in a slide.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "game/vehicle/VehicleFwd.h"

namespace engine {
struct Touch;
}

// Angles are in degrees, lengths in metres, and smooths and speeds are rates in 1/s. It runs in real time.
class ChaseFollowCamera : public engine::Component {
public:
    static constexpr int ExecutionOrder = CameraOrder;

    engine::Ref<engine::Transform> target;
    engine::Vec3 followOffset{0, 1.2f, -4.5f}, lookOffset{0, 0.9f, 0};
    float yaw = 0, pitch = 6;
    float minPitch = -10, maxPitch = 35;
    float defaultYaw = 0, defaultPitch = 6;
    float followSmoothXZ = 12, followSmoothY = 7, rotationSmooth = 14;

    float sensitivity = 0.2f;  // degrees a pixel
    float microBoost = 1.65f;  // for small drags
    float maxDegreesPerSecond = 360;
    float returnDelay = 0.35f;  // s
    float returnSpeed = 10;
    bool enableZoom = true;
    float zoomSpeed = 0.35f, pinchZoomSpeed = 0.015f;
    float minDistance = 2.2f, maxDistance = 8;
    bool blockWhenPointerOverUI = true, inputLocked = false;
    bool allowYaw = true, allowPitch = true;
    float yawMultiplier = 1, pitchMultiplier = 1;
    bool clampYaw = false;
    float minYaw = -90, maxYaw = 90;
    bool yawOnlyRight = false, yawOnlyLeft = false;

    bool enableSlipReaction = true;
    float slipToYawGain = 0.55f, maxSlipYaw = 28, maxSlipAngle = 25;
    float slipCatchSpeed = 10, alignReturnSpeed = 3;
    float minSpeedForSlip = 0.5f;  // m/s

    static float SignedYawDeg(engine::Vec3 from, engine::Vec3 to);

    void SetTarget(const engine::Ref<engine::Transform>& newTarget, bool snap);
    void SnapToDefaultAngles();
    void SetDefaultAngles(float yawDeg, float pitchDeg, bool alsoSnapNow);
    void SetInputLocked(bool locked);
    void ResetInputState();

    void OnCreate() override { SetTarget(target, false); }
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void Drag(const engine::Touch& pointer, float dt);
    void Zoom(float dt);
    void ReturnToDefault(float dt);
    void SwingWithSlip(float dt);
    void Follow(float dt);

    engine::Ref<engine::Rigidbody> body;
    engine::Vec3 flatVelocity;
    float verticalVelocity = 0;
    std::optional<engine::Vec2> lastPointer;
    std::optional<float> lastPinch;
    float _sinceRelease = 0, _reactionYawAdd = 0;
};

// Tells from the slip angle whether the car that it is on is drifting.
class DriftCameraDriver : public engine::Component {
public:
    engine::Ref<ChaseFollowCamera> cam;
    engine::Ref<engine::Rigidbody> body;  // by default the one above it
    float minSpeedKmh = 18;
    float enterSlipAngle = 18, exitSlipAngle = 10;  // degrees
    float enterHold = 0.12f, exitHold = 0.18f;      // s

    bool _drifting = false;
    float _lastSideSign = 1;

    void Set(bool state, float /*sideSign*/) { _drifting = state; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    float enterTimer = 0, exitTimer = 0;
};
