#include "engine/core/Transform.h"

#include <cstring>

#include "engine/core/Object.h"
#include "engine/math/Lanes.h"

namespace engine {
namespace {

using namespace lanes;

Mat4 Store(const Lanes (&columns)[4]) {
    Mat4 matrix;
    std::memcpy(&matrix, columns, sizeof(matrix));
    return matrix;
}

// Mat4's product: each column is the columns of `above` weighed by the column of `below`, summed from the first.
Mat4 Product(const Mat4& above, const Mat4& below) {
    const Lanes column[] = {Load(above.columns[0]), Load(above.columns[1]), Load(above.columns[2]),
                            Load(above.columns[3])};
    Lanes product[4];
    for (int i = 0; i < 4; ++i) {
        const Vec4 weights = below.columns[i];
        product[i] = column[0] * Splat(weights.x) + column[1] * Splat(weights.y) + column[2] * Splat(weights.z) +
                     column[3] * Splat(weights.w);
    }
    return Store(product);
}

// Quat's product, `above * below`. Its last lane subtracts where the others add.
Quat Product(Quat above, Quat below) {
    const Lanes a = Load(above), b = Load(below);
    const Lanes first = Splat(above.w) * b;
    const Lanes second = Pick<0, 1, 2, 0>(a) * Pick<3, 3, 3, 0>(b);
    const Lanes third = Pick<1, 2, 0, 1>(a) * Pick<2, 0, 1, 1>(b);
    const Lanes fourth = Pick<2, 0, 1, 2>(a) * Pick<1, 2, 0, 2>(b);
    const Lanes two = __builtin_shufflevector(first + second, first - second, 0, 1, 2, 7);
    const Lanes three = __builtin_shufflevector(two + third, two - third, 0, 1, 2, 7);
    const Lanes four = three - fourth;
    Quat product;
    std::memcpy(&product, &four, sizeof(product));
    return product;
}

// Most transforms below a moving one are only offset from it. For those, the matrices below are the ones that
// Mat4::Compose and Mat4's product give, to the bit: Compose's arithmetic gives exact ones and zeros here, and the
// product's multiplications by one change nothing.
bool IsOffset(Quat rotation, Vec3 scale) {
    static constexpr Quat Unturned{};
    static constexpr Vec3 Unscaled = Vec3::One;
    return std::memcmp(&rotation, &Unturned, sizeof(Quat)) == 0 && std::memcmp(&scale, &Unscaled, sizeof(Vec3)) == 0;
}

Mat4 Offset(Vec3 position) {
    Mat4 offset;
    offset.columns[3] = {position.x, position.y, position.z, 1};
    return offset;
}

// `above` times Offset(position). The products by zero stay, for the signs of zeros and for what is not finite.
Mat4 Offset(const Mat4& above, Vec3 position) {
    const Lanes column[] = {Load(above.columns[0]), Load(above.columns[1]), Load(above.columns[2]),
                            Load(above.columns[3])};
    const Lanes zero[] = {column[0] * 0.0f, column[1] * 0.0f, column[2] * 0.0f, column[3] * 0.0f};
    return Store(
        {column[0] + zero[1] + zero[2] + zero[3], zero[0] + column[1] + zero[2] + zero[3],
         zero[0] + zero[1] + column[2] + zero[3],
         column[0] * Splat(position.x) + column[1] * Splat(position.y) + column[2] * Splat(position.z) + column[3]});
}

template <class Below>
void ListBelow(const Object& object, std::vector<Below>& list) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Object& child = object.Child(i);
        const std::size_t at = list.size();
        list.push_back({&child.transform(), 0});
        ListBelow(child, list);
        list[at].end = static_cast<std::uint32_t>(list.size());
    }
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
    if (firstWatcher) {
        laterWatchers.push_back(watcher);
    } else {
        firstWatcher = watcher;
    }
}

void Transform::RemoveWatcher(TransformWatcher* watcher) {
    std::erase(laterWatchers, watcher);
    if (firstWatcher != watcher) return;
    firstWatcher = nullptr;
    if (laterWatchers.empty()) return;
    firstWatcher = laterWatchers.front();
    laterWatchers.erase(laterWatchers.begin());
}

// In place, since the physics refreshes the colliders of every moving vehicle in each step.
void Transform::Refresh() const {
    if (parent) {
        const InWorld& above = parent->Current();
        world.matrix = IsOffset(localRotation, localScale)
                           ? Offset(above.matrix, localPosition)
                           : Product(above.matrix, Mat4::Compose(localPosition, localRotation, localScale));
        world.rotation = Product(above.rotation, localRotation);
        world.scale = Scale(above.scale, localScale);
    } else {
        world.matrix = IsOffset(localRotation, localScale) ? Offset(localPosition)
                                                           : Mat4::Compose(localPosition, localRotation, localScale);
        world.rotation = localRotation;
        world.scale = localScale;
    }
    ++world.version;
    stale = false;
    // Reading this refreshed everything above, so the marks above stop at the first that is set already.
    for (const Transform* above = parent; above && !above->freshBelow; above = above->parent) above->freshBelow = true;
}

// Everything below a stale transform is stale already, and so is everything below one with nothing fresh below. The
// fresh ones are told as a walk down the tree would tell them, each after its descendants.
void Transform::Invalidate() {
    if (std::exchange(stale, true)) return;
    if (std::exchange(freshBelow, false)) {
        if (!descendants) {
            descendants = std::make_unique<std::vector<Below>>();
            ListBelow(owner, *descendants);
        }
        InvalidateBelow(descendants->data(), descendants->data() + descendants->size());
    }
    TellWatchers();
}

void Transform::InvalidateBelow(const Below* first, const Below* end) {
    const Below* const list = descendants->data();
    for (const Below* at = first; at != end; at = list + at->end) {
        Transform& below = *at->transform;
        if (below.stale) continue;
        if (std::exchange(below.freshBelow, false)) InvalidateBelow(at + 1, list + at->end);
        below.stale = true;
        below.TellWatchers();
    }
}

void Transform::TellWatchers() const {
    if (!firstWatcher) return;
    firstWatcher->OnTransformChanged();
    for (TransformWatcher* watcher : laterWatchers) watcher->OnTransformChanged();
}

void Transform::ForgetDescendants() {
    for (Transform* above = this; above; above = above->parent) above->descendants.reset();
}

}  // namespace engine
