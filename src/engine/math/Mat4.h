// A 4x4 matrix, stored by columns as GL expects it.
#pragma once

#include "engine/math/Quat.h"

namespace engine {

struct Mat4 {
    Vec4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    // Scales, then rotates, then moves.
    static Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3::One);
    // Both look along +z and map depth to -1..1.
    static Mat4 Perspective(float verticalDegrees, float aspect, float nearClip, float farClip);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float nearClip, float farClip);

    constexpr Vec4 operator*(Vec4 v) const {
        return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
    }
    constexpr Mat4 operator*(const Mat4& m) const {
        return {{*this * m.columns[0], *this * m.columns[1], *this * m.columns[2], *this * m.columns[3]}};
    }
    constexpr bool operator==(const Mat4&) const = default;

    constexpr Vec3 Point(Vec3 p) const { return (*this * Vec4{p.x, p.y, p.z, 1}).XYZ(); }
    constexpr Vec3 Vector(Vec3 v) const { return (*this * Vec4{v.x, v.y, v.z, 0}).XYZ(); }
    constexpr Vec3 Translation() const { return columns[3].XYZ(); }
    Mat4 Inverse() const;
    Mat4 Transposed() const;
    float Determinant() const;
    const float* Data() const { return &columns[0].x; }
};

}  // namespace engine
