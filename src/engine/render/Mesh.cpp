/*
 * Builds and transforms indexed triangle meshes whose sub-meshes share one vertex list. Adding or
 * clearing geometry ends in MarkChanged(), whose new revision makes LocalBounds() measure again
 * and whose stale flag marks the device's copy as out of date. Combine() and Simplified() both go
 * through Append(), which copies only the vertices that a triangle uses. OnUploaded() may drop the
 * vertices, so work that reads them, such as Baked() or Simplified(), has to come before it.
 */
#include "engine/render/Mesh.h"

#include <meshoptimizer.h>

#include <algorithm>

namespace engine {
namespace {

constexpr float FullWeight = 100;
constexpr std::uint32_t Unmapped = ~0u;

// Unlike Normalized, this copes with the tiny cross products of small triangles.
Vec3 Direction(Vec3 vector) {
    const float length = vector.Length();
    // A triangle without area gives a zero vector, which has no length to divide by.
    return length > 0 ? vector / length : Vec3::Up;
}

}  // namespace

MeshPtr Mesh::Create(std::vector<Vertex> vertices, Indices indices) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = std::move(vertices);
    mesh->subMeshes.push_back(std::move(indices));
    return mesh;
}

MeshPtr Mesh::Combine(std::span<const CombineEntry> entries) {
    MeshPtr combined = Create({}, {});
    for (const CombineEntry& entry : entries) {
        if (entry.mesh) combined->Append(*entry.mesh, entry.matrix, entry.subMesh);
    }
    combined->FreeSpare();
    return combined;
}

void Mesh::MarkChanged() {
    revision++;
    gpu.stale = true;
}

// The sub-meshes stay, emptied, and the vectors keep their capacity, so that a mesh rebuilt each
// frame need not allocate while it fits.
void Mesh::Clear() {
    vertices.clear();
    for (Indices& indices : subMeshes) indices.clear();
    blendShapes.clear();
    MarkChanged();
}

void Mesh::FreeSpare() {
    vertices.shrink_to_fit();
    for (Indices& indices : subMeshes) indices.shrink_to_fit();
}

// Growing the list can move it, so a reference from an earlier call may no longer hold. Writes
// through the reference need a MarkChanged() after them.
Mesh::Indices& Mesh::SubMesh(int index) {
    if (index >= std::ssize(subMeshes)) subMeshes.resize(index + 1);
    return subMeshes.at(index);
}

std::uint32_t Mesh::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    MarkChanged();
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, int subMesh) {
    Indices& indices = SubMesh(subMesh);
    indices.insert(indices.end(), {a, b, c});
    MarkChanged();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d, int subMesh) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // With 4 vertices there already, the triangles are 4, 5, 6 and 4, 6, 7.
    AddTriangle(first, first + 1, first + 2, subMesh);
    AddTriangle(first, first + 2, first + 3, subMesh);
}

void Mesh::Append(const Mesh& source, const Mat4& matrix, int sourceSubMesh, int targetSubMesh) {
    // The inverse transpose keeps normals perpendicular to their surface when the matrix scales
    // unevenly.
    const Mat4 normalMatrix = matrix.Inverse().Transposed();
    const bool mirrors = matrix.Determinant() < 0;
    Indices mapped(source.vertices.size(), Unmapped);
    const auto take = [&](std::uint32_t index) {
        // A source vertex is copied at its first use and found again after that; at() throws for
        // an index past the vertices.
        if (mapped.at(index) == Unmapped) {
            Vertex vertex = source.vertices[index];
            vertex.position = matrix.Point(vertex.position);
            vertex.normal = Direction(normalMatrix.Vector(vertex.normal));
            mapped[index] = AddVertex(vertex);
        }
        return mapped[index];
    };
    for (int subMesh = 0; subMesh < std::ssize(source.subMeshes); subMesh++) {
        if (sourceSubMesh != CombineEntry::AllSubMeshes && subMesh != sourceSubMesh) continue;
        const Indices& indices = source.subMeshes[subMesh];
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::uint32_t a = take(indices[i]), b = take(indices[i + 1]), c = take(indices[i + 2]);
            // A mirroring matrix, such as a scale of -1 in x, turns triangles inside out; swapping
            // b and c turns them back.
            AddTriangle(a, mirrors ? c : b, mirrors ? b : c, targetSubMesh);
        }
    }
}

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = {};
    for (const Indices& indices : subMeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            Vertex &a = vertices.at(indices[i]), &b = vertices.at(indices[i + 1]), &c = vertices.at(indices[i + 2]);
            // The cross product is twice the triangle's area long, so larger triangles count for
            // more in a shared vertex.
            const Vec3 byArea = Cross(b.position - a.position, c.position - a.position);
            for (Vertex* corner : {&a, &b, &c}) corner->normal += byArea;
        }
    }
    for (Vertex& vertex : vertices) vertex.normal = Direction(vertex.normal);
    MarkChanged();
}

const Bounds& Mesh::LocalBounds() const {
    if (boundsRevision != revision) {
        boundsRevision = revision;
        bounds = {};
        for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    }
    return bounds;
}

void Mesh::OnUploaded() const {
    if (!drawnOnly || vertices.empty()) return;
    // Measured while the vertices are still there. The revision is left alone, since a new one
    // would have the bounds measured again from nothing.
    LocalBounds();
    // The device reads a mesh through a const reference, but every mesh is made by Create or as a plain object, never
    // as a constant.
    std::vector<Vertex>().swap(const_cast<Mesh*>(this)->vertices);
}

int Mesh::TriangleCount() const {
    std::size_t corners = 0;
    for (const Indices& indices : subMeshes) corners += indices.size();
    return static_cast<int>(corners / 3);
}

int Mesh::BlendShapeIndex(std::string_view shapeName) const {
    for (int index = 0; index < BlendShapeCount(); index++) {
        if (blendShapes[index].name == shapeName) return index;
    }
    return -1;
}

MeshPtr Mesh::Baked(std::span<const float> weights) const {
    auto baked = std::make_shared<Mesh>();
    baked->name = name;
    baked->vertices = vertices;
    baked->subMeshes = subMeshes;
    for (std::size_t index = 0; index < std::min(weights.size(), blendShapes.size()); index++) {
        const BlendShape& shape = blendShapes[index];
        // A weight of 50 gives a share of 0.5, which moves a vertex by half its delta; several
        // shapes add up.
        const float share = weights[index] / FullWeight;
        for (std::size_t i = 0; i < vertices.size(); i++) {
            if (i < shape.positionDeltas.size()) baked->vertices[i].position += shape.positionDeltas[i] * share;
            if (i < shape.normalDeltas.size()) baked->vertices[i].normal += shape.normalDeltas[i] * share;
        }
    }
    for (Vertex& vertex : baked->vertices) vertex.normal = Direction(vertex.normal);
    return baked;
}

// Open edges stay as they are, so that no crack opens toward a mesh that this one meets.
MeshPtr Mesh::Simplified(float share, float tolerance) const {
    Mesh thinned;
    thinned.vertices = vertices;
    thinned.subMeshes = subMeshes;
    auto compact = std::make_shared<Mesh>();
    compact->name = name;
    compact->subMeshes.resize(subMeshes.size());
    for (int subMesh = 0; subMesh < std::ssize(subMeshes); subMesh++) {
        Indices& indices = thinned.subMeshes[subMesh];
        if (indices.empty()) continue;
        // Rounds down to whole triangles: 300 indices at a share of 0.25 are 100 triangles, of
        // which 25 are wanted, or 75 indices.
        const auto wanted = static_cast<std::size_t>(indices.size() / 3 * Clamp01(share)) * 3;
        // The result may stay above the wanted count where the tolerance or the locked borders
        // allow no more.
        indices.resize(meshopt_simplify(indices.data(), subMeshes[subMesh].data(), indices.size(),
                                        &vertices.at(0).position.x, vertices.size(), sizeof(Vertex), wanted, tolerance,
                                        meshopt_SimplifyLockBorder, nullptr));
        // Leaves behind the vertices no longer used. One that two sub-meshes still share is copied
        // once for each.
        compact->Append(thinned, {}, subMesh, subMesh);
    }
    compact->FreeSpare();
    return compact;
}

}  // namespace engine
