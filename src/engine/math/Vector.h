// Vectors. Space is left-handed: x right, y up, z forward; positive angles are clockwise seen from above.
#pragma once

#include "engine/math/Scalar.h"

namespace engine {

// Anything this short normalises to zero.
inline constexpr float TinyLength = 1e-5f;

// Every operator gives a new value or assigns in place; nothing here checks for NaN or infinity,
// so either one spreads through the arithmetic to whoever reads the result.
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // A zero divisor is not caught: at run time it gives infinities, or NaN for a zero component.
    // Normalized tests the length first for that reason.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr Vec2& operator/=(float s) { return *this = *this / s; }
    // Exact comparison of each component: 0 equals -0, a NaN equals nothing, and values that
    // differ by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    // Axis 0 is x and every other number gives y; there is no range check.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    // {3, 4} has length 5 and becomes {0.6, 0.8}. A NaN length fails the comparison too, so it
    // gives zero rather than NaN.
    Vec2 Normalized() const {
        const float length = Length();
        return length > TinyLength ? *this / length : Vec2{};
    }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    // Only declared here, because a struct cannot hold constants of its own type before it is
    // complete; the values follow the struct.
    static const Vec3 Zero, One, Right, Left, Up, Down, Forward, Back;

    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vec3&) const = default;
    // 0 is x, 1 is y, and any other number gives z.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    // Overflows to infinity once a component passes about 1.8e19, though the vector itself is
    // still finite.
    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
    Vec3 Normalized() const {
        const float length = Length();
        return length > TinyLength ? *this / length : Vec3{};
    }
    // Gives a copy and leaves this one as it was.
    constexpr Vec3 WithY(float height) const { return {x, height, z}; }
    constexpr Vec2 XY() const { return {x, y}; }
    // The ground plane seen from above: z lands in the result's y.
    constexpr Vec2 XZ() const { return {x, z}; }
};

// Being inline, these may be defined in a header that many sources include.
inline constexpr Vec3 Vec3::Zero{0, 0, 0}, Vec3::One{1, 1, 1};
inline constexpr Vec3 Vec3::Right{1, 0, 0}, Vec3::Left{-1, 0, 0};
inline constexpr Vec3 Vec3::Up{0, 1, 0}, Vec3::Down{0, -1, 0};
inline constexpr Vec3 Vec3::Forward{0, 0, 1}, Vec3::Back{0, 0, -1};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vec4 operator+(Vec4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vec4 operator-(Vec4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vec4&) const = default;
    // Drops w without dividing by it.
    constexpr Vec3 XYZ() const { return {x, y, z}; }
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// The z that the 3D product would have: {1, 0} with {0, 1} gives 1, the reverse order gives -1,
// and parallel vectors give 0.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
constexpr Vec2 Scale(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
// Chosen per component, so the result may equal neither input: {1, 5} and {2, 3} give {1, 3}. If
// either number is a NaN, the one from b is taken.
constexpr Vec2 Min(Vec2 a, Vec2 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
}
constexpr Vec2 Max(Vec2 a, Vec2 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
}
// Beyond 0..1 it extrapolates: from 2 to 6 at 1.5 gives 8. At exactly 1, rounding may leave it a
// hair off b.
constexpr Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
Vec2 ClampLength(Vec2 v, float maxLength);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);

constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}
constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The order matters, since swapping the arguments flips the sign. Right with Up gives Forward, and
// Up with Forward gives Right.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Component by component, as a box collider applies its object's scale to its size.
constexpr Vec3 Scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr Vec3 Min(Vec3 a, Vec3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}
constexpr Vec3 Max(Vec3 a, Vec3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}
inline Vec3 Abs(Vec3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}
constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}
// Saves the square root; compare it with a squared limit, such as 9 for a distance of 3.
constexpr float DistanceSquared(Vec3 a, Vec3 b) {
    return (a - b).LengthSquared();
}
// One infinite or NaN component is enough to fail. Collision meshes ask this before they turn
// coordinates into cell numbers.
inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
// Turns the direction and blends the length.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt, float maxSpeed = Infinity);
// Degrees in 0..180; 0 when either has no length.
float Angle(Vec3 from, Vec3 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

}  // namespace engine
