// Four floats in one register, for hot loops that must give the bits of the scalar arithmetic they stand in for:
// each lane takes the same operations in the same order, so only the count of instructions changes.
#pragma once

#include <cstring>

#include "engine/math/Quat.h"

namespace engine::lanes {

using Lanes = float __attribute__((vector_size(16)));

inline Lanes Load(const Vec4& value) {
    Lanes lanes;
    std::memcpy(&lanes, &value, sizeof(lanes));
    return lanes;
}

inline Lanes Load(Quat value) {
    Lanes lanes;
    std::memcpy(&lanes, &value, sizeof(lanes));
    return lanes;
}

// The last lane is zero.
inline Lanes Load(Vec3 value) {
    return Lanes{value.x, value.y, value.z, 0};
}

inline Lanes Splat(float value) {
    return Lanes{value, value, value, value};
}

inline Vec3 ToVec3(Lanes lanes) {
    return {lanes[0], lanes[1], lanes[2]};
}

template <int X, int Y, int Z, int W>
Lanes Pick(Lanes lanes) {
    return __builtin_shufflevector(lanes, lanes, X, Y, Z, W);
}

// Cross() of the first three lanes.
inline Lanes Cross(Lanes a, Lanes b) {
    return Pick<1, 2, 0, 3>(a) * Pick<2, 0, 1, 3>(b) - Pick<2, 0, 1, 3>(a) * Pick<1, 2, 0, 3>(b);
}

// Quat's turn of a vector, with the rotation's axis (its first three lanes) and w apart, for turning many vectors.
inline Lanes Turn(Lanes axis, Lanes w, Lanes vector) {
    const Lanes twice = Cross(axis, vector) * 2.0f;
    return vector + twice * w + Cross(axis, twice);
}

}  // namespace engine::lanes
