// How a door, lever or mast stage moves away from the pose that it was built in.
#pragma once

#include "engine/core/Transform.h"

enum class MotionType { Rotation, Translation };
enum class AxisDirection { LocalX, LocalY, LocalZ, Custom };

inline engine::Vec3 AxisVector(AxisDirection axis, engine::Vec3 customAxis) {
    switch (axis) {
        case AxisDirection::LocalX: return engine::Vec3::Right;
        case AxisDirection::LocalY: return engine::Vec3::Up;
        case AxisDirection::LocalZ: return engine::Vec3::Forward;
        default: return customAxis.Normalized();
    }
}

inline engine::Pose LocalPoseOf(const engine::Transform& part) {
    return {part.LocalPosition(), part.LocalRotation()};
}

// The value is in degrees or in metres.
inline void MovePart(engine::Transform& part, const engine::Pose& rest, MotionType motion, engine::Vec3 axis,
                     float value) {
    if (motion == MotionType::Translation) {
        part.SetLocalPosition(rest.position + axis * value);
    } else {
        part.SetLocalRotation(rest.rotation * engine::Quat::AngleAxis(value, axis));
    }
}
