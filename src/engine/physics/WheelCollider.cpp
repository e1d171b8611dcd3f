#include "engine/physics/WheelCollider.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// The wheels act one after another, so each takes only a part of the sliding away.
constexpr float Relaxation = 0.5f;
constexpr float RollingResistance = 0.015f;
constexpr float BearingTorque = 2;  // N m

void Resist(BodyMotion& motion, Vec3 point, Vec3 direction, float greatestImpulse) {
    const ImpulseAxis axis(motion, point, direction);
    if (axis.Mobility() <= 0) return;
    axis.Apply(motion, Clamp(-axis.Speed(motion) * Relaxation / axis.Mobility(), -greatestImpulse, greatestImpulse));
}

}  // namespace

void WheelCollider::OnStart() {
    body = GetInParents<Rigidbody>();
    if (body) body->AddEffector(this);
}

Pose WheelCollider::WorldPose() const {
    return {transform().Position() - transform().Up() * drop, transform().Rotation() * Quat::Euler(rollAngle, 0, 0)};
}

void WheelCollider::Act(float dt) {
    if (!IsActiveAndEnabled() || body->IsSleeping()) return;
    const Vec3 up = transform().Up();
    const float halfTravel = suspensionDistance / 2;
    const LayerMask layers = (Physics::LayersMet(object().Layer()) | body->IncludeLayers()) & ~excludeLayers;
    const auto hit = Physics::Raycast({transform().Position() + up * halfTravel, -up}, suspensionDistance + radius,
                                      {layers, Triggers::Ignore, body.Get()});
    rollAngle = Repeat(rollAngle + spin * RadToDeg * dt, 360);
    grounded = hit.has_value();
    if (!hit) {
        drop = halfTravel;
        spin = MoveTowards(spin, 0, (brakeTorque + BearingTorque) * dt / (mass * Square(radius) / 2));
        return;
    }
    drop = hit->distance - radius - halfTravel;

    // Spring and damper are taken at the end of the step, which is stable however stiff they are.
    BodyMotion motion = body->Motion();
    const ImpulseAxis normal(motion, hit->point, hit->normal);
    const float springForce = spring * (halfTravel - drop);
    const float softness = (damper + spring * dt) * dt;
    const float support =
        std::max(0.0f, (springForce * dt - softness * normal.Speed(motion)) / (1 + softness * normal.Mobility()));
    normal.Apply(motion, support);

    const Vec3 forward = Cross(transform().Right(), hit->normal).Normalized();
    // At the height of the hub, so that a sliding body leans but does not trip.
    const Vec3 hub = hit->point + hit->normal * radius;
    const float braking = std::min(brakeTorque / radius * dt + RollingResistance * support, grip * support);
    Resist(motion, hub, Cross(hit->normal, forward), grip * support);
    Resist(motion, hub, forward, braking);
    spin = braking < grip * support ? Dot(motion.velocity, forward) / radius : 0;
    body->SetMotion(motion);
}

}  // namespace engine
