// The chase camera of the classic game scenes. It can also sit on one of the vehicle's mounts.
#pragma once

#include "engine/core/Component.h"
#include "game/vehicle/VehicleFwd.h"

class CarCamera;
class DriftHelper;

// Whatever is called a smooth time or a smooth is a rate, in 1/s. Offsets are in metres, in the pivot's axes.
class AllCamera : public engine::Component {
public:
    static constexpr int ExecutionOrder = CameraOrder;

    float accSmoothTime = 0.2f, speedSmoothTime = 0.2f, driftSmoothTime = 5;
    engine::Vec3 transOffset;
    float targetRotateSmooth = 10;
    bool velosityBaseTarget = false;  // looks along the way travelled, not along the heading
    engine::Vec3 maxOffset, minOffset, maxOffsetSpeed;
    float SpeedShakeMultiplier = 0.5f, DriftShakeMultiplier = 0.5f;
    engine::Vec2 accFovMinMax{60, 70}, driftFovMinMax{60, 75}, speedFovMinMax{60, 80};
    float fovNaturel = 60;
    engine::Vec2 aimMinMax{1, 2};
    float aimNaturelPos = 1.2f;
    float suspensionTravelSmoothMultipler = 5, suspensionTravelMultipler = 1;
    float driftAngleToX = 0;
    float mouseSensitivity = 200;
    bool autoResetFreeCam = true;

    bool isActiveCollision = true;
    engine::LayerMask collisionLayerMask = engine::LayerBit(0);
    float cameraRadius = 0.3f, collisionSmoothSpeed = 10, minCameraDistance = 1;
    float collisionUpwardShift = 2, trailerUpwardOffset = 3;

    bool carCamera = false;
    int carCameraIndex = 0;
    engine::Ref<engine::Transform> carCameraPos;

    // Tries again shortly while there is no vehicle.
    void Init();
    void ReStartCamera() { cameraRestart = false; }
    bool IsUI() const;
    // The gain in forward speed over the last physics step, in -1..1.
    float GetAcc(engine::Vec3 position);
    void SuspansionTravel();
    float speedNormalize() const { return speedShare; }

    void OnPhysicsStep() override;
    void OnLateUpdate() override;

private:
    void Orbit();
    void FollowMotion();
    void SetFieldOfView();
    engine::Vec3 WantedOffset() const;
    engine::Vec3 AvoidWalls(engine::Vec3 offset, float aimHeight);
    void RiseOverTrailer(engine::Vec3 offset);
    void Place(engine::Vec3 offset, float aimHeight);
    engine::Vec3 Shake() const;

    engine::Ref<DriftHelper> driftHelper;
    engine::Ref<vehicle_physics::VehicleController> vc;
    engine::Ref<engine::Rigidbody> rb;
    std::vector<engine::Ref<vehicle_physics::Wheel>> wheels;
    engine::Ref<engine::Camera> cameraComponent;
    engine::Ref<engine::Transform> velesityTarget, activeTarget;
    engine::Ref<CarCamera> mounts;
    engine::Vec3 velocity, acceleration, lastVelocity, lastPosition, speedDirection;
    float accCurrent = 0, accSmooth = 0, suspensionTravel = 0, suspensionTravelSmooth = 0;
    float driftNormalize = 0, speedShare = 0;
    float offsetX = 0, offsetY = 0, mouseX = 0, mouseY = 0;
    engine::Vec2 firstPose;
    bool mouseStartIsUI = false;  // the drag began off the interface
    bool cameraRestart = false;   // there was a drag just now
    float currentHitDistance = 0, currentUpwardShift = 0, trailerOffsetSmooth = 0;
    bool isInTrailer = false, isInit = false;
};
