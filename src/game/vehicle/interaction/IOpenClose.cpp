/*
 * Eases a part towards the pose for isOpen, which odd states set and even ones clear. Each pose is
 * worked out from rest, so moves do not add up.
 */
#include "game/vehicle/interaction/IOpenClose.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr float ArrivedWithin = 0.001f;

}  // namespace

void IOpenClose::OnCreate() {
    if (!targetTransform) targetTransform = transform();
    // Must be read before InitState moves the part.
    rest = LocalPoseOf(*targetTransform);
    // Replaces any startState that was set.
    startState = isOpen ? 1 : 0;
    BaseInteractable::OnCreate();
}

void IOpenClose::InitState() {
    BaseInteractable::InitState();
    Show(Target());
}

void IOpenClose::DoInteraction(int nextState) {
    isOpen = nextState % 2 != 0;
    Log::Info("Girdi");
}

void IOpenClose::OnPhysicsStep() {
    if (std::abs(_currentValue - Target()) <= ArrivedWithin) return;
    Show(Lerp(_currentValue, Target(), speed * Time::PhysicsStep));
}

void IOpenClose::Show(float value) {
    _currentValue = value;
    MovePart(*targetTransform, rest, motionType, AxisVector(axis, customAxis), value);
}
