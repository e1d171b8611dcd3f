/*
 * Each physics step this turns the truck's acceleration and the load on its front wheels into a
 * wanted pitch, roll and height, and damped springs carry the cab there. OnStart records the rest
 * pose that each step builds on.
 */
#include "game/vehicle/effects/TruckHead.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle_physics/Wheel.h"

using namespace engine;

namespace {

float LoadOn(const Ref<vehicle_physics::Wheel>& wheel) {
    // A wheel that is missing or in the air carries nothing.
    return wheel && wheel->IsGrounded() ? wheel->spring.force : 0;
}

}  // namespace

void TruckHead::OnStart() {
    if (!cabinTransform) cabinTransform = transform();
    initialRotation = cabinTransform->LocalRotation();
    currentLocalPosition = initialPosition = cabinTransform->LocalPosition();
    currentRotationEuler = {};
}

void TruckHead::Spring(Vec3& value, Vec3& rate, Vec3 target) const {
    // The rate is updated first and the new rate then moves the value, which keeps a stiff spring
    // steadier than the reverse order.
    rate += ((target - value) * springStiffness - rate * springDamping) * Time::PhysicsStep;
    value += rate * Time::PhysicsStep;
}

void TruckHead::OnPhysicsStep() {
    if (!truckRigidbody) return;
    currentAcceleration = (truckRigidbody->Velocity() - lastVelocity) / Time::PhysicsStep;
    lastVelocity = truckRigidbody->Velocity();
    // In the truck's own axes z is along it and x across it, whatever its heading.
    const Vec3 felt = truckRigidbody->transform().ToLocalDirection(currentAcceleration);
    const float left = LoadOn(frontLeftWheel), right = LoadOn(frontRightWheel);

    const float pitch = pitchMultiplier * (invertPitch ? felt.z : -felt.z);
    // By default 1000 N more on the left wheel adds half a degree.
    const float roll = rollMultiplier * (invertRoll ? -felt.x : felt.x) + (left - right) * suspensionRollMultiplier;
    Spring(currentRotationEuler, currentRotationVelocity,
           {Clamp(pitch, -maxPitch, maxPitch), 0, Clamp(roll, -maxRoll, maxRoll)});
    // The mean load sets the drop: 3000 N gives 0.3 m, which is also the default limit.
    const float drop = Clamp(bounceMultiplier * (left + right) * 0.5f, 0.0f, maxBounce);
    Spring(currentLocalPosition, currentPositionVelocity, initialPosition + Vec3::Up * (yOffset - drop));

    cabinTransform->SetLocalRotation(initialRotation * Quat::Euler(currentRotationEuler));
    cabinTransform->SetLocalPosition(currentLocalPosition);
}
