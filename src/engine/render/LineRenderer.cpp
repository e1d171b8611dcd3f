/*
 * Builds a ribbon in world space, two vertices per point, and has both the bounds and the ribbon
 * go through Points() first, so that a pending layout runs before either reads a point.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

namespace engine {

LineRenderer::LineRenderer() {
    static const MaterialPtr plain = [] {
        MaterialPtr material = Material::Create(Shader::Unlit, "Line");
        material->blend = BlendMode::Alpha;
        material->doubleSided = true;
        return material;
    }();
    materials = {plain};
    shadowCasting = ShadowCasting::Off;
}

const std::vector<Vec3>& LineRenderer::Points() {
    if (stale) {
        // Cleared before the event, so that a handler can read Points() without recursing, and a
        // MarkStale() made during it holds for the next read.
        stale = false;
        OnLayOut.Raise(points);
    }
    return points;
}

Bounds LineRenderer::MeshBounds() {
    Bounds bounds;
    for (const Vec3 point : Points()) bounds.Include(Bounds::Around(InWorld(point), Vec3::One * width));
    return bounds;
}

const Mesh* LineRenderer::MeshFacing(const Pose& eye) {
    Points();
    ribbon.Clear();
    const Rgba8 tint = Rgba8::From(color);
    float u = 0;
    for (std::size_t i = 0; i < points.size(); i++) {
        const Vec3 before = InWorld(points[i > 0 ? i - 1 : 0]);
        const Vec3 point = InWorld(points[i]);
        const Vec3 after = InWorld(points[std::min(i + 1, points.size() - 1)]);
        const Vec3 normal = liesFlat ? Vec3::Up : (eye.position - point).Normalized();
        const Vec3 side = Cross(normal, after - before).Normalized() * (width * 0.5f);
        // With a width of 0.2, a point 1 m further on adds 5 to u. The first point is its own
        // neighbour and adds 0.
        u += Distance(before, point) / std::max(width, TinyLength);
        const std::uint32_t left = ribbon.AddVertex({point - side, normal, {u, 1}, tint});
        const std::uint32_t right = ribbon.AddVertex({point + side, normal, {u, 0}, tint});
        if (i == 0) continue;
        // At the second point left is 2 and right is 3, which gives the triangles 0, 2, 3 and 0,
        // 3, 1.
        ribbon.AddTriangle(left - 2, left, right);
        ribbon.AddTriangle(left - 2, right, right - 2);
    }
    return &ribbon;
}

}  // namespace engine
