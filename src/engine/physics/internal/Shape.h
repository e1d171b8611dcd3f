// The simulation's side of a Collider.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/Volume.h"

struct btDbvtNode;

namespace engine::physics {

class Body;
struct TriggerPair;

class Shape final : public TransformWatcher {
public:
    explicit Shape(Collider& collider);
    ~Shape();

    void OnTransformChanged() override;

    // Its geometry were its object at that pose.
    Volume VolumeAt(const Pose& pose) const;
    // Reads pose and size from the collider. False when neither has changed since, which leaves everything as it was.
    bool UpdateVolume();
    // Its size or centre has changed, so that the next UpdateVolume cannot go by the pose alone.
    void Reshaped() { placed = false; }
    bool IsMesh() const { return volume.kind == Volume::Kind::Mesh; }
    // Makes `solid` anew for the present size; a mesh on a body becomes its hull.
    void BuildSolid();
    // Whether layers and masks let the two meet.
    bool Meets(const Shape& other) const;

    Collider& collider;
    // A search for a trigger's neighbours reads these of every shape that it comes across, so they lie together and
    // just before the kind of volume.
    bool trigger = false;
    // A character controller sets off triggers although it has no body.
    bool walker = false;
    bool awaitsRebuild = false, awaitsMove = false;
    int layer = 0;
    Body* body = nullptr;
    std::uint64_t visit = 0;
    LayerMask meets = 0, excludes = 0;
    Volume volume;
    LayerMask includes = 0;

    bool active = false;
    // Counts activations, so that a report can tell that it comes too late.
    std::uint32_t activation = 0;
    Aabb bounds;
    // What the volume was last placed from.
    Pose placedPose{};
    Vec3 placedScale{};
    bool placed = false;

    // Its entry in the ShapeIndex, which has room to move in.
    btDbvtNode* leaf = nullptr;
    int tree = 0;
    Aabb roomyBounds;

    // The trigger pass reads these for each of its pairs, so they lie together.
    bool awaitsTriggerPass = false, needsNeighbours = false;
    // No point of it has moved further than this, all told.
    double travelled = 0;
    std::vector<TriggerPair*> pairs;

    std::unique_ptr<btCollisionShape> solid;
    Vec3 solidScale{};
    // On a body: its pose there, and how fast that is changing, in the body's axes.
    Pose poseInBody{};
    Vec3 velocityInBody{};
    // Without a body.
    std::unique_ptr<btCollisionObject> fixture;

private:
    // Puts geometry about its centre where the collider has it at the pose; keeps its axes unless turned.
    void PutAt(Volume& placed, const Pose& pose, Vec3 scale, bool turned = true) const;
};

}  // namespace engine::physics
