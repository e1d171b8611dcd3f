#include "packages/vehicle_physics/SpinGuard.h"

#include "engine/math/Scalar.h"

using namespace engine;

namespace vehicle_physics {
namespace {

// At the full angle it also turns the car back at this rate, in rad/s.
constexpr float RecoveryRate = 0.5f;
// Past this the car has spun, and is left to it.
constexpr float LostAngle = 100;
constexpr float FastSpeed = 27, VeryFastSpeed = 46;  // m/s
constexpr float NarrowedBySpeed = 0.25f, NarrowedByLifting = 0.55f;
constexpr float FullEffort = 0.3f;

}  // namespace

float SpinGuard::Correction(float driftAngle, float rate, float speed, float effort) const {
    const float atSpeed = Lerp(1, NarrowedBySpeed, InverseLerp(FastSpeed, VeryFastSpeed, speed));
    const float leeway = atSpeed * Lerp(NarrowedByLifting, 1, effort / FullEffort);
    const float depth = InverseLerp(startAngle * leeway, fullAngle * leeway, std::abs(driftAngle));
    const float deepening = rate * Sign(driftAngle) + RecoveryRate * depth;
    if (deepening <= 0 || std::abs(driftAngle) > LostAngle) return 0;
    return Sign(driftAngle) * strength * depth * deepening;
}

}  // namespace vehicle_physics
