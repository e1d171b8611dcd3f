// Single numbers: constants, interpolation, rounding and angles. Angles are in degrees unless named otherwise.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180.0f;
inline constexpr float RadToDeg = 180.0f / Pi;
inline constexpr float Infinity = __builtin_huge_valf();
inline constexpr float KmhPerMetrePerSecond = 3.6f;

// Unlike std::clamp this is defined when low > high.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
constexpr float Square(float value) {
    return value * value;
}
// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
// Where value lies between a and b, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
// A critically damped spring that arrives in about smoothTime seconds; velocity is its state.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed = Infinity);
// Equal but for rounding error.
bool Approximately(float a, float b);

// Wraps into 0..length, also from below zero.
float Repeat(float value, float length);
float PingPong(float value, float length);
// The remainder that is never negative.
constexpr int Wrap(int value, int count) {
    return (value % count + count) % count;
}

// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt,
                      float maxSpeed = Infinity);

// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}
// The conversions saturate and turn NaN into 0, where a cast would be undefined.
int TruncateToInt(double value);
std::int64_t TruncateToInt64(double value);
inline int RoundToInt(float value) {
    return TruncateToInt(Round(value));
}
inline int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

// Smooth noise in 0..1 with features about one unit apart; the same on every run.
float Noise(float x, float y);

}  // namespace engine
