// Between the engine's value types and those of the rigid-body library. Both use the same formulas, so no axis flips.
#pragma once

#include <LinearMath/btTransform.h>

#include <cstring>

#include "engine/math/Lanes.h"

namespace engine::physics {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
// All four of its floats, for the same arithmetic on three axes at once. The fourth holds nothing.
inline lanes::Lanes ToLanes(const btVector3& v) {
    lanes::Lanes lanes;
    std::memcpy(&lanes, static_cast<const btScalar*>(v), sizeof(lanes));
    return lanes;
}

}  // namespace engine::physics
