/*
 * Maps a share of time to a share of the way. One accelerating curve per family is enough, since
 * Out and InOut derive the others by mirroring it, and Evaluate picks the curve and fixes both
 * ends.
 */
#include "packages/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace tween {
namespace {

using Curve = float (*)(float);

float Sine(float t) {
    return 1.0f - std::cos(t * std::numbers::pi_v<float> / 2.0f);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Expo(float t) {
    return std::exp2(10.0f * (t - 1.0f));
}

float Back(float t) {
    constexpr float Overshoot = 1.70158f;  // swings 10 % past the end
    return t * t * ((Overshoot + 1.0f) * t - Overshoot);
}

// Runs the curve backwards and upside down, so a slow start becomes a slow finish.
float Out(Curve in, float t) {
    return 1.0f - in(1.0f - t);
}
float InOut(Curve in, float t) {
    // Two half-size copies meet at 0.5: Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Expo never reaches 0: it starts at 2^-10, so OutExpo alone would stop near 0.999.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::OutExpo: return Out(Expo, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
    }
    return t;
}

}  // namespace tween
