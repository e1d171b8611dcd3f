// Holds the vehicle on its object at an event's start.
#pragma once

#include "engine/core/Component.h"
#include "game/vehicle/VehicleFwd.h"

class CarProfileManager;

class TaskCarHelper : public engine::Component {
public:
    // After the driving aids, which write the handbrake too.
    static constexpr int ExecutionOrder = 100;

    // Those left unset are taken from its object.
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<CarProfileManager> cpm;
    engine::Ref<vehicle_physics::VehicleController> vc;
    bool taskStatus = false;  // it is being held

    // Moves the vehicle there, stops it and holds it until SetCarStart.
    void SetCarTask(const engine::Pose& pos);
    void SetCarStart();
    void OnFinish() const {}

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void Hold() const;
    void RestoreDrag() const;
};
