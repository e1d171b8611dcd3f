#include "engine/physics/CollisionMesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <stdexcept>
#include <vector>

namespace engine {

struct CollisionMesh::Data {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

CollisionMesh::CollisionMesh(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices)
    : data(std::make_unique<Data>()) {
    for (const std::uint32_t index : indices) {
        if (index >= vertices.size()) throw std::out_of_range("A collision mesh refers to a vertex it does not have");
    }
    data->vertices.assign(vertices.begin(), vertices.end());
    data->indices.assign(indices.begin(), indices.end());
    const int triangleCount = static_cast<int>(indices.size() / 3);
    if (triangleCount == 0) return;

    data->array = std::make_unique<btTriangleIndexVertexArray>(triangleCount, data->indices.data(), 3 * sizeof(int),
                                                               static_cast<int>(vertices.size()), &data->vertices[0].x,
                                                               sizeof(Vec3));
    data->shape = std::make_unique<btBvhTriangleMeshShape>(data->array.get(), true);
}

CollisionMesh::~CollisionMesh() = default;

std::span<const Vec3> CollisionMesh::Vertices() const {
    return data->vertices;
}

btBvhTriangleMeshShape* CollisionMesh::Triangles() const {
    return data->shape.get();
}

}  // namespace engine
