#include "packages/vehicle_physics/SkidEffects.h"

#include "engine/core/Time.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;

namespace vehicle_physics {
namespace {

constexpr float FaintestSkid = 0.08f;
constexpr Color Rubber{0.015f, 0.015f, 0.02f, 1};
constexpr float DarkestMark = 0.6f;
// Smoke leaves the tyre with this share of the vehicle's velocity, and rises at this speed in m/s.
constexpr float SmokeCarry = 0.3f, SmokeRise = 1.5f;
// Puffs drift apart at up to this speed, which makes the cloud billow.
constexpr float SmokeScatter = 1.1f;

}  // namespace

SkidEffects& SkidEffects::AddTo(VehicleController& vehicle) {
    Object& holder = vehicle.object().AddChild("SkidEffects");
    auto& smoke = holder.AddChild("Smoke").Add<ParticleSystem>();
    smoke.emissionRate = 0;
    smoke.maxParticles = 160;
    smoke.lifetime = 1.2f;
    smoke.startSize = 0.7f;
    smoke.endSize = 2.6f;
    smoke.startColor = {0.93f, 0.93f, 0.95f, 0.5f};
    smoke.endColor = {0.9f, 0.9f, 0.93f, 0};
    smoke.acceleration = {0, 0.9f, 0};
    smoke.drag = 2;
    smoke.variation = 0.45f;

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
            const Vec3 scatter{random.Range(-1.0f, 1.0f), random.Range(-0.3f, 1.0f), random.Range(-1.0f, 1.0f)};
            smoke->EmitAt(ground + normal * wheel.radius, velocity + scatter * SmokeScatter,
                          Color::White.WithAlpha(intensity * random.Range(0.5f, 1.0f)));
        }
    }
}

}  // namespace vehicle_physics
