/*
 * Edits a list of loose triangles in place, and at the end welds them into an indexed mesh. Edits
 * return the shape itself, so that calls chain and take effect in the order written: a Tint after
 * DarkenBelow wipes out the shade. As triangles share no corners, Smooth and ToMesh find those
 * that belong together by hashing rounded values with KeyOf. Winding and stored normals both tell
 * which way a face looks, so an edit that reverses one has to keep the other in step.
 */
#include "content/kit/Shape.h"

#include <algorithm>
#include <unordered_map>

using namespace engine;

namespace kit {
namespace {

// Compared with the squared length of AreaNormal, which is twice the area long. Two legs of 0.1 mm
// at a right angle give 1e-8, squared 1e-16, and the triangle is dropped; legs of 1 mm give 1e-12,
// and it stays.
constexpr float SmallestAreaSquared = 1e-15f;
constexpr float PositionSteps = 10000;  // per metre: closer points count as one
constexpr float NormalSteps = 200;
constexpr float UvSteps = 4096;

// Multiplying carries bits upwards only, so the shift brings the high ones back down. The order of
// the values counts.
std::uint64_t Mix(std::uint64_t hash, std::int64_t value) {
    hash = (hash ^ static_cast<std::uint64_t>(value)) * 0x9E3779B97F4A7C15ull;
    return hash ^ hash >> 29;
}

std::uint64_t Mix(std::uint64_t hash, Vec3 v, float steps) {
    for (int axis = 0; axis < 3; ++axis) hash = Mix(hash, std::lrint(v[axis] * steps));
    return hash;
}

std::uint64_t KeyOf(Vec3 position) {
    return Mix(1, position, PositionSteps);
}

// ToMesh compares keys alone, so whatever should keep two vertices apart must go into the key.
std::uint64_t KeyOf(const Vertex& v) {
    const std::uint64_t hash = Mix(Mix(KeyOf(v.position), v.normal, NormalSteps), {v.uv.x, v.uv.y, 0}, UvSteps);
    return Mix(hash, std::int64_t{v.color.r} << 24 | v.color.g << 16 | v.color.b << 8 | v.color.a);
}

// By angle, so that it does not matter how a quad was halved; by size, so that bevels leave large faces flat.
float CornerWeight(const Shape::Triangle& triangle, int corner) {
    const Vec3 at = triangle.corners[corner].position;
    const Vec3 a = (triangle.corners[(corner + 1) % 3].position - at).Normalized();
    const Vec3 b = (triangle.corners[(corner + 2) % 3].position - at).Normalized();
    // Rounding can push the dot product of unit vectors past 1, where acos gives NaN. At the same
    // angle, a face of four times the area weighs twice as much.
    return std::acos(Clamp(Dot(a, b), -1.0f, 1.0f)) * std::sqrt(triangle.AreaNormal().Length());
}

Vec3 UnitNormal(const Shape::Triangle& triangle) {
    const Vec3 normal = triangle.AreaNormal();
    const float length = normal.Length();
    // Up stands in for a triangle without area, which has no direction to divide out.
    return length > 0 ? normal / length : Vec3::Up;
}

void AddFlat(Shape& shape, Shape::Triangle triangle) {
    if (triangle.AreaNormal().LengthSquared() < SmallestAreaSquared) return;
    const Vec3 normal = UnitNormal(triangle);
    for (Vertex& corner : triangle.corners) corner.normal = normal;
    shape.triangles.push_back(triangle);
}

}  // namespace

Vec3 Shape::Triangle::AreaNormal() const {
    return Cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
}

Vec3 Shape::Triangle::Centre() const {
    return (corners[0].position + corners[1].position + corners[2].position) / 3;
}

Shape& Shape::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
    AddFlat(*this, {{Vertex{a}, Vertex{b}, Vertex{c}}});
    return *this;
}

Shape& Shape::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const Vertex first{.position = a, .uv = {0, 0}}, third{.position = c, .uv = {1, 1}};
    AddFlat(*this, {{first, Vertex{.position = b, .uv = {0, 1}}, third}});
    // When two neighbouring corners coincide, one half has no area and is dropped, so callers
    // cannot count on two triangles.
    AddFlat(*this, {{first, third, Vertex{.position = d, .uv = {1, 0}}}});
    return *this;
}

Shape& Shape::Add(const Shape& other) {
    // `other` must be another shape, since a vector cannot insert a range of its own. Mirror and
    // the repeats pass copies.
    triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
    return *this;
}

Shape& Shape::Move(Vec3 offset) {
    return ForEachVertex([&](Vertex& v) { v.position += offset; });
}

Shape& Shape::Turn(Quat rotation) {
    return ForEachVertex([&](Vertex& v) {
        v.position = rotation * v.position;
        v.normal = rotation * v.normal;
    });
}

Shape& Shape::Scale(Vec3 factors) {
    // Normals take the inverse factors to stay square to the surface: under {2, 1, 1} a slope's
    // (0.71, 0.71, 0) becomes (0.45, 0.89, 0). No factor may be zero.
    const Vec3 inverse{1 / factors.x, 1 / factors.y, 1 / factors.z};
    ForEachVertex([&](Vertex& v) {
        v.position = engine::Scale(v.position, factors);
        v.normal = engine::Scale(v.normal, inverse).Normalized();
    });
    // One or three negative factors reverse the winding, and swapping two corners restores it. Two
    // of them amount to a half turn, which leaves it right.
    if (factors.x * factors.y * factors.z < 0) {
        for (Triangle& triangle : triangles) std::swap(triangle.corners[1], triangle.corners[2]);
    }
    return *this;
}

Shape& Shape::Mirror() {
    return Add(Shape(*this).Scale({-1, 1, 1}));
}

Shape& Shape::RepeatAround(Vec3 axis, int count) {
    const Shape first = *this;
    // Turns the first copy each time, not the latest, so that rounding does not add up. A count of
    // 4 adds turns of 90, 180 and 270 degrees.
    for (int i = 1; i < count; ++i) Add(Shape(first).Turn(Quat::AngleAxis(360.0f * i / count, axis)));
    return *this;
}

Shape& Shape::Repeat(Vec3 step, int count) {
    Shape copy = *this;
    for (int i = 1; i < count; ++i) Add(copy.Move(step));
    return *this;
}

Shape& Shape::Flip() {
    for (Triangle& triangle : triangles) std::swap(triangle.corners[1], triangle.corners[2]);
    return ForEachVertex([](Vertex& v) { v.normal = -v.normal; });
}

Shape& Shape::FaceAwayFrom(Vec3 point) {
    float outward = 0;
    // Each term is six times the signed volume between the triangle and the point, so large faces
    // outweigh small ones. A unit cube around the point gives 6.
    for (const Triangle& triangle : triangles) outward += Dot(triangle.AreaNormal(), triangle.Centre() - point);
    return outward < 0 ? Flip() : *this;
}

Shape& Shape::FaceTowards(Vec3 direction) {
    float along = 0;
    // On a closed surface the terms cancel out to about zero, so this sum only tells something
    // about an open one.
    for (const Triangle& triangle : triangles) along += Dot(triangle.AreaNormal(), direction);
    return along < 0 ? Flip() : *this;
}

Shape& Shape::Smooth(float creaseDegrees) {
    struct Corner {
        std::uint64_t key;
        Vertex* vertex;
        Vec3 faceNormal;
        float weight;
    };
    // Holds pointers into `triangles`, so that list must not grow or shrink until the normals are
    // written.
    std::vector<Corner> corners;
    corners.reserve(triangles.size() * 3);
    for (Triangle& triangle : triangles) {
        const Vec3 normal = UnitNormal(triangle);
        for (int i = 0; i < 3; ++i) {
            corners.push_back(
                {KeyOf(triangle.corners[i].position), &triangle.corners[i], normal, CornerWeight(triangle, i)});
        }
    }
    std::stable_sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.key < b.key; });

    const float leastAgreement = std::cos(creaseDegrees * DegToRad);
    for (auto first = corners.begin(); first != corners.end();) {
        const auto last = std::find_if(first, corners.end(), [&](const Corner& c) { return c.key != first->key; });
        // Each corner sums the faces at its point that agree with its own, so one point can hold
        // several normals. At 40 degrees the limit is 0.77: a box's edges, at 0, stay hard, while
        // those of a 12-sided cylinder, at 0.87, are rounded. Only face normals are read, so those
        // already written do not disturb the next sum.
        for (auto corner = first; corner != last; ++corner) {
            Vec3 sum;
            for (auto other = first; other != last; ++other) {
                if (Dot(corner->faceNormal, other->faceNormal) >= leastAgreement)
                    sum += other->faceNormal * other->weight;
            }
            // Opposed faces can cancel out, and the corner then falls back on its own face.
            corner->vertex->normal = sum.Length() > TinyLength ? sum.Normalized() : corner->faceNormal;
        }
        first = last;
    }
    return *this;
}

Shape& Shape::Tint(Color color) {
    const Rgba8 packed = Rgba8::From(color);
    return ForEachVertex([&](Vertex& v) { v.color = packed; });
}

Shape& Shape::DarkenBelow(float low, float high, float shade) {
    return ForEachVertex([&](Vertex& v) {
        // With low 0, high 1 and shade 0.5, a point at height 0.5 gets the factor 0.75, and a
        // channel of 200 becomes 150.
        const float factor = Lerp(shade, 1, InverseLerp(low, high, v.position.y));
        for (std::uint8_t* channel : {&v.color.r, &v.color.g, &v.color.b}) {
            *channel = static_cast<std::uint8_t>(*channel * factor);
        }
    });
}

Shape& Shape::SetGroup(int group) {
    for (Triangle& triangle : triangles) triangle.group = group;
    return *this;
}

Shape& Shape::MapByBox(float metresPerTile) {
    for (Triangle& triangle : triangles) {
        const Vec3 facing = Abs(triangle.AreaNormal());
        for (Vertex& v : triangle.corners) {
            const Vec3 p = v.position / metresPerTile;
            // Ties go to y, then to x. With 2 metres to a tile, the point (0, 1, 3) on a face
            // towards x gets (1.5, 0.5). Positions are read as they stand, so a later Move or Turn
            // carries the mapping along.
            if (facing.y >= facing.x && facing.y >= facing.z) {
                v.uv = p.XZ();
            } else {
                v.uv = {facing.x >= facing.z ? p.z : p.x, p.y};
            }
        }
    }
    return *this;
}

Shape& Shape::ForEachVertex(const std::function<void(Vertex&)>& change) {
    for (Triangle& triangle : triangles) {
        for (Vertex& corner : triangle.corners) change(corner);
    }
    return *this;
}

Shape Shape::Where(const std::function<bool(const Triangle&)>& test) const {
    Shape chosen;
    std::copy_if(triangles.begin(), triangles.end(), std::back_inserter(chosen.triangles), test);
    return chosen;
}

Shape Shape::Group(int group) const {
    return Where([&](const Triangle& triangle) { return triangle.group == group; });
}

Bounds Shape::Measure() const {
    Bounds bounds;
    for (const Triangle& triangle : triangles) {
        for (const Vertex& corner : triangle.corners) bounds.Include(corner.position);
    }
    return bounds;
}

std::optional<Vec3> Shape::Raycast(Vec3 origin, Vec3 direction) const {
    constexpr float Slack = 1e-4f;  // so that no ray slips between two triangles
    float nearest = Infinity;
    for (const Triangle& triangle : triangles) {
        const Vec3 a = triangle.corners[0].position;
        const Vec3 ab = triangle.corners[1].position - a, ac = triangle.corners[2].position - a;
        const Vec3 across = Cross(direction, ac);
        const float determinant = Dot(ab, across);
        // Zero means that the ray runs parallel to the triangle, or that the triangle has no area.
        if (determinant == 0) continue;
        const float u = Dot(origin - a, across) / determinant;
        if (u < -Slack || u > 1 + Slack) continue;
        const Vec3 swept = Cross(origin - a, ab);
        // u and v are the shares of ab and ac that lead to the hit, so inside both are positive
        // and add up to at most 1. The distance counts in lengths of `direction`, which need not
        // be a unit vector; below zero it lies behind the origin.
        const float v = Dot(direction, swept) / determinant, distance = Dot(ac, swept) / determinant;
        if (v >= -Slack && u + v <= 1 + Slack && distance >= 0) nearest = std::min(nearest, distance);
    }
    return nearest < Infinity ? std::optional(origin + direction * nearest) : std::nullopt;
}

MeshPtr Shape::ToMesh() const {
    std::vector<Vertex> vertices;
    Mesh::Indices indices;
    indices.reserve(triangles.size() * 3);
    std::unordered_map<std::uint64_t, std::uint32_t> known(triangles.size() * 2);
    for (const Triangle& triangle : triangles) {
        for (const Vertex& corner : triangle.corners) {
            // Offers the next free index, which a known key ignores in favour of its own, so a new
            // vertex must be pushed before the next corner. The six corners of a flat quad end as
            // four vertices.
            const auto [entry, isNew] = known.try_emplace(KeyOf(corner), vertices.size());
            if (isNew) vertices.push_back(corner);
            indices.push_back(entry->second);
        }
    }
    // Shared corners leave the list short of what it has room for, and the mesh is kept for as long as it is shown.
    vertices.shrink_to_fit();
    return Mesh::Create(std::move(vertices), std::move(indices));
}

MeshPtr Shape::ToLeanMesh(float metres) const {
    const MeshPtr mesh = ToMesh();
    if (IsEmpty()) return mesh;
    const Vec3 size = mesh->LocalBounds().Size();
    // The tolerance is passed as a share of the longest side: 0.002 on a shape 4 metres long gives
    // 0.0005. An empty shape has left by now, having no size to divide by.
    return mesh->Simplified(0, metres / std::max({size.x, size.y, size.z}));
}

void AddBlendShape(Mesh& mesh, std::string name, const std::function<Vec3(Vec3)>& target) {
    BlendShape shape{std::move(name)};
    // One offset for each vertex, in the order of `mesh.vertices`, so that order must not change
    // afterwards.
    for (const Vertex& vertex : mesh.vertices)
        shape.positionDeltas.push_back(target(vertex.position) - vertex.position);
    mesh.blendShapes.push_back(std::move(shape));
    mesh.MarkChanged();
}

}  // namespace kit
