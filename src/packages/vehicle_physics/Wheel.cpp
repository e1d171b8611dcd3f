/*
 * Turns what the last physics step left in the wheel's state into what the player sees and hears:
 * a skid strength, and a pose for the two visuals. The roll angle and the cached hub rotation
 * carry over from one pose to the next, so each call has to bring the time since the last.
 */
#include "packages/vehicle_physics/Wheel.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Time.h"

using namespace engine;

namespace vehicle_physics {
namespace {

constexpr float SkidStartSlip = 0.15f, SkidFullSlip = 0.4f;
constexpr float SkidStartSpeed = 1.5f, SkidFullSpeed = 7;  // m/s
// On the bump stop a wheel is drawn no further than this into its arch, in m.
constexpr float DeepestTuck = -0.02f;

}  // namespace

float Wheel::SkidIntensity() const {
    if (!state.grounded) return 0;
    // Both shares must be above zero: slip 0.275 at 4.25 m/s gives 0.5 * 0.5 = 0.25.
    return InverseLerp(SkidStartSlip, SkidFullSlip, state.slip) *
           InverseLerp(SkidStartSpeed, SkidFullSpeed, state.slideSpeed);
}

void Wheel::PoseVisuals(float dt) {
    rollAngle = Repeat(rollAngle + state.spin * RadToDeg * dt, 360);
    const float length = Lerp(state.previousLength, spring.length, Time::StepFraction());
    const Vec3 position = Vec3::Down * std::max(length, DeepestTuck);
    // Camber turns the other way on the other side, so the sign of the wheel's local x mirrors it.
    const Vec3 angles{0, state.steerAngle, -camber * Sign(transform().LocalPosition().x)};
    if (std::memcmp(&angles, &hubAngles, sizeof(Vec3)) != 0) {
        hubAngles = angles;
        hub = Quat::Euler(angles);
    }
    if (nonSpinningVisual) {
        nonSpinningVisual->SetLocalPosition(position);
        nonSpinningVisual->SetLocalRotation(hub);
    }
    if (spinningVisual) {
        spinningVisual->SetLocalPosition(position);
        // The roll is applied first, about the wheel's own axle; in the other order a steered
        // wheel would wobble.
        spinningVisual->SetLocalRotation(hub * Quat::AngleAxis(rollAngle, Vec3::Right));
    }
}

}  // namespace vehicle_physics
