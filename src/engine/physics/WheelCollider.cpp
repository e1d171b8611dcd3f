#include "engine/physics/WheelCollider.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

constexpr float RollingResistance = 0.015f;
constexpr float BearingTorque = 2;  // N m

}  // namespace

void WheelCollider::OnStart() {
    body = GetInParents<Rigidbody>();
    if (!body) return;
    wheelCount = static_cast<float>(body->GetAllInChildren<WheelCollider>().size());
    body->AddEffector(this);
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

    // The damper is taken at the end of the step, which is stable however hard it is.
    const BodyMotion motion = body->Motion();
    const ImpulseAxis normal(motion, hit->point, hit->normal);
    const float resistance = damper + spring * dt;
    const float damping = resistance / (1 + resistance * dt * normal.Mobility() * wheelCount);
    const float support = std::max(0.0f, spring * (halfTravel - drop) - damping * normal.Speed(motion));
    body->AddSupport(hit->normal * support, hit->point);

    const Vec3 forward = Cross(transform().Right(), hit->normal).Normalized();
    // At the height of the hub, so that a sliding body leans but does not trip.
    const Vec3 hub = hit->point + hit->normal * radius;
    const float braking = std::min(brakeTorque / radius + RollingResistance * support, grip * support);
    Resist(motion, hub, Cross(hit->normal, forward), grip * support, dt);
    Resist(motion, hub, forward, braking, dt);
    spin = braking < grip * support ? Dot(motion.velocity, forward) / radius : 0;
}

// All the wheels see the same motion, so each takes only its share of the sliding away.
void WheelCollider::Resist(const BodyMotion& motion, Vec3 point, Vec3 direction, float greatestForce, float dt) {
    const ImpulseAxis axis(motion, point, direction);
    if (axis.Mobility() <= 0) return;
    const float force = -axis.Speed(motion) / (axis.Mobility() * wheelCount * dt);
    body->AddSupport(direction * Clamp(force, -greatestForce, greatestForce), point);
}

}  // namespace engine
