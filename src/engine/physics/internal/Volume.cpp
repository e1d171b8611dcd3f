/*
 * Answers geometric questions about boxes, capsules and triangle meshes in world space: bounds,
 * nearest point, casts and the push that parts two volumes. A cast goes to a slab test, a library
 * raycast or a stepwise advance that needs nothing but a nearest-point function. Separation works
 * the same way: boxes use separating axes, while anything with a capsule reduces to the gap
 * between its axis and the other shape. Meshes are searched in their own unscaled space, so
 * queries are carried there and the triangles found are carried back.
 */
#include "engine/physics/internal/Volume.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/physics/CollisionMesh.h"
#include "engine/physics/internal/Convert.h"

namespace engine::physics {
namespace {

// Compared with lengths, squared lengths and cosines alike. Against a squared length it means
// 0.001 units, so a shorter segment counts as a point.
constexpr float Tiny = 1e-6f;
// Advance stops below this distance but aims for half of it, so that rounding does not leave it
// hovering just outside the limit.
constexpr float TouchDistance = 5e-4f;
constexpr int CastIterations = 24;
constexpr int SegmentIterations = 4;

btVector3 Splat(float value) {
    return {value, value, value};
}

// The projection is clamped to the ends: on a segment from x = 0 to 4, a point at x = 6 gives 24 /
// 16 = 1.5, cut to 1, hence the far end. A segment with hardly any length returns its start
// instead of dividing by almost zero.
btVector3 ClosestOnSegment(const btVector3& from, const btVector3& to, const btVector3& point) {
    const btVector3 along = to - from;
    const float length2 = along.length2();
    return length2 < Tiny ? from : from + along * std::clamp((point - from).dot(along) / length2, 0.0f, 1.0f);
}

btVector3 ClosestOnAxis(const Volume& capsule, const btVector3& point) {
    return ClosestOnSegment(capsule.pose(-capsule.extent), capsule.pose(capsule.extent), point);
}

struct Triangle {
    btVector3 corner[3];

    // A point lies over the face when it is on the inner side of all three edges. The normal comes
    // from the same corners, so either winding works. Otherwise the nearest point on an edge is
    // the answer.
    btVector3 ClosestPoint(const btVector3& point) const {
        const btVector3 normal = (corner[1] - corner[0]).cross(corner[2] - corner[0]);
        // A triangle collapsed to a line or point has no usable normal; its edges alone then
        // answer, and the division by the normal's length is never reached.
        bool overFace = normal.length2() > Tiny * Tiny;
        btVector3 best = corner[0];
        for (int i = 0; i < 3; ++i) {
            const btVector3& from = corner[i];
            const btVector3& to = corner[(i + 1) % 3];
            overFace = overFace && (to - from).cross(point - from).dot(normal) >= 0;
            const btVector3 onEdge = ClosestOnSegment(from, to, point);
            if (onEdge.distance2(point) < best.distance2(point)) best = onEdge;
        }
        return overFace ? point - normal * ((point - corner[0]).dot(normal) / normal.length2()) : best;
    }
};

// Triangles are picked by their bounding boxes, so a visited one may still miss the box. Visitors
// get corners in world space and must do the exact test themselves.
template <class Visit>
void ForTriangles(const Volume& mesh, const Aabb& box, Visit visit) {
    struct Callback : btTriangleCallback {
        const Volume& mesh;
        Visit& visit;
        Callback(const Volume& mesh, Visit& visit) : mesh(mesh), visit(visit) {}
        void processTriangle(btVector3* c, int, int) override {
            visit(Triangle{
                {mesh.pose(c[0] * mesh.extent), mesh.pose(c[1] * mesh.extent), mesh.pose(c[2] * mesh.extent)}});
        }
    } callback(mesh, visit);

    Aabb local;
    btTransformAabb(box.min, box.max, 0, mesh.pose.inverse(), local.min, local.max);
    // A negative scale swaps the ends: -2 to 4 divided by -2 gives 1 to -2, which Between sorts
    // back into -2 to 1.
    local = Aabb::Between(local.min / mesh.extent, local.max / mesh.extent);
    mesh.triangles->processAllTriangles(&callback, local.min, local.max);
}

// Steps to the plane that separates the sphere from a convex shape until they touch; no step can pass the shape.
template <class Convex>
std::optional<SurfaceHit> Advance(const Convex& closestPoint, const btVector3& origin, const btVector3& direction,
                                  float length, float radius) {
    float travelled = 0;
    for (int i = 0; i < CastIterations; ++i) {
        const btVector3 centre = origin + direction * travelled;
        const btVector3 point = closestPoint(centre);
        const float distance = centre.distance(point);
        // A sphere that touches at the start is no hit. The test against Tiny also keeps the
        // normal below from being divided by zero, as when a ray starts inside a solid and the
        // nearest point is the centre itself.
        if (distance < Tiny || (i == 0 && distance <= radius)) return {};
        const btVector3 normal = (centre - point) / distance;
        const float closing = -direction.dot(normal);
        // The shape lies wholly behind the plane through its nearest point. A sphere that moves
        // along that plane or away from it can therefore never arrive.
        if (closing < Tiny) return {};
        if (distance - radius < TouchDistance) return SurfaceHit{travelled, point, normal};
        // The free distance is divided by the speed of approach. With distance 3, radius 1 and
        // closing 0.5, the step is (2 - 0.00025) / 0.5 = 3.9995.
        travelled += (distance - radius - TouchDistance / 2) / closing;
        if (travelled > length) return {};
    }
    // Running out of steps counts as a miss.
    return {};
}

// Clips the ray against the three pairs of faces in the box's own axes. It hits if the last entry
// comes before the first exit.
std::optional<SurfaceHit> RayToBox(const Volume& box, const btVector3& origin, const btVector3& direction,
                                   float length) {
    const btVector3 start = box.pose.invXform(origin);
    // A vector times a matrix uses the transpose, which for a rotation is the inverse, so this
    // turns the direction into the box's axes.
    const btVector3 along = direction * box.pose.getBasis();
    float enter = 0;
    float leave = length;
    int face = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < Tiny) {
            if (std::abs(start[axis]) > box.extent[axis]) return {};
            continue;
        }
        // This is the face the ray leaves by, and the opposite one is where it enters. From x = -5
        // along +x with half size 1, it enters at 4 and leaves at 6.
        const float side = std::copysign(box.extent[axis], along[axis]);
        const float nearSide = (-side - start[axis]) / along[axis];
        if (nearSide > enter) {
            enter = nearSide;
            face = axis;
        }
        leave = std::min(leave, (side - start[axis]) / along[axis]);
    }
    // No face was entered if the ray starts inside the box, so that is a miss, as in Advance.
    if (face < 0 || enter > leave) return {};
    return SurfaceHit{enter, origin + direction * enter,
                      box.pose.getBasis().getColumn(face) * -std::copysign(1.0f, along[face])};
}

// Both ends of the ray are moved into the unscaled mesh. Pose and scale keep proportions along a
// line, so the fraction found there holds for the world length too: 0.25 of a length of 10 is 2.5.
std::optional<SurfaceHit> RayToMesh(const Volume& mesh, const btVector3& origin, const btVector3& direction,
                                    float length) {
    struct Nearest : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btVector3 normal{0, 0, 0};
        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
            normal = hitNormal;
            // The library keeps the returned fraction as its new limit, so later triangles count
            // only if they are nearer.
            return fraction;
        }
    } nearest(mesh.pose.invXform(origin) / mesh.extent, mesh.pose.invXform(origin + direction * length) / mesh.extent);

    if (!mesh.mesh) {
        mesh.triangles->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    } else if (mesh.mesh->MayBeHitBetween(FromBullet(nearest.m_from), FromBullet(nearest.m_to))) {
        mesh.mesh->CastRay(nearest, nearest.m_from, nearest.m_to);
    }
    // Only a hit sets the normal, so zero means that nothing was met.
    if (nearest.normal.isZero()) return {};
    const float distance = nearest.m_hitFraction * length;
    // Normals scale inversely to the surface: under scale (2, 1, 1), a normal along (1, 1, 0)
    // turns to (0.5, 1, 0) before it is made unit length again.
    return SurfaceHit{distance, origin + direction * distance,
                      mesh.pose.getBasis() * (nearest.normal / mesh.extent).normalized()};
}

std::optional<SurfaceHit> SphereToMesh(const Volume& mesh, const btVector3& origin, const btVector3& direction,
                                       float length, float radius) {
    std::optional<SurfaceHit> nearest;
    ForTriangles(mesh, Aabb::Between(origin, origin + direction * length).Grown(radius), [&](const Triangle& triangle) {
        const auto closestPoint = [&](const btVector3& point) { return triangle.ClosestPoint(point); };
        // Each triangle is a convex shape of its own. Passing the best distance as the length lets
        // later ones win only if they are no farther.
        if (auto hit = Advance(closestPoint, origin, direction, nearest ? nearest->distance : length, radius)) {
            nearest = hit;
        }
    });
    return nearest;
}

// The separating-axis test, in the axes of `a`. When the boxes are apart, `gap` is how far apart they are along the
// axis that tells it, which they are at least.
std::optional<btVector3> SeparateBoxes(const Volume& a, const Volume& b, float* gap = nullptr) {
    // Row i is axis i of `b` seen from `a`, and multiplying by the matrix takes a direction from
    // the axes of `a` to those of `b`. One matrix thus serves both uses.
    const btMatrix3x3 axesOfB = b.pose.getBasis().transposeTimes(a.pose.getBasis());
    const btMatrix3x3& axesOfA = btMatrix3x3::getIdentity();
    const btVector3 offset = -a.pose.invXform(b.pose.getOrigin());
    float least = BT_LARGE_FLOAT;
    btVector3 way(0, 1, 0);
    const auto overlapsAlong = [&](const btVector3& axis) {
        // Both reaches along the axis less the distance of the centres: half sizes 1 and 2 with
        // centres 2.5 apart overlap by 0.5, and with centres 5 apart give -2, a gap of 2.
        const float depth =
            a.extent.dot(axis.absolute()) + b.extent.dot((axesOfB * axis).absolute()) - std::abs(offset.dot(axis));
        if (depth < least) {
            least = depth;
            // `offset` runs from `b` to `a`, so the way is turned to push `a` away from `b`.
            way = offset.dot(axis) < 0 ? -axis : axis;
        }
        if (depth < 0 && gap) *gap = -depth;
        return depth >= 0;
    };
    for (int i = 0; i < 3; ++i) {
        if (!overlapsAlong(axesOfA[i]) || !overlapsAlong(axesOfB[i])) return {};
    }
    // Boxes that share an axis, as upright ones do, have no further direction to be apart in.
    constexpr float Parallel = 0.99999f;
    if (std::abs(axesOfB[1].y()) < Parallel) {
        for (int i = 0; i < 9; ++i) {
            const btVector3 axis = axesOfA[i / 3].cross(axesOfB[i % 3]);
            // Nearly parallel edges have a cross product too short to normalise. They add no
            // direction that the face axes have not covered.
            if (axis.length2() > Tiny && !overlapsAlong(axis.normalized())) return {};
        }
    }
    return a.pose.getBasis() * way * least;
}

// The way out of a box for a sphere whose centre is inside it.
btVector3 OutOfBox(const Volume& box, const btVector3& centre, float radius) {
    const btVector3 local = box.pose.invXform(centre);
    const btVector3 depth = box.extent - local.absolute();
    // The face with the least depth is the shortest way out. For half size (2, 1, 3) and a centre
    // at (0.5, 0.8, 0), the depths are 1.5, 0.2 and 3, so it leaves through +y by 0.2 plus the
    // radius.
    const int face = depth.minAxis();
    return box.pose.getBasis().getColumn(face) * std::copysign(depth[face] + radius, local[face]);
}

// From the nearest point of a convex shape to the nearest point of the capsule's axis, found by turns.
template <class Convex>
btVector3 GapToAxis(const Volume& capsule, const Convex& closestPoint, btVector3& onAxis) {
    onAxis = capsule.pose.getOrigin();
    if (!capsule.extent.isZero()) {
        const btVector3 ends[] = {capsule.pose(-capsule.extent), capsule.pose(capsule.extent)};
        // Each turn takes the shape's point nearest to the axis point, then the axis point nearest
        // to that, so the gap never widens.
        for (int i = 0; i < SegmentIterations; ++i) onAxis = ClosestOnSegment(ends[0], ends[1], closestPoint(onAxis));
        // Four turns can stop short when the axis runs almost along the surface, so both ends are
        // tried as well.
        for (const btVector3& end : ends) {
            if (end.distance2(closestPoint(end)) < onAxis.distance2(closestPoint(onAxis))) onAxis = end;
        }
    }
    return onAxis - closestPoint(onAxis);
}

// Returns only the missing part of the distance: a gap of 0.3 where 0.5 is needed gives a move of
// 0.2. Exact contact gives a zero move, which still counts as touching. A gap with no direction is
// resolved upwards.
std::optional<btVector3> Widen(const btVector3& gap, float needed) {
    const float distance = gap.length();
    if (distance > needed) return {};
    return distance < Tiny ? btVector3(0, needed, 0) : gap * ((needed - distance) / distance);
}

std::optional<btVector3> SeparateCapsule(const Volume& capsule, const Volume& other) {
    btVector3 onAxis;
    if (other.kind == Volume::Kind::Capsule) {
        // The other capsule is reduced to its bare axis and both radii are added, so the gap keeps
        // a direction even when the surfaces are deep in each other.
        const auto closestPoint = [&](const btVector3& point) { return ClosestOnAxis(other, point); };
        return Widen(GapToAxis(capsule, closestPoint, onAxis), capsule.radius + other.radius);
    }
    if (other.kind == Volume::Kind::Box) {
        const auto closestPoint = [&](const btVector3& point) { return *other.ClosestPoint(point); };
        const btVector3 gap = GapToAxis(capsule, closestPoint, onAxis);
        // Once the axis itself enters the box the gap vanishes and tells no direction, so the
        // nearest face decides.
        return gap.length2() < Tiny ? OutOfBox(other, onAxis, capsule.radius) : Widen(gap, capsule.radius);
    }
    std::optional<btVector3> deepest;
    ForTriangles(other, capsule.Bounds(), [&](const Triangle& triangle) {
        const auto closestPoint = [&](const btVector3& point) { return triangle.ClosestPoint(point); };
        const auto move = Widen(GapToAxis(capsule, closestPoint, onAxis), capsule.radius);
        // Only the largest push is kept, not a sum, so the capsule may still touch another
        // triangle after one move.
        if (move && (!deepest || move->length2() > deepest->length2())) deepest = move;
    });
    return deepest;
}

}  // namespace

Aabb Aabb::Between(const btVector3& a, const btVector3& b) {
    Aabb box{a, a};
    box.min.setMin(b);
    box.max.setMax(b);
    return box;
}

Aabb Aabb::Grown(float margin) const {
    return {min - Splat(margin), max + Splat(margin)};
}

Volume Volume::Sphere(const btVector3& centre, float radius) {
    return Capsule(centre, centre, radius);
}

// The pose is never turned; the direction of the axis lives in the extent alone. A sphere is the
// case where that extent is zero.
Volume Volume::Capsule(const btVector3& from, const btVector3& to, float radius) {
    return {Kind::Capsule, btTransform(btMatrix3x3::getIdentity(), (from + to) / 2), (to - from) / 2, radius};
}

// The box of a box or capsule is asked for at every move. Reached by columns, three lanes at once, its terms are the
// ones that turning the half size by the basis row by row would add, in the same order.
Aabb Volume::SolidBounds() const {
    using lanes::Lanes;
    using Bits = std::uint32_t __attribute__((vector_size(16)));
    // Clears the sign bits, as std::abs does, and the fourth lane, which holds nothing.
    const auto absolute = [&](const btVector3& vector) {
        return reinterpret_cast<Lanes>(reinterpret_cast<Bits>(ToLanes(vector)) & Bits{~0u >> 1, ~0u >> 1, ~0u >> 1, 0});
    };
    const btMatrix3x3& basis = pose.getBasis();
    const Lanes row0 = absolute(basis[0]), row1 = absolute(basis[1]), row2 = absolute(basis[2]);
    // Gives the x of both rows, then the y of both. Index 7 below picks the cleared fourth lane of
    // the last row, so every column ends in zero.
    const Lanes firsts = __builtin_shufflevector(row0, row1, 0, 4, 1, 5);
    const Lanes column0 = __builtin_shufflevector(firsts, row2, 0, 1, 4, 7);
    const Lanes column1 = __builtin_shufflevector(firsts, row2, 2, 3, 5, 7);
    const Lanes column2 = __builtin_shufflevector(__builtin_shufflevector(row0, row1, 2, 6, 2, 6), row2, 0, 1, 6, 7);
    const Lanes size = absolute(extent);
    // A box of half size (2, 1, 1) turned 45 degrees about y reaches 0.707 * 2 + 0.707 * 1 = 2.12
    // along x.
    const Lanes reach = column0 * size[0] + column1 * size[1] + column2 * size[2] + Lanes{radius, radius, radius, 0};
    const Lanes centre = ToLanes(pose.getOrigin());
    const Lanes low = centre - reach, high = centre + reach;
    return {{low[0], low[1], low[2]}, {high[0], high[1], high[2]}};
}

Aabb Volume::MeshBounds() const {
    const Aabb local = Aabb::Between(triangles->getLocalAabbMin() * extent, triangles->getLocalAabbMax() * extent);
    Aabb world;
    // The margin gives even a perfectly flat mesh a box with some thickness.
    btTransformAabb(local.min, local.max, TouchDistance, pose, world.min, world.max);
    return world;
}

std::optional<btVector3> Volume::ClosestPoint(const btVector3& point, float reach) const {
    if (kind == Kind::Box) {
        const btVector3 local = pose.invXform(point);
        btVector3 clamped = local;
        clamped.setMax(-extent);
        clamped.setMin(extent);
        // Adds the correction to the point instead of transforming the clamped one back, so a
        // point inside comes back exactly as it was.
        return point + pose.getBasis() * (clamped - local);
    }
    if (kind == Kind::Capsule) {
        const btVector3 onAxis = ClosestOnAxis(*this, point);
        const float distance = onAxis.distance(point);
        // The division is reached only beyond the radius, so the distance cannot be zero. At
        // distance 2 and radius 0.5, the surface lies a quarter of the way from the axis.
        return distance <= radius ? point : onAxis.lerp(point, radius / distance);
    }
    std::optional<btVector3> best;
    ForTriangles(*this, Aabb::Around(point, Splat(reach)), [&](const Triangle& triangle) {
        const btVector3 candidate = triangle.ClosestPoint(point);
        if (!best || candidate.distance2(point) < best->distance2(point)) best = candidate;
    });
    return best;
}

std::optional<SurfaceHit> Volume::Cast(const btVector3& origin, const btVector3& direction, float length,
                                       float castRadius) const {
    if (kind == Kind::Mesh) {
        return castRadius > 0 ? SphereToMesh(*this, origin, direction, length, castRadius)
                              : RayToMesh(*this, origin, direction, length);
    }
    if (kind == Kind::Box && castRadius <= 0) return RayToBox(*this, origin, direction, length);
    // Boxes and capsules always have a nearest point, so the result can be dereferenced unchecked.
    return Advance([this](const btVector3& point) { return *ClosestPoint(point); }, origin, direction, length,
                   castRadius);
}

bool Volume::MayTouch(const Aabb& box) const {
    // Only bounds are compared, here and for each triangle below, so the answer may be yes for a
    // near miss but not no for a real touch.
    if (kind != Kind::Mesh) return Bounds().Touches(box);
    bool found = false;
    ForTriangles(*this, box, [&](const Triangle& triangle) {
        found = found || TestTriangleAgainstAabb2(triangle.corner, box.min, box.max);
    });
    return found;
}

std::optional<btVector3> Separation(const Volume& a, const Volume& b) {
    if (a.kind == Volume::Kind::Capsule) return SeparateCapsule(a, b);
    if (a.kind == Volume::Kind::Box && b.kind == Volume::Kind::Box) return SeparateBoxes(a, b);
    // A box against a mesh, or two meshes, is reported as apart without a test.
    if (b.kind != Volume::Kind::Capsule) return {};
    const auto move = SeparateCapsule(b, a);
    // The move found takes `b` out of `a`, so `a` has to go the opposite way.
    return move ? std::optional(-*move) : std::nullopt;
}

bool Overlap(const Volume& a, const Volume& b) {
    return Separation(a, b).has_value();
}

// Does not check the kinds, and leaves `gap` unwritten when the boxes overlap.
bool BoxesOverlap(const Volume& a, const Volume& b, float& gap) {
    return SeparateBoxes(a, b, &gap).has_value();
}

}  // namespace engine::physics
