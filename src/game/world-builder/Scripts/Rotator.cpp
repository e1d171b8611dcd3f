/*
 * Turns an object by a fixed angle per due step, about an axis that OnCreate resolves once, so a
 * later change of rotationAxis does nothing by itself while rotationSpeed takes effect at the next
 * step.
 */
#include "game/world-builder/Scripts/Rotator.h"

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "game/world-builder/Scripts/Throttle.h"

using namespace engine;

namespace Dorvu {

Vec3 Rotator::AxisVector(Utils::MotraAxis axis) {
    switch (axis) {
        case Utils::MotraAxis::X: return Vec3::Right;
        case Utils::MotraAxis::Y: return Vec3::Up;
        case Utils::MotraAxis::Z: return Vec3::Forward;
        default: return Vec3::Zero;
    }
}

void Rotator::Step(Transform& part, Vec3 axis, float turnsPerSecond) {
    // One turn a second gives 1 * 360 * 0.03 = 10.8 degrees a step.
    part.Rotate(axis * (turnsPerSecond * 360 * UPDATE_SPEED));
}

void Rotator::OnCreate() {
    meshRenderer = Get<Renderer>();
    isInterface = static_cast<bool>(Get<ui::RectTransform>());
    axis = AxisVector(rotationAxis);
}

void Rotator::OnUpdate() {
    if (!IsDue(updateTime, UPDATE_SPEED)) return;
    if (isInterface || (meshRenderer && meshRenderer->IsVisible())) Step(transform(), axis, rotationSpeed);
}

}  // namespace Dorvu
