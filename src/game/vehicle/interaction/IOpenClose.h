// A door, lid or drawer that eases between closed, in the even states, and open, in the odd ones.
#pragma once

#include "game/vehicle/interaction/BaseInteractable.h"
#include "game/vehicle/machine/PartMotion.h"

class IOpenClose : public BaseInteractable {
public:
    engine::Ref<engine::Transform> targetTransform;  // by default its own
    MotionType motionType = MotionType::Rotation;
    AxisDirection axis = AxisDirection::LocalY;
    engine::Vec3 customAxis{0, 1, 0};
    float closedValue = 0, openValue = 90;  // degrees or metres
    float speed = 5;                        // 1/s
    bool isOpen = false;

    void InitState() override;

    void OnCreate() override;
    void OnStart() override { InitState(); }
    void OnPhysicsStep() override;

protected:
    void DoInteraction(int nextState) override;

private:
    float Target() const { return isOpen ? openValue : closedValue; }
    void Show(float value);

    float _currentValue = 0;
    engine::Pose rest;
};
