#include "packages/vehicle_physics/SkidEffects.h"

#include "engine/core/Time.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;

namespace vehicle_physics {
namespace {

constexpr float FaintestSkid = 0.08f;
constexpr Color Rubber{0.04f, 0.04f, 0.05f, 1};
constexpr float DarkestMark = 0.6f;
// Smoke leaves the tyre with this share of the vehicle's velocity, and rises at this speed in m/s.
constexpr float SmokeCarry = 0.3f, SmokeRise = 0.7f;

}  // namespace

SkidEffects& SkidEffects::AddTo(VehicleController& vehicle) {
    Object& holder = vehicle.object().AddChild("SkidEffects");
    auto& smoke = holder.AddChild("Smoke").Add<ParticleSystem>();
    smoke.emissionRate = 0;
    smoke.maxParticles = 160;
    smoke.lifetime = 1.3f;
    smoke.startSize = 0.55f;
    smoke.endSize = 3;
    smoke.startColor = {0.93f, 0.93f, 0.95f, 0.42f};
    smoke.endColor = {0.9f, 0.9f, 0.93f, 0};
    smoke.acceleration = {0, 0.9f, 0};
    smoke.drag = 2;

    auto& effects = holder.Add<SkidEffects>();
    effects.vehicle = vehicle;
    effects.smoke = smoke;
    effects.marks = holder.AddChild("Marks").Add<TrailRenderer>();
    return effects;
}

void SkidEffects::OnUpdate() {
    tracks.resize(vehicle->wheels.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Wheel& wheel = *vehicle->wheels[i];
        Track& track = tracks[i];
        const float intensity = wheel.SkidIntensity();
        if (intensity < FaintestSkid) {
            track = {};
            continue;
        }
        // Under the wheel as it is drawn, which is a little behind the simulation.
        const Vec3 normal = wheel.state.contactNormal;
        const Vec3 ground =
            wheel.state.contactPoint + ProjectOnPlane(wheel.transform().Position() - wheel.state.contactPoint, normal);
        marks->Extend(track.strip, {ground, normal, wheel.width, Rubber.WithAlpha(DarkestMark * intensity)});

        const Vec3 velocity = vehicle->body->Velocity() * SmokeCarry + normal * SmokeRise;
        for (track.puffsOwed += puffsPerSecond * intensity * Time::Delta(); track.puffsOwed >= 1; --track.puffsOwed) {
            smoke->EmitAt(ground + normal * (wheel.radius * 0.8f), velocity, Color::White.WithAlpha(intensity));
        }
    }
}

}  // namespace vehicle_physics
