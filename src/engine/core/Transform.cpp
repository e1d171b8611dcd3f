#include "engine/core/Transform.h"

#include "engine/core/Object.h"

namespace engine {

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

void Transform::Refresh() const {
    const Mat4 local = Mat4::Compose(localPosition, localRotation, localScale);
    const std::uint32_t version = world.version + 1;
    if (parent) {
        const InWorld& above = parent->Current();
        world = {above.matrix * local, above.rotation * localRotation, Scale(above.scale, localScale), version};
    } else {
        world = {local, localRotation, localScale, version};
    }
    stale = false;
}

// Everything below a stale transform is stale already.
void Transform::Invalidate() {
    if (std::exchange(stale, true)) return;
    for (Object* child : owner.children) child->transform().Invalidate();
    for (TransformWatcher* watcher : watchers) watcher->OnTransformChanged();
}

}  // namespace engine
