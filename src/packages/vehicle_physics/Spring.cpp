#include "packages/vehicle_physics/Spring.h"

#include <algorithm>

namespace vehicle_physics {
namespace {

// The bump stop's rate against the spring's, and the most that it adds against maxForce. Any harder and a kerb would
// throw the vehicle; the body's colliders take what is left.
constexpr float BumpStopRate = 3;
constexpr float BumpStopForce = 1;

}  // namespace

float Spring::ForceAt(float someLength) const {
    const float compression = 1 - someLength / Travel();
    const float share = forceCurve.keys.empty() ? engine::Clamp01(compression) : forceCurve.Evaluate(compression);
    return maxForce * (share + engine::Clamp((compression - 1) * BumpStopRate, 0.0f, BumpStopForce));
}

}  // namespace vehicle_physics
