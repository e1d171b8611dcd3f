#include "engine/physics/CollisionMesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btAabbUtil2.h>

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

// Columns narrow enough that a wheel's ray mostly finds only a handful of leaves in its own.
constexpr float ColumnWidth = 4;  // m
constexpr int MostColumns = 1 << 16;
constexpr std::size_t MostListingsPerLeaf = 16;
constexpr int UnitsAcross = 1 << 16;  // of the search tree's quantised boxes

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

// The search tree's leaves sorted into columns across the mesh's two widest axes, in the tree's own units. A column
// lists, in the tree's order, every leaf whose box reaches into it. The tree's walk takes a leaf only when the leaf's
// own box passes its tests, since a parent's box holds its children's and the tests can only pass more often for a
// bigger box; so a ray that stays within one column meets the same leaves in the same order from that column's list.
struct CollisionMesh::Columns {
    std::array<int, 2> axes{0, 2};
    std::array<int, 2> shifts{}, across{};
    // Where each column's leaves begin, and where the last one's end; empty when the tree is not quantised.
    std::vector<std::uint32_t> starts;
    std::vector<btQuantizedBvhNode> leaves;

    // The one column that the box lies in, or -1.
    int Of(const unsigned short* low, const unsigned short* high) const {
        const int first = low[axes[0]] >> shifts[0], second = low[axes[1]] >> shifts[1];
        if (starts.empty() || first != high[axes[0]] >> shifts[0] || second != high[axes[1]] >> shifts[1]) return -1;
        return first * across[1] + second;
    }
};

struct CollisionMesh::Data {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
    // Drawn up at the first ray, since most meshes never see one; empty when the mesh has no finite size.
    std::optional<Footprint> footprint;
    std::optional<Columns> columns;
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

void CollisionMesh::CastRay(btTriangleCallback& callback, const btVector3& from, const btVector3& to) const {
    if (!data->shape) return;
    btBvhTriangleMeshShape& shape = *data->shape;
    if (!data->columns) data->columns = MakeColumns();
    const Columns& columns = *data->columns;
    const btQuantizedBvh& tree = *shape.getOptimizedBvh();

    // The box and the slab test of the tree's own walk, term for term.
    btVector3 low = from, high = from;
    low.setMin(to);
    high.setMax(to);
    unsigned short lowest[3], highest[3];
    tree.quantizeWithClamp(lowest, low, 0);
    tree.quantizeWithClamp(highest, high, 1);
    const int column = columns.Of(lowest, highest);
    if (column < 0) return shape.performRaycast(&callback, from, to);
    btVector3 direction = to - from;
    direction.safeNormalize();
    const btScalar reach = direction.dot(to - from);
    btVector3 inverse;
    for (int axis = 0; axis < 3; ++axis) inverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
    const unsigned sign[3] = {inverse[0] < 0, inverse[1] < 0, inverse[2] < 0};

    const btVector3& scaling = shape.getMeshInterface()->getScaling();
    for (std::uint32_t i = columns.starts[column]; i < columns.starts[column + 1]; ++i) {
        const btQuantizedBvhNode& leaf = columns.leaves[i];
        if (!testQuantizedAabbAgainstQuantizedAabb(lowest, highest, leaf.m_quantizedAabbMin, leaf.m_quantizedAabbMax)) {
            continue;
        }
        const btVector3 bounds[2] = {tree.unQuantize(leaf.m_quantizedAabbMin),
                                     tree.unQuantize(leaf.m_quantizedAabbMax)};
        btScalar enter = 1;
        if (!btRayAabb2(from, inverse, sign, bounds, enter, 0, reach)) continue;
        const int triangle = leaf.getTriangleIndex();
        btVector3 corners[3];
        for (int corner = 0; corner < 3; ++corner) {
            const Vec3 point = data->vertices[data->indices[3 * triangle + corner]];
            corners[corner] = {point.x * scaling.x(), point.y * scaling.y(), point.z * scaling.z()};
        }
        callback.processTriangle(corners, leaf.getPartId(), triangle);
    }
}

CollisionMesh::Columns CollisionMesh::MakeColumns() const {
    Columns columns;
    btQuantizedBvh& tree = *data->shape->getOptimizedBvh();
    const QuantizedNodeArray& nodes = tree.getQuantizedNodeArray();
    if (!tree.isQuantized() || nodes.size() == 0) return columns;

    // The root's subtree is the whole tree; the array beyond it is unused.
    const int count = nodes[0].isLeafNode() ? 1 : nodes[0].getEscapeIndex();
    const unsigned short none[3] = {0, 0, 0}, most[3] = {UnitsAcross - 1, UnitsAcross - 1, UnitsAcross - 1};
    const btVector3 size = tree.unQuantize(most) - tree.unQuantize(none);
    const int thinnest = size.minAxis();
    columns.axes = thinnest == 0 ? std::array{1, 2} : thinnest == 1 ? std::array{0, 2} : std::array{0, 1};
    for (int axis = 0; axis < 2; ++axis) {
        const float unitsPerColumn = ColumnWidth * UnitsAcross / size[columns.axes[axis]];
        int& shift = columns.shifts[axis];
        while (shift < 15 && static_cast<float>(2 << shift) <= unitsPerColumn) ++shift;
    }
    while ((UnitsAcross >> columns.shifts[0]) * (UnitsAcross >> columns.shifts[1]) > MostColumns) {
        ++columns.shifts[columns.shifts[0] <= columns.shifts[1] ? 0 : 1];
    }
    const auto forColumns = [&](const btQuantizedBvhNode& leaf, auto visit) {
        const int a = columns.axes[0], b = columns.axes[1];
        for (int first = leaf.m_quantizedAabbMin[a] >> columns.shifts[0];
             first <= leaf.m_quantizedAabbMax[a] >> columns.shifts[0]; ++first) {
            for (int second = leaf.m_quantizedAabbMin[b] >> columns.shifts[1];
                 second <= leaf.m_quantizedAabbMax[b] >> columns.shifts[1]; ++second) {
                visit(first * columns.across[1] + second);
            }
        }
    };
    // Triangles far longer than a column would be listed in many; in wider columns each lies under a ray no more often.
    const auto listings = [&] {
        std::size_t total = 0;
        for (int i = 0; i < count; ++i) {
            if (nodes[i].isLeafNode()) forColumns(nodes[i], [&](int) { ++total; });
        }
        return total;
    };
    const std::size_t mostListings = MostListingsPerLeaf * static_cast<std::size_t>(count / 2 + 1);
    while (columns.shifts[0] < 15 && columns.shifts[1] < 15 && listings() > mostListings) {
        ++columns.shifts[0];
        ++columns.shifts[1];
    }
    columns.across = {UnitsAcross >> columns.shifts[0], UnitsAcross >> columns.shifts[1]};

    columns.starts.assign(static_cast<std::size_t>(columns.across[0]) * columns.across[1] + 1, 0);
    for (int i = 0; i < count; ++i) {
        if (nodes[i].isLeafNode()) forColumns(nodes[i], [&](int column) { ++columns.starts[column + 1]; });
    }
    for (std::size_t column = 1; column < columns.starts.size(); ++column) {
        columns.starts[column] += columns.starts[column - 1];
    }
    columns.leaves.resize(columns.starts.back());
    std::vector<std::uint32_t> next(columns.starts.begin(), columns.starts.end() - 1);
    for (int i = 0; i < count; ++i) {
        if (nodes[i].isLeafNode()) {
            forColumns(nodes[i], [&](int column) { columns.leaves[next[column]++] = nodes[i]; });
        }
    }
    return columns;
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
