/*
 * Splits triangles along planes, one half-space after another. Divide is the core: it trims a
 * triangle by each side of a region in turn, gathers what falls off as the rest, and puts what
 * survives every side inside. Within keeps only that inside, TakeOut keeps both parts, and Walls
 * finds the border edges of a cut piece by measuring them against the same region. An empty region
 * bounds nothing, so everything counts as inside it.
 */
#include "content/kit/Cutting.h"

#include <algorithm>

#include "content/kit/Shapes.h"

using namespace engine;

namespace kit {
namespace {

using Face = std::vector<Vertex>;

// A point nearer to a plane than this counts as lying on it and goes to both parts of a cut, which
// spares the cut slivers made by rounding.
constexpr float OnPlane = 2e-5f;

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.normal, b.normal, t).Normalized(), Lerp(a.uv, b.uv, t), a.color};
}

bool IsClearOf(const Shape::Triangle& triangle, const Region& region) {
    return std::any_of(region.begin(), region.end(), [&](const HalfSpace& side) {
        return std::all_of(triangle.corners.begin(), triangle.corners.end(),
                           [&](const Vertex& v) { return side.Excess(v.position) > -OnPlane; });
    });
}

// Keeps the part within the half-space, and returns the rest.
Face Trim(Face& face, const HalfSpace& side) {
    Face kept, rest;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Vertex &from = face[i], &to = face[(i + 1) % face.size()];
        const float a = side.Excess(from.position), b = side.Excess(to.position);
        if (a < OnPlane) kept.push_back(from);
        if (a > -OnPlane) rest.push_back(from);
        // A new point needs ends on opposite sides, both clear of the plane, so a - b cannot come
        // near zero. With a = -1 and b = 3 the cut lies at t = 0.25.
        if (std::min(a, b) <= -OnPlane && std::max(a, b) >= OnPlane) {
            kept.push_back(Between(from, to, a / (a - b)));
            // Both parts get the very same vertex, so that no gap opens between them.
            rest.push_back(kept.back());
        }
    }
    face = std::move(kept);
    return rest;
}

void AddFan(Shape& shape, const Face& face, int group) {
    for (std::size_t i = 2; i < face.size(); ++i) shape.triangles.push_back({{face[0], face[i - 1], face[i]}, group});
}

// Adds the triangle's part in the region to `inside`, and gives the rest; nothing when it has no such part.
std::optional<Shape> Divide(const Shape::Triangle& triangle, const Region& region, Shape& inside) {
    if (IsClearOf(triangle, region)) return std::nullopt;
    Face face(triangle.corners.begin(), triangle.corners.end());
    Shape rest;
    for (const HalfSpace& side : region) {
        AddFan(rest, Trim(face, side), triangle.group);
        // Nothing is left inside, so the pieces are dropped and TakeOut keeps the triangle whole.
        if (face.size() < 3) return std::nullopt;
    }
    AddFan(inside, face, triangle.group);
    return rest;
}

}  // namespace

Region Prism(const Outline& outline, Vec3 xAxis, Vec3 yAxis) {
    const float side = Sign(SignedArea(outline));
    Region region;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 along = (outline[(i + 1) % outline.size()] - outline[i]).Normalized();
        if (along == Vec2{}) continue;
        const Vec2 outward = Vec2{along.y, -along.x} * side;
        // The limit is in the outline's own units, so the axes must have unit length and stand at
        // right angles.
        region.push_back({xAxis * outward.x + yAxis * outward.y, Dot(outward, outline[i])});
    }
    return region;
}

Shape Within(const Shape& shape, const Region& region) {
    Shape inside;
    for (const Shape::Triangle& triangle : shape.triangles) Divide(triangle, region, inside);
    return inside;
}

Shape TakeOut(Shape& shape, const Region& region) {
    Shape inside, outside;
    outside.triangles.reserve(shape.triangles.size());
    for (const Shape::Triangle& triangle : shape.triangles) {
        if (const auto rest = Divide(triangle, region, inside)) {
            outside.Add(*rest);
        } else {
            outside.triangles.push_back(triangle);
        }
    }
    shape = std::move(outside);
    return inside;
}

Shape Walls(const Shape& piece, const Region& region, const std::function<Vec3(Vec3)>& moved) {
    Shape walls;
    for (const Shape::Triangle& triangle : piece.triangles) {
        for (int i = 0; i < 3; ++i) {
            const Vec3 a = triangle.corners[i].position, b = triangle.corners[(i + 1) % 3].position;
            // Twice the cutting tolerance, as new points carry rounding of their own. Both ends
            // must touch the same side; an edge that runs from one side to another is no border.
            const bool isBorder = std::any_of(region.begin(), region.end(), [&](const HalfSpace& side) {
                return side.Excess(a) > -2 * OnPlane && side.Excess(b) > -2 * OnPlane;
            });
            if (isBorder) walls.AddQuad(a, b, moved(b), moved(a));
        }
    }
    return walls;
}

}  // namespace kit
