// A Mesh is the shape of something drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Prefetch.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mat4.h"
#include "engine/render/GpuSlot.h"
#include "engine/render/PixelBuffer.h"

namespace engine {

struct Vertex {
    Vec3 position{0, 0, 0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0, 0};
    Rgba8 color{255, 255, 255, 255};  // multiplies the material's colour
};

// How far each vertex moves at weight 100.
struct BlendShape {
    std::string name;
    std::vector<Vec3> positionDeltas;
    std::vector<Vec3> normalDeltas;  // may be empty
};

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

struct CombineEntry {
    static constexpr int AllSubMeshes = -1;

    MeshPtr mesh;
    Mat4 matrix;
    int subMesh = AllSubMeshes;
};

// Triangles over shared vertices, in one index list per material slot. A triangle faces the side from which its
// corners run clockwise: its normal is Cross(b - a, c - a).
class Mesh {
public:
    using Indices = std::vector<std::uint32_t>;

    static MeshPtr Create(std::vector<Vertex> vertices, Indices indices);
    // One sub-mesh that holds every entry, moved by its matrix.
    static MeshPtr Combine(std::span<const CombineEntry> entries);

    std::string name;
    std::vector<Vertex> vertices;
    std::vector<Indices> subMeshes;
    std::vector<BlendShape> blendShapes;
    // For a mesh that nothing but the graphics device reads, as baked scenery: its vertices are let go once the
    // device has its own copy, and its bounds stay as they were.
    bool drawnOnly = false;

    // Call after writing the fields of a mesh that has been drawn or measured. The methods below do so themselves.
    void MarkChanged();
    void Clear();
    std::uint32_t AddVertex(const Vertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, int subMesh = 0);
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d, int subMesh = 0);
    // Takes only the vertices that the chosen sub-meshes use; a mirroring matrix keeps the faces outward.
    void Append(const Mesh& source, const Mat4& matrix, int sourceSubMesh = CombineEntry::AllSubMeshes,
                int targetSubMesh = 0);
    // Smooths across shared vertices only, so split vertices stay creases.
    void RecalculateNormals();

    const Bounds& LocalBounds() const;
    int TriangleCount() const;
    std::uint32_t Revision() const { return revision; }

    int BlendShapeCount() const { return static_cast<int>(blendShapes.size()); }
    int BlendShapeIndex(std::string_view shapeName) const;  // -1 when absent
    // A copy without blend shapes, frozen at these weights (0..100, by shape index).
    MeshPtr Baked(std::span<const float> weights) const;
    // A copy with about that share of the triangles, straying at most `tolerance` times the mesh's size.
    MeshPtr Simplified(float share, float tolerance = 0.02f) const;

    // For the graphics device: word that it has a copy of the vertices now.
    void OnUploaded() const;
    // For a caller about to measure many meshes: asks early for the memory that LocalBounds reads.
    void PrefetchBounds() const { Prefetch(boundsRevision); }

    mutable GpuSlot gpu;

private:
    Indices& SubMesh(int index);
    // A mesh that was grown a vertex at a time has room for up to as many again, which a kept mesh need not hold.
    void FreeSpare();

    std::uint32_t revision = 1;
    mutable std::uint32_t boundsRevision = 0;
    mutable Bounds bounds;
};

}  // namespace engine
