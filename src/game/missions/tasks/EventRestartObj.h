// Puts its object back as it was at the beginning whenever any task of the scene gets ready.
#pragma once

#include "engine/core/Component.h"
#include "game/vehicle/VehicleFwd.h"

namespace vehicle_physics {
class TrailerHitch;
}
class BaseInteractable;

class EventRestartObj : public engine::Component {
public:
    // After the doors have taken their first state.
    static constexpr int ExecutionOrder = 10;

    // Those left unset are taken from its object.
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<vehicle_physics::TrailerHitch> hitchWrapper;
    std::vector<engine::Ref<BaseInteractable>> baseInteractables;

    void OnCreate() override;

private:
    void Restore();
    void MoveBack() const;
    engine::Routine PulseAttachInput();

    engine::Vec3 initialPosition;
    engine::Quat initialRotation;
    bool initialActiveState = true, initialHitchAttached = false;
    std::vector<int> initialInteractableStates;
};
