// Owns a classic game scene's cameras, hands them the player's vehicle and keeps one of them active.
#pragma once

#include "engine/core/Component.h"
#include "game/vehicle/MenuLinks.h"
#include "game/vehicle/VehicleFwd.h"

class AllCamera;

// Where cameras sit on a vehicle.
class CarCamera : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> cameraPoints;
    engine::Ref<engine::Transform> cameraOffset;  // what the chase cameras follow in place of the root
    // For a vehicle much larger than a car, the chase cameras stand this many times as far off and as high, and then
    // higher still by `framingRise` metres, to look down over it.
    float framing = 1, framingRise = 0;
};

// Copies another object's pose.
class CameraTargetObj : public engine::Component {
public:
    engine::Ref<engine::Transform> target;

    void OnUpdate() override {
        if (target) transform().SetPose(target->WorldPose());
    }
};

class CameraManager : public engine::Component {
public:
    using CameraChange = ::CameraChange;

    static inline engine::Ref<CameraManager> Instance;
    static inline CameraChange OnCameraChange;

    engine::Ref<engine::Transform> target;
    engine::Ref<vehicle_physics::VehicleController> vc;
    engine::Ref<engine::Rigidbody> rigi;
    std::vector<engine::Ref<AllCamera>> virtualCamera;
    int currentCameraIndex = 0;
    engine::Ref<CarCamera> carCameras;

    void SceneCarLoader_OnCarReady(engine::Object& car);
    void SetTargetCar(engine::Object& car);
    void Init();
    void SetCamera();
    // Goes on to the next one, and remembers it.
    void ChangeCamera();

    void OnCreate() override;
};
