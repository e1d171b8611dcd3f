// A rotation. Euler angles are degrees {pitch, yaw, roll}, applied z, x, y; positive pitch is nose down.
#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Quat {
public:
    float x = 0, y = 0, z = 0, w = 1;

    static const Quat Identity;

    constexpr Quat() = default;
    constexpr Quat(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static Quat Euler(Vec3 degrees);
    static Quat Euler(float pitch, float yaw, float roll) { return Euler({pitch, yaw, roll}); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    // Points z along forward; the identity when forward has no length.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up);
    static Quat FromTo(Vec3 from, Vec3 to);

    // Each in 0..360.
    Vec3 EulerAngles() const;
    Quat Normalized() const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }

    // Applies q first, then this.
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }
    constexpr bool operator==(const Quat&) const = default;
};

inline constexpr Quat Quat::Identity{};

constexpr float Dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
float Angle(Quat a, Quat b);
// Both take the short way round and clamp t.
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
Quat SlerpUnclamped(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// A place and a heading.
struct Pose {
    Vec3 position{};
    Quat rotation{};
};

}  // namespace engine
