#pragma once

#include <LinearMath/btAabbUtil2.h>
#include <LinearMath/btTransform.h>

#include <optional>

class btBvhTriangleMeshShape;

namespace engine {
class CollisionMesh;
}

namespace engine::physics {

// An axis-aligned box in the world.
struct Aabb {
    btVector3 min{0, 0, 0};
    btVector3 max{0, 0, 0};

    static Aabb Around(const btVector3& centre, const btVector3& reach) { return {centre - reach, centre + reach}; }
    static Aabb Between(const btVector3& a, const btVector3& b);
    Aabb Grown(float margin) const;
    bool Touches(const Aabb& other) const { return TestAabbAgainstAabb2(min, max, other.min, other.max); }
    bool Contains(const Aabb& other) const {
        return min.x() <= other.min.x() && min.y() <= other.min.y() && min.z() <= other.min.z() &&
               max.x() >= other.max.x() && max.y() >= other.max.y() && max.z() >= other.max.z();
    }
};

struct SurfaceHit {
    float distance = 0;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 1, 0};
};

// The geometry of a collider as it stands in the world, with exact tests. The general convex routines of the rigid-body
// library lose centimetres on a box the size of a city block, which a suspension would feel.
struct Volume {
    enum class Kind { Box, Capsule, Mesh };

    Kind kind = Kind::Box;
    btTransform pose = btTransform::getIdentity();
    // Box: the half size. Capsule: from the centre to the middle of one cap (zero for a sphere). Mesh: the scale.
    btVector3 extent{0, 0, 0};
    float radius = 0;
    btBvhTriangleMeshShape* triangles = nullptr;
    // Of a mesh, where that is known: it tells most of the rays that miss it at once.
    const CollisionMesh* mesh = nullptr;

    static Volume Sphere(const btVector3& centre, float radius);
    static Volume Capsule(const btVector3& from, const btVector3& to, float radius);

    bool IsEmpty() const { return kind == Kind::Mesh && !triangles; }
    Aabb Bounds() const {
        if (kind == Kind::Mesh) return MeshBounds();
        return SolidBounds();
    }
    // A point inside a box or capsule is its own answer. A mesh is searched no further than `reach`.
    std::optional<btVector3> ClosestPoint(const btVector3& point, float reach = BT_LARGE_FLOAT) const;
    // Moves a sphere (a ray for radius 0) along a unit direction. What it touches at the start is not hit.
    std::optional<SurfaceHit> Cast(const btVector3& origin, const btVector3& direction, float length,
                                   float castRadius) const;
    // Whether any of the surface may lie within the box.
    bool MayTouch(const Aabb& box) const;

private:
    Aabb MeshBounds() const;
    Aabb SolidBounds() const;
};

// The shortest move that takes `a` out of `b`, or nothing when they are apart. Only `b` may be a mesh, and then `a`
// must be a capsule.
std::optional<btVector3> Separation(const Volume& a, const Volume& b);
bool Overlap(const Volume& a, const Volume& b);
// The same for two boxes; when they are apart, `gap` is a distance that they are at least apart.
bool BoxesOverlap(const Volume& a, const Volume& b, float& gap);

}  // namespace engine::physics
