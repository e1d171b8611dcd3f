// The classic car's driving assist: it shifts, smooths the steering, counter-steers and loosens the rear for a slide.
#pragma once

#include "engine/core/Component.h"
#include "game/classic/core/settings/SettingManager.h"
#include "game/vehicle/VehicleFwd.h"
#include "game/vehicle/loading/CarLoadType.h"

class CarProfileManager;
class TaskCarHelper;

// Carries one wheel's meshes, and may show the player's steering in place of the wheel's own.
class WheelDriftHelper : public engine::Component {
public:
    bool active = true;
    engine::Ref<engine::Transform> rotationWheel, nonRotationWheel;  // the wheel's visuals
    engine::Ref<engine::Transform> targetWheel, nonRotationNew;      // what carries the meshes now
    engine::Ref<vehicle_physics::VehicleController> vc;
    float wheelAnleMax = 120;  // degrees a second
    bool isInitialized = false, isFront = false;
    float lastAngle = 0;
    bool driftMode = false;  // the opposite of the profile's

    void Init(bool profileDriftMode, engine::Transform& car, vehicle_physics::VehicleController& vehicle,
              engine::Transform& spinning, engine::Transform& nonSpinning, engine::Transform& target,
              engine::Transform& newNonRotation);

    void OnLateUpdate() override;
};

class DriftHelper : public engine::Component {
public:
    float driftAngle = 0;  // degrees from the heading to the direction of travel, -90..90
    std::vector<engine::Ref<WheelDriftHelper>> wheelDriftHelpers;
    engine::Ref<CarProfileManager> cpm;
    engine::Ref<TaskCarHelper> tch, taskCarHelper;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Transform> carTransform;
    engine::Ref<vehicle_physics::VehicleController> vc;
    std::vector<engine::Ref<vehicle_physics::Wheel>> wcs;
    bool init = false;
    CarLoadType carLoadType = CarLoadType::GARAGE;  // the scene's
    float limetterTimer = 0;                        // s above the upshift speed
    bool handBrake = false;                         // the rear is loose
    float handBrakeTimmer = 0;                      // s straight since then
    float angle = 0;                                // the smoothed steering
    float controlSensivitiy = 1;
    bool overideTransmission = true;

    // Goes by the scene's load type, not by this one.
    void Init(CarLoadType loadType);
    float GetDriftAngle() const;
    void HandBrakeSupport(float handBrakeInput);
    void OnChangeControlSetting(const SettingManager::SharedData& data);
    void DeleteColliderInvoke();

    void OnLateUpdate() override;

private:
    void TakeOverMeshes(vehicle_physics::Wheel& wheel, bool isFront);
    bool IsHeldAtStart() const;
    void ShiftGears();
    void ShiftForward();
    void LeaveNeutral();
    void SplitDrive() const;
    void Steer();
};
