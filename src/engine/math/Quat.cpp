/*
 * Builds rotations from angles, axes and directions, reads them back as Euler angles, and
 * interpolates between them. The interpolations end in Blend, which restores unit length, and
 * RotateTowards measures with Angle before calling SlerpUnclamped. Since q and -q are the same
 * rotation, the sign of the dot product decides which one to blend towards.
 */
#include "engine/math/Quat.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// The weights need not add up to 1, because only the direction of the sum survives Normalized.
Quat Blend(Quat a, float weightA, Quat b, float weightB) {
    return Quat(a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                a.w * weightA + b.w * weightB)
        .Normalized();
}

// Expects a unit direction. Up serves as the helper until the direction comes close to vertical,
// where the cross product would shrink towards zero.
Vec3 AnyPerpendicular(Vec3 direction) {
    return Cross(std::abs(direction.y) < 0.9f ? Vec3::Up : Vec3::Back * direction.y, direction).Normalized();
}

// A hair below zero reads 0, not 360.
float ReadableDegrees(double radians) {
    constexpr float Hair = 1e-4f;
    const float degrees = static_cast<float>(glm::degrees(radians));
    return degrees < -Hair ? degrees + 360 : std::fmax(degrees, 0.0f);
}

}  // namespace

Quat Quat::Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Vec3::Up) * AngleAxis(degrees.x, Vec3::Right) * AngleAxis(degrees.z, Vec3::Forward);
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    if (degrees == 0 || axis.Length() <= TinyLength) return {};
    // A quaternion holds half the angle: 90 degrees gives w = cos(45 degrees) = 0.707.
    const float half = degrees * DegToRad / 2;
    const Vec3 v = axis.Normalized() * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.Normalized();
    if (f == Vec3::Zero) return {};
    Vec3 r = Cross(up, f).Normalized();
    // When up is parallel to forward their cross product vanishes, so any sideways axis is taken.
    if (r == Vec3::Zero) r = AnyPerpendicular(f);
    const Vec3 u = Cross(f, r);
    const glm::quat q = glm::quat_cast(glm::mat3(r.x, r.y, r.z, u.x, u.y, u.z, f.x, f.y, f.z));
    return Quat(q.x, q.y, q.z, q.w).Normalized();
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    const Vec3 axis = Cross(from.Normalized(), to.Normalized());
    // Parallel vectors have no cross product to turn about. For opposite ones any perpendicular
    // axis gives the half turn; for equal ones the angle is 0 and the axis does not matter.
    return AngleAxis(Angle(from, to), axis.Length() > TinyLength ? axis : AnyPerpendicular(from.Normalized()));
}

Vec3 Quat::EulerAngles() const {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    // The horizontal length of the turned z axis, never negative, so pitch lies within 90 degrees
    // of level; 30 degrees nose up reads as 330.
    const double level = std::hypot(m[2][0], m[2][2]);
    const float pitch = ReadableDegrees(std::atan2(-m[2][1], level));
    // Straight up or down, yaw and roll are the same turn; it is all counted as yaw.
    constexpr double Vertical = 1e-5;
    if (level < Vertical) return {pitch, ReadableDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, ReadableDegrees(std::atan2(m[2][0], m[2][2])), ReadableDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > TinyLength ? Quat(x / length, y / length, z / length, w / length) : Quat();
}

float Angle(Quat a, Quat b) {
    const Quat turn = a.Inverse() * b;
    // Taking the absolute w measures the shorter way round, so the result lies in 0..180.
    return 2 * std::atan2(Vec3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)) * RadToDeg;
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    return Blend(a, 1 - t, b, t * Sign(Dot(a, b)));
}

Quat Slerp(Quat a, Quat b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quat SlerpUnclamped(Quat a, Quat b, float t) {
    constexpr float NearlyEqual = 0.9999f;
    const float cosine = std::abs(Dot(a, b)), side = Sign(Dot(a, b));
    // For nearly equal rotations both sine weights below approach zero, and rounding could push
    // the cosine above 1, where acos gives NaN.
    if (cosine > NearlyEqual) return Blend(a, 1 - t, b, t * side);
    const float angle = std::acos(cosine);
    // The usual division by sin(angle) is left out because Blend normalizes anyway.
    return Blend(a, std::sin((1 - t) * angle), b, std::sin(t * angle) * side);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, t is 1/3. The test for 0 prevents a division by
    // zero when maxDegrees is negative.
    return angle <= maxDegrees || angle == 0 ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace engine
