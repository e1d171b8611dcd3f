#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/math/Vector.h"

class btBvhTriangleMeshShape;

namespace engine {

// Triangles with a search tree, made once and shared by any number of mesh colliders. Both faces are solid.
class CollisionMesh {
public:
    CollisionMesh(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices);
    ~CollisionMesh();

    std::span<const Vec3> Vertices() const;
    // Null for a mesh without triangles.
    btBvhTriangleMeshShape* Triangles() const;

private:
    struct Data;
    std::unique_ptr<Data> data;
};

}  // namespace engine
