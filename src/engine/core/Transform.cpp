#include "engine/core/Transform.h"

#include <cstring>

#include "engine/core/Object.h"

namespace engine {
namespace {

// The matrix that Mat4::Compose gives, to the bit. Most transforms below a moving one are only offset from it, and for
// those the arithmetic gives exact ones and zeros.
Mat4 LocalMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    static constexpr Quat Unturned{};
    static constexpr Vec3 Unscaled = Vec3::One;
    if (std::memcmp(&rotation, &Unturned, sizeof(Quat)) != 0 || std::memcmp(&scale, &Unscaled, sizeof(Vec3)) != 0) {
        return Mat4::Compose(position, rotation, scale);
    }
    Mat4 offset;
    offset.columns[3] = {position.x, position.y, position.z, 1};
    return offset;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (position == localPosition) return;
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale) return;
    localScale = scale;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocalPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation((parent ? parent->Rotation().Inverse() * rotation : rotation).Normalized());
}

void Transform::SetPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = point - Position();
    if (direction.Length() > TinyLength) SetRotation(Quat::LookRotation(direction, up));
}

Vec3 Transform::ToLocalPoint(Vec3 point) const {
    Vec3 local = localRotation.Inverse() * ((parent ? parent->ToLocalPoint(point) : point) - localPosition);
    for (int axis = 0; axis < 3; ++axis) local[axis] = localScale[axis] == 0 ? 0 : local[axis] / localScale[axis];
    return local;
}

void Transform::AddWatcher(TransformWatcher* watcher) {
    Current();
    watchers.push_back(watcher);
}

void Transform::RemoveWatcher(TransformWatcher* watcher) {
    std::erase(watchers, watcher);
}

// In place, since the physics refreshes the colliders of every moving vehicle in each step.
void Transform::Refresh() const {
    if (parent) {
        const InWorld& above = parent->Current();
        world.matrix = above.matrix * LocalMatrix(localPosition, localRotation, localScale);
        world.rotation = above.rotation * localRotation;
        world.scale = Scale(above.scale, localScale);
    } else {
        world.matrix = LocalMatrix(localPosition, localRotation, localScale);
        world.rotation = localRotation;
        world.scale = localScale;
    }
    ++world.version;
    stale = false;
}

// Everything below a stale transform is stale already.
void Transform::Invalidate() {
    if (std::exchange(stale, true)) return;
    for (Object* child : owner.children) {
        Transform& below = child->transform();
        if (!below.stale) below.Invalidate();
    }
    for (TransformWatcher* watcher : watchers) watcher->OnTransformChanged();
}

}  // namespace engine
