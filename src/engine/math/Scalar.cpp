/*
 * Implements easing, angle arithmetic, saturating conversion and gradient noise for single
 * numbers. The angle functions reduce to DeltaAngle, which rests on Repeat, and then reuse the
 * plain versions on an unwrapped target. The scalar SmoothDamp hands its work to the Vec3 one.
 */
#include "engine/math/Scalar.h"

#include <algorithm>
#include <limits>

#include "engine/math/Vector.h"

namespace engine {
namespace {

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    // NaN fails both comparisons below and would otherwise reach the cast.
    if (std::isnan(value)) return 0;
    // The largest int64 rounds up to 2^63 as a double, which no longer fits, so equality must
    // saturate too.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

// The slope at a corner of the noise lattice, along the offset from that corner.
float CornerSlope(std::uint32_t x, std::uint32_t y, float dx, float dy) {
    std::uint32_t hash = x * 0x9E3779B1u ^ y * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    constexpr float D = 0.70710678f;
    constexpr Vec2 Gradients[] = {{1, 0}, {D, D}, {0, 1}, {-D, D}, {-1, 0}, {-D, -D}, {0, -1}, {D, -D}};
    // The top three bits of the hash choose one of the eight directions.
    return Dot(Gradients[hash >> 29], Vec2{dx, dy});
}

}  // namespace

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    // Runs the vector spring along x alone and copies its velocity back for the next call.
    Vec3 motion{velocity, 0, 0};
    const float result = SmoothDamp(Vec3{current, 0, 0}, Vec3{target, 0, 0}, motion, smoothTime, dt, maxSpeed).x;
    velocity = motion.x;
    return result;
}

bool Approximately(float a, float b) {
    constexpr float Relative = 1e-6f, Absolute = 1e-37f;
    // The comparison is strict, so without the absolute floor 0 would not equal 0.
    return std::abs(b - a) < std::max(Relative * std::max(std::abs(a), std::abs(b)), Absolute);
}

float Repeat(float value, float length) {
    // For -30 and 360 the floor is -1, giving 330. Rounding can make a tiny negative value come
    // out as length itself. Length must not be zero.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 has come 1 back from the top and gives 2.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, which becomes -20; exactly 180 stays positive.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float turn = DeltaAngle(current, target);
    // On arrival this returns target as given, so going from 350 to 10 can end at 10 rather than
    // 370.
    return std::abs(turn) <= maxDelta ? target : MoveTowards(current, current + turn, maxDelta);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    // Aims at the equivalent of target nearest to current, such as 370 for 10 when at 350, so the
    // spring never runs the long way round.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, dt, maxSpeed);
}

int TruncateToInt(double value) {
    return Saturate<int>(value);
}

std::int64_t TruncateToInt64(double value) {
    return Saturate<std::int64_t>(value);
}

float Noise(float x, float y) {
    // Negative cells wrap to large unsigned numbers, so the hash and the + 1 below stay well
    // defined.
    const std::uint32_t column = FloorToInt(x), row = FloorToInt(y);
    const float dx = x - std::floor(x), dy = y - std::floor(y);
    const float below = SmoothStep(CornerSlope(column, row, dx, dy), CornerSlope(column + 1, row, dx - 1, dy), dx);
    const float above =
        SmoothStep(CornerSlope(column, row + 1, dx, dy - 1), CornerSlope(column + 1, row + 1, dx - 1, dy - 1), dx);
    // Four slopes that all face the middle of a cell give 0.707 there, and this factor turns that
    // into 0.5, the full distance from the midpoint to 1. At whole coordinates the offset is zero
    // and the noise is 0.5.
    constexpr float ToHalfRange = 0.70710678f;
    return Clamp01(0.5f + SmoothStep(below, above, dy) * ToHalfRange);
}

}  // namespace engine
