// A machine's moving parts: stages worked by a joystick, levers that mirror one, and rams that keep their aim.
#pragma once

#include "game/vehicle/machine/MachineController.h"
#include "game/vehicle/machine/PartMotion.h"

// In what order a chain of stages retracts. Both sequential modes extend from the root on.
enum class CascadeMode { Sequential_ReverseRetract, Sequential_SameOrder, Simultaneous };
enum class LookAxis { Forward_PlusZ, Back_MinusZ, Right_PlusX, Left_MinusX, Up_PlusY, Down_MinusY };

// What stages and levers share: one joystick axis, and one way to move.
class MachinePart : public engine::Component {
public:
    engine::Ref<MachineController> machineController;
    JoystickSource joystickSource = JoystickSource::Joystick1;
    JoystickAxis joystickAxis = JoystickAxis::Vertical;
    bool invertInput = false;
    MotionType motionType = MotionType::Translation;
    AxisDirection axis = AxisDirection::LocalY;
    engine::Vec3 customAxis{0, 1, 0};

    // Degrees or metres.
    float CurrentValue() const { return _currentValue; }
    float TargetValue() const { return _targetValue; }

    void OnCreate() override { rest = LocalPoseOf(transform()); }

protected:
    float Stick() const;
    void ShowValue() const;

    engine::Pose rest;
    float _currentValue = 0, _targetValue = 0;
};

class MachineRot : public MachinePart {
public:
    float speed = 1;  // a second, at full stick
    bool useLimits = true;
    float minLimit = 0, maxLimit = 2.5f;
    bool isRootStage = true;  // reads the stick
    engine::Ref<MachineRot> parentStage, childStage;
    CascadeMode cascadeMode = CascadeMode::Sequential_ReverseRetract;

    bool IsMoving() const { return _isMoving; }
    float CurrentMovementRate() const { return _currentMovementRate; }
    bool IsAtMaxLimit() const;
    bool IsAtMinLimit() const;
    float NormalizedProgress() const;

    void SetTargetValue(float value);
    void ApplyDeltaLocal(float delta) { SetTargetValue(_targetValue + delta); }
    // Gives the part of the delta that it could not take.
    float RetractThisStage(float negativeDelta);

    // These are about this stage and all below it.
    bool IsChildChainAtMinLimit() const;
    bool IsChildChainAtMaxLimit() const;
    void ResetToInitial();
    void SyncCascadeModeToChildren(CascadeMode mode);

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void TakeInitialValue();
    bool HasActiveInput() const;
    // Each gives what no stage took.
    float Cascade(float delta);
    float Extend(float delta);
    float Retract(float delta);

    float previousValue = 0, _currentMovementRate = 0;
    bool _isMoving = false;
};

class JoystickObj : public MachinePart {
public:
    float minLimit = -45, maxLimit = 45;
    float smoothing = 15;  // 1/s

    void OnPhysicsStep() override;
};

class MachineLookAt : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    LookAxis lookAxis = LookAxis::Forward_PlusZ;
    engine::Vec3 rotationOffset;  // degrees

    void OnUpdate() override;
};
