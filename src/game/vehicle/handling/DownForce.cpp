/*
 * In each physics step DownForce pushes the body down at a front and a rear point, with the
 * figures CarProfileManager copies into it. DynamicCenterOfMass separately shifts the centre of
 * mass by the change in velocity since the step before.
 */
#include "game/vehicle/handling/DownForce.h"

#include <algorithm>

#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;
using namespace vehicle_physics;

namespace {

constexpr float AirborneForce = 50;  // N

}  // namespace

void DownForce::OnCreate() {
    const Object& car = object().Parent() ? *object().Parent() : object();
    if (!rigi) rigi = car.GetInChildren<Rigidbody>();
    if (!vc) vc = car.GetInChildren<VehicleController>();
    wcs = vc->wheels;
    init = true;
}

void DownForce::OnPhysicsStep() {
    if (!init) return;
    // A single wheel in the air drops both ends to the small airborne force.
    const bool grounded = std::all_of(wcs.begin(), wcs.end(), [](const auto& wheel) { return wheel->IsGrounded(); });
    const float speed = std::min(vc->Speed(), maxSpeedForDownForce);
    // With 10 N for each m/s, 1000 N constant and a cap of 40 m/s, a car at 50 m/s gets 1400 N
    // here.
    const float front = grounded ? frontDownForcePower * speed + frontDownForcePowerAlways : AirborneForce;
    const float back = grounded ? backDownForcePower * speed + backDownForcePowerAlways : AirborneForce;
    const Vec3 down = -transform().Up();
    rigi->AddForceAtPosition(down * front, frontForcePoint->Position());
    rigi->AddForceAtPosition(down * back, backForcePoint->Position());
}

void DynamicCenterOfMass::OnStart() {
    rigidbody = Get<Rigidbody>();
    rigidbody->SetCenterOfMass(centerOfMass->LocalPosition());
}

void DynamicCenterOfMass::OnPhysicsStep() {
    if (!dynamicCenterOfMass) return;
    // Must be measured before lastVelo is overwritten, or the difference would be zero.
    const Vec3 lost = transform().ToLocalDirection(lastVelo - rigidbody->Velocity()).Normalized();
    lastVelo = rigidbody->Velocity();
    rigidbody->SetCenterOfMass(centerOfMass->LocalPosition() + Vec3{lost.x * multiplierx, 0, lost.z * multiplierz});
}
