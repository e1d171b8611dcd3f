/*
 * Limits, steps, projects, turns and damps vectors, and measures the angles between them. Two
 * templates serve both Vec2 and Vec3, and Slerp borrows Quat for its turn. SmoothDamp keeps its
 * motion in the caller's velocity, which must be passed back unchanged from step to step.
 */
#include "engine/math/Vector.h"

#include "engine/math/Quat.h"

namespace engine {
namespace {

template <class V>
V Shortened(V v, float maxLength) {
    const float length = v.Length();
    // The test for a length above 0 prevents a division by zero when maxLength is negative.
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

template <class V>
V Stepped(V current, V target, float maxDistance) {
    const float distance = Distance(current, target);
    // Landing on target exactly avoids overshoot, and the test for 0 covers a negative maxDistance
    // at the target.
    return distance <= maxDistance || distance == 0 ? target : current + (target - current) * (maxDistance / distance);
}

}  // namespace

Vec2 ClampLength(Vec2 v, float maxLength) {
    return Shortened(v, maxLength);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return Shortened(v, maxLength);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
    return Stepped(current, target, maxDistance);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    return Stepped(current, target, maxDistance);
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const Vec3 direction = onto.Normalized();
    return direction * Dot(v, direction);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    // A vector without length has no direction to turn from or to, so the blend is a straight
    // line.
    if (a.Length() <= TinyLength || b.Length() <= TinyLength) return Lerp(a, b, t);
    // Direction and length are blended apart: halfway from {2, 0, 0} to {0, 0, 4} lies at 45
    // degrees with length 3.
    return Slerp(Quat::Identity, Quat::FromTo(a, b), t) * a.Normalized() * Lerp(a.Length(), b.Length(), t);
}

// The offset e obeys e'' = -2w e' - w^2 e, whose exact solution is e(t) = (e0 + (v0 + w e0) t) exp(-w t).
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt, float maxSpeed) {
    // No time has passed, so velocity stays as it is too.
    if (dt <= 0) return current;
    constexpr float ShortestTime = 1e-4f;
    // Keeps rate finite when smoothTime is zero or negative.
    const float time = std::fmax(smoothTime, ShortestTime);
    const float rate = 2 / time;
    const float decay = std::exp(-rate * dt);
    // Caps speed by shortening the pull: a maxSpeed of 10 over 0.5 seconds lets the spring see at
    // most 5 units.
    const Vec3 offset = ClampLength(current - target, maxSpeed * time);
    const Vec3 drift = (velocity + offset * rate) * dt;
    const Vec3 next = current - offset + (offset + drift) * decay;
    // Positive when next lies beyond the target as seen from current; the motion then stops there
    // instead of swinging back.
    const bool overshoots = Dot(target - current, next - target) > 0;
    velocity = overshoots ? Vec3{} : (velocity - drift * rate) * decay;
    return overshoots ? target : next;
}

float Angle(Vec3 from, Vec3 to) {
    const Vec3 a = from.Normalized(), b = to.Normalized();
    if (a == Vec3::Zero || b == Vec3::Zero) return 0;
    // Unlike acos of the dot product, atan2 stays accurate near 0 and 180 degrees.
    return std::atan2(Cross(a, b).Length(), Dot(a, b)) * RadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Positive when the turn follows axis by the cross product; an axis at right angles to that
    // product also counts as positive.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

}  // namespace engine
