/*
 * Turns stick input into travel along chains of stages, and poses levers and rams. On a physics
 * step the root stage makes a delta from its stick and Cascade shares it out among the targets of
 * the chain. Each stage then adopts its own target, measures how far it moved and poses its
 * transform from the rest pose. Levers ease towards the stick instead, and MachineLookAt turns its
 * part towards a target on every frame.
 */
#include "game/vehicle/machine/MachineRot.h"

#include "engine/core/Time.h"

using namespace engine;

namespace {

// All in the stage's own unit.
constexpr float AtLimitWithin = 0.001f, Negligible = 0.0001f, Still = 0.00001f;
constexpr float FaintestStick = 0.01f;

}  // namespace

// The controller has already applied deadzone, inversion and speed multiplier, so the result may
// exceed 1. Without a controller it is 0.
float MachinePart::Stick() const {
    return machineController ? machineController->GetAxisInput(joystickSource, joystickAxis, invertInput) : 0;
}

void MachinePart::ShowValue() const {
    // Posed from rest each time rather than from the last pose, so rounding errors do not add up.
    MovePart(transform(), rest, motionType, AxisVector(axis, customAxis), _currentValue);
}

bool MachineRot::IsAtMaxLimit() const {
    return useLimits && _currentValue >= maxLimit - AtLimitWithin;
}

bool MachineRot::IsAtMinLimit() const {
    return useLimits && _currentValue <= minLimit + AtLimitWithin;
}

float MachineRot::NormalizedProgress() const {
    return useLimits ? InverseLerp(minLimit, maxLimit, _currentValue) : 0;
}

// Asks for targets, not current values, because Retract needs the state that this very step has
// already changed.
bool MachineRot::IsChildChainAtMinLimit() const {
    return _targetValue <= minLimit + AtLimitWithin && (!childStage || childStage->IsChildChainAtMinLimit());
}

bool MachineRot::IsChildChainAtMaxLimit() const {
    return _targetValue >= maxLimit - AtLimitWithin && (!childStage || childStage->IsChildChainAtMaxLimit());
}

void MachineRot::SetTargetValue(float value) {
    _targetValue = useLimits ? Clamp(value, minLimit, maxLimit) : value;
}

void MachineRot::TakeInitialValue() {
    // Zero is clamped as well: with limits of 0.5 to 2 the stage starts at 0.5.
    SetTargetValue(0);
    previousValue = _currentValue = _targetValue;
}

void MachineRot::ResetToInitial() {
    TakeInitialValue();
    transform().SetLocalPosition(rest.position);
    transform().SetLocalRotation(rest.rotation);
    if (childStage) childStage->ResetToInitial();
}

// Each stage reads its own mode in Cascade, so the root's choice is copied over whatever the
// children were given. The chain must end in a null child.
void MachineRot::SyncCascadeModeToChildren(CascadeMode mode) {
    cascadeMode = mode;
    if (childStage) childStage->SyncCascadeModeToChildren(mode);
}

void MachineRot::OnStart() {
    TakeInitialValue();
    if (isRootStage) SyncCascadeModeToChildren(cascadeMode);
}

// Looks up the chain too, so a child counts as active while the stick of its root is held.
bool MachineRot::HasActiveInput() const {
    return std::abs(_targetValue - _currentValue) > Negligible || std::abs(Stick()) > FaintestStick ||
           (parentStage && parentStage->HasActiveInput());
}

void MachineRot::OnPhysicsStep() {
    // _isMoving still tells of the previous step here, which keeps the body awake for one step
    // more.
    if (machineController && (_isMoving || HasActiveInput())) machineController->KeepPhysicsAwake();
    // Half stick at speed 1 and a step of 0.02 s makes a delta of 0.01.
    if (isRootStage && std::abs(Stick()) > Negligible) Cascade(Stick() * speed * Time::PhysicsStep);

    _currentValue = _targetValue;
    const float moved = std::abs(_currentValue - std::exchange(previousValue, _currentValue));
    _isMoving = moved > Still;
    // The share of full speed, capped at 1: 0.01 moved in 0.02 s at speed 1 is 0.5. A stage with
    // nearly no speed reports just 0 or 1, which avoids dividing by zero.
    _currentMovementRate = speed > Negligible ? Clamp01(moved / Time::PhysicsStep / speed) : _isMoving ? 1 : 0;
    ShowValue();
}

float MachineRot::Cascade(float delta) {
    if (std::abs(delta) < Still) return 0;
    const bool together = cascadeMode == CascadeMode::Simultaneous;
    // A stage without limits never fills up, so in the sequential modes it takes the whole delta
    // itself and its children get none.
    if (useLimits && !together) return delta > 0 ? Extend(delta) : Retract(delta);
    ApplyDeltaLocal(delta);
    // The child gets the full delta, not a share, and each stage stops at its own limits.
    if (together && childStage) childStage->Cascade(delta);
    return 0;
}

// With 0.05 of room and a delta of 0.1, this stage takes 0.05 and the child is offered the other
// 0.05.
float MachineRot::Extend(float delta) {
    const float room = maxLimit - _targetValue;
    const float taken = room > Negligible ? std::min(delta, room) : 0;
    _targetValue += taken;
    const float left = delta - taken;
    return childStage && left > Negligible ? childStage->Cascade(left) : left;
}

float MachineRot::Retract(float delta) {
    if (cascadeMode == CascadeMode::Sequential_SameOrder) {
        const float left = RetractThisStage(delta);
        return childStage && left < -Negligible ? childStage->Cascade(left) : left;
    }
    // The far end comes in first. If the child has 0.03 left and the delta is -0.05, it hands back
    // -0.02 for this stage to take.
    if (childStage && !childStage->IsChildChainAtMinLimit()) {
        delta = childStage->Cascade(delta);
        if (delta >= -Negligible) return 0;
    }
    return RetractThisStage(delta);
}

// Expects a delta of zero or less; the upper limit is not checked here.
float MachineRot::RetractThisStage(float negativeDelta) {
    const float room = _targetValue - minLimit;
    if (room <= Negligible) {
        _targetValue = minLimit;
        return negativeDelta;
    }
    const float given = std::min(-negativeDelta, room);
    _targetValue -= given;
    return negativeDelta + given;
}

void JoystickObj::OnPhysicsStep() {
    if (!machineController) return;
    const float stick = Stick();
    // Each side scales by its own limit and a centred stick means 0: at -0.5 the default lever
    // aims for -22.5.
    _targetValue = Clamp01(std::abs(stick)) * (stick > 0 ? maxLimit : minLimit);
    // By default each step of 0.02 s closes 0.3 of the gap. Smoothing near zero jumps straight to
    // the target.
    _currentValue = Lerp(_currentValue, _targetValue, smoothing > AtLimitWithin ? smoothing * Time::PhysicsStep : 1);
    ShowValue();
}

void MachineLookAt::OnUpdate() {
    // Indexed by LookAxis, so both must keep the same order.
    constexpr Vec3 Axes[] = {Vec3::Forward, Vec3::Back, Vec3::Right, Vec3::Left, Vec3::Up, Vec3::Down};
    constexpr float NearlyUpright = 0.99f;
    if (!target) return;
    const Vec3 way = target->Position() - transform().Position();
    if (way.LengthSquared() < Negligible) return;
    // Looking along the up vector leaves the roll undefined, so within about 8 degrees of vertical
    // another one is used.
    const Vec3 up = std::abs(way.Normalized().y) > NearlyUpright ? Vec3::Forward : Vec3::Up;
    transform().SetRotation(Quat::LookRotation(way, up) *
                            Quat::FromTo(Axes[static_cast<int>(lookAxis)], Vec3::Forward) *
                            Quat::Euler(rotationOffset));
}
