#include "engine/physics/internal/Shape.h"

#include <btBulletCollisionCommon.h>

#include <cstring>

#include "engine/physics/CollisionMesh.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/World.h"

namespace engine::physics {
namespace {

constexpr float HullMargin = 0.01f;
constexpr float ThinnestSolid = 0.001f;

// The library looks for contacts between a part of a body and a mesh only while the part's box meets the mesh's box,
// and forgets those it had as soon as they part. A flat floor's box is no thicker than the floor, so the foot of a box
// at rest on it that rose by a hair lost its contacts, sank in before it found them again and was knocked about, and
// the box never slept. The mesh's box reaches as far as contacts are kept.
//
// A vehicle's parts ask for the mesh's box in their own axes at every step, so the box's middle and half size, which
// the library would work out anew each time, are worked out once, with the same terms.
class MeshSolid final : public btScaledBvhTriangleMeshShape {
public:
    MeshSolid(btBvhTriangleMeshShape* triangles, const btVector3& scale)
        : btScaledBvhTriangleMeshShape(triangles, scale) {
        const btVector3 scaledMin = triangles->getLocalAabbMin() * scale;
        const btVector3 scaledMax = triangles->getLocalAabbMax() * scale;
        btVector3 low, high;
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = scale[axis] >= 0 ? scaledMin[axis] : scaledMax[axis];
            high[axis] = scale[axis] <= 0 ? scaledMin[axis] : scaledMax[axis];
        }
        const btScalar margin = triangles->getMargin();
        halfSize = btScalar(0.5) * (high - low) + btVector3(margin, margin, margin);
        middle = btScalar(0.5) * (high + low);
    }

    void getAabb(const btTransform& pose, btVector3& min, btVector3& max) const override {
        const btMatrix3x3 turn = pose.getBasis().absolute();
        const btVector3 centre = pose(middle);
        const btVector3 reach = halfSize.dot3(turn[0], turn[1], turn[2]);
        const btVector3 kept(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
        min = centre - reach;
        max = centre + reach;
        min -= kept;
        max += kept;
    }

private:
    btVector3 middle, halfSize;
};

std::unique_ptr<btCollisionShape> MakeHull(const CollisionMesh& mesh, const btVector3& scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3 vertex : mesh.Vertices()) hull->addPoint(ToBullet(vertex) * scale, false);
    hull->optimizeConvexHull();
    hull->setMargin(HullMargin);
    hull->recalcLocalAabb();
    return hull;
}

template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(sizeof(T) % sizeof(float) == 0, "only floats, with no padding");
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

Shape::Shape(Collider& collider) : collider(collider) {}

Shape::~Shape() {
    if (active) World::Get().Remove(*this);
}

void Shape::OnTransformChanged() {
    World::Get().Moved(*this);
}

Volume Shape::VolumeAt(const Pose& pose) const {
    const Vec3 scale = collider.transform().WorldScale();
    Volume placed = collider.Geometry(scale);
    PutAt(placed, pose, scale);
    return placed;
}

void Shape::PutAt(Volume& placed, const Pose& pose, Vec3 scale, bool turned) const {
    if (turned) placed.pose.setRotation(ToBullet(pose.rotation));
    placed.pose.setOrigin(ToBullet(pose.position));
    placed.pose.setOrigin(placed.pose(ToBullet(Scale(collider.Center(), scale))));
}

bool Shape::UpdateVolume() {
    const Transform& transform = collider.transform();
    const Vec3 scale = transform.WorldScale();
    const Pose pose = transform.WorldPose();
    // By their bits: a zero's sign would carry into the volume. Until the collider is reshaped, its geometry depends on
    // the scale alone. Position and rotation are compared apart, each as it was just written, which reads faster.
    const bool sameSize = placed && SameBits(scale, placedScale);
    const bool sameTurn = sameSize && SameBits(pose.rotation, placedPose.rotation);
    if (sameTurn && SameBits(pose.position, placedPose.position)) return false;
    placed = true;
    placedPose.position = pose.position;
    placedPose.rotation = pose.rotation;
    placedScale = scale;

    const btVector3 originBefore = volume.pose.getOrigin();
    if (sameTurn) {
        // About half of the moves keep the turn, and with it the axes, which would only add zeros.
        PutAt(volume, pose, scale, false);
        if (volume.IsEmpty()) return true;
        bounds = volume.Bounds();
        travelled += volume.pose.getOrigin().distance(originBefore);
        return true;
    }
    const btMatrix3x3 basisBefore = volume.pose.getBasis();
    const btVector3 extentBefore = volume.extent;
    const float radiusBefore = volume.radius;
    if (!sameSize) volume = collider.Geometry(scale);
    PutAt(volume, pose, scale);
    if (volume.IsEmpty()) return true;
    bounds = volume.Bounds();

    const btMatrix3x3 turn = (volume.pose.getBasis() - basisBefore).absolute();
    float moved = volume.pose.getOrigin().distance(originBefore) + (turn * volume.extent).length();
    // A collider that kept its size would only add zeros.
    if (!sameSize) moved = moved + volume.extent.distance(extentBefore) + std::abs(volume.radius - radiusBefore);
    travelled += moved;
    return true;
}

void Shape::BuildSolid() {
    solidScale = collider.transform().WorldScale();
    if (volume.kind == Volume::Kind::Box) {
        btVector3 halfSize = volume.extent;
        halfSize.setMax({ThinnestSolid, ThinnestSolid, ThinnestSolid});
        solid = std::make_unique<btBoxShape>(halfSize);
    } else if (volume.kind == Volume::Kind::Capsule) {
        if (volume.extent.isZero()) {
            solid = std::make_unique<btSphereShape>(volume.radius);
        } else {
            solid = std::make_unique<btCapsuleShape>(volume.radius, 2 * volume.extent.y());
        }
    } else if (body) {
        solid = MakeHull(*static_cast<MeshCollider&>(collider).SharedMesh(), volume.extent);
    } else {
        solid = std::make_unique<MeshSolid>(volume.triangles, volume.extent);
    }
}

bool Shape::Meets(const Shape& other) const {
    if ((excludes & LayerBit(other.layer)) || (other.excludes & LayerBit(layer))) return false;
    return (meets & LayerBit(other.layer)) || (other.meets & LayerBit(layer));
}

}  // namespace engine::physics
