#include "packages/vehicle_physics/Tyre.h"

#include <algorithm>

using namespace engine;

namespace vehicle_physics {
namespace {

// At twice its rated load a tyre has lost about this share of its grip.
constexpr float LoadSensitivity = 0.12f;
constexpr float LeastLoadFactor = 0.05f;

}  // namespace

float Friction::Limit(float load, float ratedLoad) const {
    const float strain = load / (ratedLoad * std::max(loadFactor, LeastLoadFactor));
    return std::max(grip, 0.0f) * load * (1 + LoadSensitivity) / (1 + LoadSensitivity * strain);
}

Curve Tyre::DefaultSlipCurve() {
    return {{{0, 0, 20, 20}, {0.13f, 1, 0, 0}, {0.55f, 0.9f, -0.1f, -0.1f}, {1, 0.87f, 0, 0}}};
}

const Curve& Tyre::SlipCurve() const {
    static const Curve fallback = DefaultSlipCurve();
    return slipCurve.keys.empty() ? fallback : slipCurve;
}

float Tyre::ForceShare(float slip) const {
    return SlipCurve().Evaluate(std::min(slip, 1.0f));
}

}  // namespace vehicle_physics
