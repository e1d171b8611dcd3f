#include "packages/vehicle_physics/Steering.h"

using namespace engine;

namespace vehicle_physics {
namespace {

// The wheels come back to straight this much faster than they leave it.
constexpr float ReturnHaste = 1.8f;
// Ordinary cornering has a drift angle of a few degrees, which caster should leave alone.
constexpr float AligningDeadZone = 3;

}  // namespace

Curve Steering::DefaultSpeedCurve() {
    return Curve::Smooth({{0, 1}, {0.05f, 0.8f}, {0.15f, 0.36f}, {0.3f, 0.17f}, {0.6f, 0.09f}, {1, 0.06f}});
}

float Steering::ReachAt(float speed) const {
    return maxAngle * (speedCurve.keys.empty() ? 1 : speedCurve.Evaluate(speed / CurveTopSpeed));
}

float Steering::AligningAngle(float driftAngle) const {
    return selfAligning * MoveTowards(driftAngle, 0, AligningDeadZone);
}

void Steering::Update(float input, float speed, float driftAngle, float dt) {
    const float haste = (input - smoothedInput) * smoothedInput < 0 ? ReturnHaste : 1;
    smoothedInput = useRawInput ? input : MoveTowards(smoothedInput, input, haste * dt / turnSeconds);
    angle = Clamp(smoothedInput * ReachAt(speed) + AligningAngle(driftAngle), -maxAngle, maxAngle);
}

}  // namespace vehicle_physics
