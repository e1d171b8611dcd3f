#include "engine/physics/CollisionMesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

constexpr int CellsAcross = 64;
// A ray that passes this near a triangle may be found to hit it: the library's test lets a point lie up to a
// ten-thousandth of the triangle's size outside it, and rounding moves it by a little more.
constexpr float SizeAllowance = 1e-3f;
constexpr float PlaceAllowance = 1e-5f;  // of the distance from the mesh's origin
constexpr float LeastAllowance = 1e-3f;

float Reach(Vec3 point) {
    return std::max({std::abs(point.x), std::abs(point.y), std::abs(point.z)});
}

}  // namespace

// Which cells of a grid across the mesh's two widest axes have a triangle in or near them.
struct CollisionMesh::Footprint {
    std::array<int, 2> axes{0, 2};
    std::array<float, 2> low{}, cellsPerUnit{};
    // A row of cells along the second axis for each cell along the first; empty when the mesh has no finite size.
    std::vector<std::uint64_t> rows;

    // Never decreases as the value grows, so that boxes that overlap have cells that do.
    int Cell(int axis, float value) const {
        const float at = (value - low[axis]) * cellsPerUnit[axis];
        return static_cast<int>(std::clamp(at, 0.0f, static_cast<float>(CellsAcross - 1)));
    }
    // The rows and, as a mask within a row, the cells that the box covers.
    std::pair<int, int> Rows(Vec3 min, Vec3 max) const { return {Cell(0, min[axes[0]]), Cell(0, max[axes[0]])}; }
    std::uint64_t Mask(Vec3 min, Vec3 max) const {
        const int first = Cell(1, min[axes[1]]), last = Cell(1, max[axes[1]]);
        return (~std::uint64_t{0} >> (CellsAcross - 1 - last)) & (~std::uint64_t{0} << first);
    }
};

struct CollisionMesh::Data {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
    // Drawn up at the first ray, since most meshes never see one; empty when the mesh has no finite size.
    std::optional<Footprint> footprint;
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

bool CollisionMesh::MayBeHitBetween(Vec3 from, Vec3 to) const {
    if (!data->shape) return false;
    if (!data->footprint) data->footprint = MakeFootprint();
    const Footprint& print = *data->footprint;
    if (print.rows.empty() || !IsFinite(from) || !IsFinite(to)) return true;
    const Vec3 allowance = Vec3::One * (PlaceAllowance * std::max(Reach(from), Reach(to)) + LeastAllowance);
    const Vec3 min = Min(from, to) - allowance, max = Max(from, to) + allowance;
    const std::uint64_t mask = print.Mask(min, max);
    const auto [first, last] = print.Rows(min, max);
    for (int row = first; row <= last; ++row) {
        if (print.rows[row] & mask) return true;
    }
    return false;
}

CollisionMesh::Footprint CollisionMesh::MakeFootprint() const {
    Footprint print;
    Vec3 low = data->vertices[0], high = low;
    for (const Vec3 vertex : data->vertices) {
        if (!IsFinite(vertex)) return print;
        low = Min(low, vertex);
        high = Max(high, vertex);
    }
    const Vec3 size = high - low;
    const int thinnest = size.x <= size.y && size.x <= size.z ? 0 : size.y <= size.z ? 1 : 2;
    print.axes = thinnest == 0 ? std::array{1, 2} : thinnest == 1 ? std::array{0, 2} : std::array{0, 1};
    for (int axis = 0; axis < 2; ++axis) {
        print.low[axis] = low[print.axes[axis]];
        const float extent = size[print.axes[axis]];
        print.cellsPerUnit[axis] = extent > 0 ? CellsAcross / extent : 0;
    }

    print.rows.assign(CellsAcross, 0);
    for (std::size_t first = 0; first + 2 < data->indices.size(); first += 3) {
        const std::array corners{data->vertices[data->indices[first]], data->vertices[data->indices[first + 1]],
                                 data->vertices[data->indices[first + 2]]};
        const float longestEdge = std::max(
            {Distance(corners[0], corners[1]), Distance(corners[1], corners[2]), Distance(corners[2], corners[0])});
        const float reach = std::max({Reach(corners[0]), Reach(corners[1]), Reach(corners[2])});
        const Vec3 allowance = Vec3::One * (SizeAllowance * longestEdge + PlaceAllowance * reach + LeastAllowance);
        const Vec3 min = Min(Min(corners[0], corners[1]), corners[2]) - allowance;
        const Vec3 max = Max(Max(corners[0], corners[1]), corners[2]) + allowance;
        const std::uint64_t mask = print.Mask(min, max);
        const auto [firstRow, lastRow] = print.Rows(min, max);
        for (int row = firstRow; row <= lastRow; ++row) print.rows[row] |= mask;
    }
    return print;
}

}  // namespace engine
