#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/Queries.h"

namespace engine {

using namespace physics;

namespace {

// Stands in for a cast without an end.
constexpr float LongestCast = 1e5f;

// The visitor may shorten `length`.
template <class Visit>
void ForHits(const Ray& ray, float radius, float& length, const QueryFilter& filter, Visit visit) {
    const btVector3 origin = ToBullet(ray.origin);
    const btVector3 direction = ToBullet(ray.direction.Normalized());
    length = std::min(length, LongestCast);
    if (direction.isZero() || !(length > 0) || !IsFinite(ray.origin)) return;

    World& world = World::Get();
    world.PrepareForQueries();
    world.index.SearchAlong(origin, direction, length, radius, filter.layers, TriggerLayers(filter), [&](Shape& shape) {
        if (!Passes(shape, filter)) return;
        if (const auto hit = shape.volume.Cast(origin, direction, length, radius)) visit(shape, *hit);
    });
}

RaycastHit Describe(Shape& shape, const SurfaceHit& hit) {
    return {shape.collider, shape.body ? &shape.body->owner : nullptr, FromBullet(hit.point), FromBullet(hit.normal),
            hit.distance};
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter) {
    return SphereCast(ray, 0, maxDistance, filter);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance,
                                              const QueryFilter& filter) {
    Shape* nearestShape = nullptr;
    SurfaceHit nearest;
    ForHits(ray, radius, maxDistance, filter, [&](Shape& shape, const SurfaceHit& hit) {
        nearestShape = &shape;
        nearest = hit;
        maxDistance = hit.distance;
    });
    return nearestShape ? std::optional(Describe(*nearestShape, nearest)) : std::nullopt;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, const QueryFilter& filter) {
    std::vector<Ref<Collider>> found;
    ForOverlaps(Volume::Sphere(ToBullet(center), radius), filter,
                [&](Shape& shape, const btVector3&) { found.emplace_back(shape.collider); });
    return found;
}

bool Physics::CheckSphere(Vec3 center, float radius, const QueryFilter& filter) {
    return !OverlapSphere(center, radius, filter).empty();
}

std::optional<Penetration> Physics::ComputePenetration(const Collider& a, const Pose& poseA, const Collider& b,
                                                       const Pose& poseB) {
    const Volume first = a.Internals().VolumeAt(poseA);
    const Volume second = b.Internals().VolumeAt(poseB);
    if (first.IsEmpty() || second.IsEmpty()) return {};
    const auto move = Separation(first, second);
    if (!move || move->fuzzyZero()) return {};
    return Penetration{FromBullet(move->normalized()), move->length()};
}

void Physics::SyncTransforms() {
    World::Get().SyncTransforms();
}

bool Physics::LayersMeet(int a, int b) {
    return LayersMet(a) & LayerBit(b);
}

LayerMask Physics::LayersMet(int layer) {
    return World::Get().LayersMet(layer);
}

void Physics::SetLayersMeet(int a, int b, bool meet) {
    World::Get().SetLayersMeet(a, b, meet);
}

void Physics::SetLayerMeets(int layer, LayerMask others) {
    for (int other = 0; other < 32; ++other) SetLayersMeet(layer, other, others & LayerBit(other));
}

bool Physics::IsSimulating() {
    return World::Get().simulating;
}

void Physics::SetSimulating(bool value) {
    World::Get().simulating = value;
}

}  // namespace engine
