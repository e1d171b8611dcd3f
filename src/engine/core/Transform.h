// Where an object is: its pose and scale relative to its parent, and in the world.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Mat4.h"

namespace engine {

class Object;
namespace detail {
class Lifecycle;
}

// Is told when a transform or one of its ancestors moves: once, and again only after its world pose has been read.
class TransformWatcher {
public:
    // Called in the middle of the move, so it should only take note.
    virtual void OnTransformChanged() = 0;

protected:
    ~TransformWatcher() = default;
};

class Transform final : public Tracked {
public:
    Object& object() const { return owner; }

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return localRotation.EulerAngles(); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Matrix().Translation(); }
    Quat Rotation() const { return Current().rotation; }
    Vec3 Euler() const { return Rotation().EulerAngles(); }
    Pose WorldPose() const { return {Position(), Rotation()}; }
    // The product of the scales above; inexact below a parent that is both stretched and turned against this.
    Vec3 WorldScale() const { return Current().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    void SetPose(const Pose& pose);

    Vec3 Forward() const { return Rotation() * Vec3::Forward; }
    Vec3 Right() const { return Rotation() * Vec3::Right; }
    Vec3 Up() const { return Rotation() * Vec3::Up; }

    // Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation((localRotation * Quat::Euler(degrees)).Normalized()); }
    void LookAt(Vec3 point, Vec3 up = Vec3::Up);

    Vec3 ToWorldPoint(Vec3 local) const { return Matrix().Point(local); }
    Vec3 ToLocalPoint(Vec3 point) const;
    // Directions turn but do not scale.
    Vec3 ToWorldDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 ToLocalDirection(Vec3 direction) const { return Rotation().Inverse() * direction; }

    // Local to world.
    const Mat4& Matrix() const { return Current().matrix; }
    // Changes whenever this or an ancestor has been moved, so that caches can tell when they are stale. Never 0.
    std::uint32_t Version() const { return Current().version; }

    // For a caller about to read the poses of many transforms: asks early for the memory that refreshing a stale one
    // waits on first, its parent's.
    void PrefetchParent() const {
        if (parent) __builtin_prefetch(&parent->stale);
    }

    // A watcher removes itself before it is destroyed.
    void AddWatcher(TransformWatcher* watcher);
    void RemoveWatcher(TransformWatcher* watcher);

private:
    friend class Object;
    friend class detail::Lifecycle;

    struct InWorld {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale = Vec3::One;
        std::uint32_t version = 0;
    };
    struct Below {
        Transform* transform;
        std::uint32_t end;  // the index past its own descendants, which follow it
    };

    explicit Transform(Object& owner) : owner(owner) {}
    const InWorld& Current() const {
        if (stale) Refresh();
        return world;
    }
    void Refresh() const;
    void Invalidate();
    void TellWatchers() const;
    // The part [first, end) of the list below, whose ranges each hold a transform and its descendants.
    void InvalidateBelow(const Below* first, const Below* end);
    // Its object gained, lost or reordered children: drops the lists below of this and of every transform above.
    void ForgetDescendants();

    Object& owner;
    Transform* parent = nullptr;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = Vec3::One;
    // Most have one watcher at most. Keeping the first here spares a walk down a moved tree the wait for a list.
    TransformWatcher* firstWatcher = nullptr;
    std::vector<TransformWatcher*> laterWatchers;
    mutable bool stale = true;
    // False while nothing below has been read since this last moved: everything there is stale already.
    mutable bool freshBelow = false;
    mutable InWorld world;
    // Everything below, each transform followed by its own descendants and the children in order. Listed at the
    // first move, since walking the tree down waits on memory at every step.
    std::unique_ptr<std::vector<Below>> descendants;
};

}  // namespace engine
