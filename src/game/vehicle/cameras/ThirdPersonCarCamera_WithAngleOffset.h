// A smoothed follow camera that leans with speed and slide, and whose offset and angle can be animated or shaken.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Curve.h"
#include "game/vehicle/VehicleFwd.h"

// Lengths are in metres, in the car's axes; angles in degrees; times in seconds.
class ThirdPersonCarCamera_WithAngleOffset : public engine::Component {
public:
    static constexpr int ExecutionOrder = CameraOrder;

    engine::Ref<engine::Transform> target;
    engine::Vec3 targetPivotOffset{0, 1.2f, 0}, baseOffset{0, 2, -6}, baseAngleOffset;
    float followSmoothTime = 0.15f, pivotSmoothTime = 0.2f;
    // Rates: higher is quicker.
    float rotationSmoothTime = 0.2f, lookDirSmoothTime = 0.25f, angleSmoothTime = 0.15f;
    engine::LayerMask obstructionMask = engine::AllLayers;
    float collisionRadius = 0.3f, minDistance = 0.5f;
    engine::Curve offsetAnimCurve = engine::Curve::EaseInOut({0, 0}, {1, 1});
    float defaultAnimDuration = 0.5f;
    float shakeMagnitude = 0.2f, shakeRoughness = 20;
    bool enableDynamicStyle = true;
    float speedForMaxEffect = 30;  // m/s
    float zoomOutAmount = 2, heightAddAtMaxSpeed = 0.4f, driftSideMultiplier = 1.2f, lookAheadDistance = 3;
    float maxSpeedPitch = 3, maxDriftRoll = 5;

    engine::Vec3 currentOffset, currentAngleOffset;

    // A duration or magnitude that is not positive, or no curve, means the default.
    void StartOffsetAnimation(engine::Vec3 targetOffset, float duration, std::optional<engine::Curve> curve = {});
    void StartAngleAnimation(engine::Vec3 targetAngleOffsetDegrees, float duration,
                             std::optional<engine::Curve> curve = {});
    void SetOffsetImmediate(engine::Vec3 offset);
    void SetAngleImmediate(engine::Vec3 angleOffsetDegrees);
    void Shake(float magnitude, float duration);

    void OnStart() override;
    void OnLateUpdate() override;

private:
    engine::Routine Animate(engine::Vec3* value, engine::Vec3 to, float duration, engine::Curve curve);
    engine::Routine ShakeFor(float magnitude, float duration);
    engine::Vec3 Unobstructed(engine::Vec3 wanted) const;
    void Turn(engine::Vec3 angles);

    engine::Ref<engine::Rigidbody> body;
    engine::Vec3 pivot, pivotVelocity, cameraVelocity, lookDirection;
    engine::RoutineHandle offsetAnimation, angleAnimation, shake;
};
