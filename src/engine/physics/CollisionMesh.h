#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/math/Vector.h"

class btBvhTriangleMeshShape;
class btTriangleCallback;
class btVector3;

namespace engine {

// Triangles with a search tree, made once and shared by any number of mesh colliders. Both faces are solid.
class CollisionMesh {
public:
    CollisionMesh(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices);
    ~CollisionMesh();

    std::span<const Vec3> Vertices() const;
    // Null for a mesh without triangles.
    btBvhTriangleMeshShape* Triangles() const;
    // Whether a ray between two points of the mesh's own space may hit it. False is sure, and is told from a coarse map
    // of where the triangles lie, far sooner than the search tree would tell it.
    bool MayBeHitBetween(Vec3 from, Vec3 to) const;
    // Tells the callback of each triangle that the ray between two points of the mesh's own space may hit: the same
    // triangles in the same order as the search tree's walk from its root, for a short ray found far sooner.
    void CastRay(btTriangleCallback& callback, const btVector3& from, const btVector3& to) const;

private:
    struct Data;
    struct Footprint;
    struct Columns;

    Footprint MakeFootprint() const;
    Columns MakeColumns() const;
    std::unique_ptr<Data> data;
};

}  // namespace engine
