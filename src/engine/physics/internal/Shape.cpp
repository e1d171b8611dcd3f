#include "engine/physics/internal/Shape.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/CollisionMesh.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/World.h"

namespace engine::physics {
namespace {

constexpr float HullMargin = 0.01f;
constexpr float ThinnestSolid = 0.001f;

std::unique_ptr<btCollisionShape> MakeHull(const CollisionMesh& mesh, const btVector3& scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3 vertex : mesh.Vertices()) hull->addPoint(ToBullet(vertex) * scale, false);
    hull->optimizeConvexHull();
    hull->setMargin(HullMargin);
    hull->recalcLocalAabb();
    return hull;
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
    placed.pose = ToBullet(pose);
    placed.pose.setOrigin(placed.pose(ToBullet(Scale(collider.Center(), scale))));
    return placed;
}

void Shape::UpdateVolume() {
    const Volume before = volume;
    volume = VolumeAt(collider.transform().WorldPose());
    if (volume.IsEmpty()) return;
    bounds = volume.Bounds();

    const btMatrix3x3 turn = (volume.pose.getBasis() - before.pose.getBasis()).absolute();
    travelled += volume.pose.getOrigin().distance(before.pose.getOrigin()) + (turn * volume.extent).length() +
                 volume.extent.distance(before.extent) + std::abs(volume.radius - before.radius);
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
        solid = std::make_unique<btScaledBvhTriangleMeshShape>(volume.triangles, volume.extent);
    }
}

bool Shape::Meets(const Shape& other) const {
    if ((excludes & LayerBit(other.layer)) || (other.excludes & LayerBit(layer))) return false;
    return (meets & LayerBit(other.layer)) || (other.meets & LayerBit(layer));
}

}  // namespace engine::physics
