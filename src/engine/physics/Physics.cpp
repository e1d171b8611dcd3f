/*
 * Answers casts and overlap queries against the physics world, and hands the layer matrix and the
 * simulating switch on to it. Raycast is a SphereCast of radius zero, and that runs on ForHits,
 * which checks the ray, has the world prepare and searches its index. Raycasts serves a small
 * batch of short rays with one shared search, or else falls back to Raycast. Each hit shortens its
 * cast, so the last one reported is the nearest.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>

#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/Queries.h"

namespace engine {

using namespace physics;

namespace {

// Stands in for a cast without an end.
constexpr float LongestCast = 1e5f;
constexpr std::size_t MostSharedCasts = 16;

// The visitor may shorten `length`.
template <class Visit>
void ForHits(const Ray& ray, float radius, float& length, const QueryFilter& filter, Visit visit) {
    const btVector3 origin = ToBullet(ray.origin);
    const btVector3 direction = ToBullet(ray.direction.Normalized());
    length = std::min(length, LongestCast);
    // The form !(length > 0) also turns away a NaN length; an infinite one has already been cut to
    // LongestCast.
    if (direction.isZero() || !(length > 0) || !IsFinite(ray.origin)) return;

    World& world = World::Get();
    world.PrepareForQueries();
    world.index.SearchAlong(origin, direction, length, radius, filter.layers, TriggerLayers(filter), [&](Shape& shape) {
        if (!Passes(shape, filter)) return;
        // The length is read afresh for each shape: once a hit at 8 m has shortened a 20 m cast,
        // the next shape is tried over 8 m only.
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
    // ForHits holds this function's own maxDistance by reference, so lowering it here shortens the
    // rest of the cast. That is why a later hit may replace an earlier one without comparing
    // distances.
    ForHits(ray, radius, maxDistance, filter, [&](Shape& shape, const SurfaceHit& hit) {
        nearestShape = &shape;
        nearest = hit;
        maxDistance = hit.distance;
    });
    return nearestShape ? std::optional(Describe(*nearestShape, nearest)) : std::nullopt;
}

void Physics::Raycasts(std::span<const Ray> rays, std::span<const float> maxDistances, const QueryFilter& filter,
                       std::span<std::optional<RaycastHit>> hits) {
    struct Cast {
        std::size_t ray;
        btVector3 origin, direction;
        float length;
        btDbvtVolume box;
        Shape* nearestShape = nullptr;
        SurfaceHit nearest;
    };
    std::array<Cast, MostSharedCasts> casts;
    std::size_t count = 0;
    Aabb around;
    for (std::size_t i = 0; i < rays.size(); ++i) {
        const btVector3 origin = ToBullet(rays[i].origin);
        const btVector3 direction = ToBullet(rays[i].direction.Normalized());
        const float length = std::min(maxDistances[i], LongestCast);
        hits[i].reset();
        // A skipped ray keeps its empty result and takes no slot, hence the ray index stored in
        // each Cast. A non-finite origin must not get into the shared box.
        if (direction.isZero() || !(length > 0) || !IsFinite(rays[i].origin)) continue;
        // Only the box around a short cast is tested on the way down the trees, so that the shared search meets what
        // each would have met alone, in the same order.
        if (count == casts.size() || length >= ShapeIndex::ShortCast) {
            // The 17th usable ray, or a single long one, sends the whole batch through Raycast.
            // Starting over from ray 0 is fine, as nothing has been searched yet and every result
            // is overwritten.
            for (std::size_t j = 0; j < rays.size(); ++j) hits[j] = Raycast(rays[j], maxDistances[j], filter);
            return;
        }
        const Aabb box = Aabb::Between(origin, origin + direction * length).Grown(0);
        if (count == 0) around = box;
        around.min.setMin(box.min);
        around.max.setMax(box.max);
        casts[count++] = {i, origin, direction, length, btDbvtVolume::FromMM(box.min, box.max)};
    }
    if (count == 0) return;

    World& world = World::Get();
    world.PrepareForQueries();
    world.index.Search(around, filter.layers, TriggerLayers(filter), [&](Shape& shape) {
        if (!Passes(shape, filter)) return;
        for (Cast& cast : std::span(casts.data(), count)) {
            // The shared box also covers the gaps between the rays, so a shape found in it may lie
            // near only some of them, or none.
            if (!ShapeIndex::Touch(shape.leaf->volume, cast.box)) continue;
            if (const auto hit = shape.volume.Cast(cast.origin, cast.direction, cast.length, 0)) {
                cast.nearestShape = &shape;
                cast.nearest = *hit;
                cast.length = hit->distance;
            }
        }
    });
    for (const Cast& cast : std::span(casts.data(), count)) {
        if (cast.nearestShape) hits[cast.ray] = Describe(*cast.nearestShape, cast.nearest);
    }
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
    // A move of almost no length gives no usable direction to normalize, so shapes that barely
    // touch count as apart.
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
    // Visits all 32 layers, so that those left out of the mask are switched off: a mask of layers
    // 0 and 2 turns those two on and the other 30 off.
    for (int other = 0; other < 32; ++other) SetLayersMeet(layer, other, others & LayerBit(other));
}

bool Physics::IsSimulating() {
    return World::Get().simulating;
}

void Physics::SetSimulating(bool value) {
    World::Get().simulating = value;
}

}  // namespace engine
