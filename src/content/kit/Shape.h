// A surface being modelled: loose triangles that are moved, tinted, cut and joined, and at last turned into a Mesh.
//
//     Shape bench = Box({0, 0.45f, 0}, {1.6f, 0.06f, 0.5f}, 0.01f).Tint(wood);
//     bench.Add(Box({0.7f, 0.22f, 0}, {0.06f, 0.44f, 0.4f}).Tint(iron).Mirror());
//     Solid(root, "Bench", bench.ToMesh(), materials::Matte());
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/render/Mesh.h"

namespace kit {

// Points in a plane, in either direction round.
using Outline = std::vector<engine::Vec2>;
using Path = std::vector<engine::Vec3>;

class Shape {
public:
    struct Triangle {
        std::array<engine::Vertex, 3> corners;
        int group = 0;  // lets one shape hold what will be drawn with several materials

        // Twice the area long.
        engine::Vec3 AreaNormal() const;
        engine::Vec3 Centre() const;
    };

    std::vector<Triangle> triangles;

    // Flat, and facing the side from which the corners run clockwise. A triangle without area is dropped.
    Shape& AddTriangle(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c);
    // Mapped from (0, 0) at a over (0, 1) at b to (1, 1) at c.
    Shape& AddQuad(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d);
    Shape& Add(const Shape& other);

    Shape& Move(engine::Vec3 offset);
    Shape& Turn(engine::Quat rotation);
    Shape& Turn(float pitch, float yaw, float roll) { return Turn(engine::Quat::Euler(pitch, yaw, roll)); }
    // Negative factors keep the faces outward.
    Shape& Scale(engine::Vec3 factors);
    // Adds its own reflection in the plane x = 0.
    Shape& Mirror();
    // Becomes `count` copies, evenly turned about an axis through the origin, or each a step further on.
    Shape& RepeatAround(engine::Vec3 axis, int count);
    Shape& Repeat(engine::Vec3 step, int count);
    Shape& Flip();
    // Flips the whole when most of it faces the point, or away from the direction.
    Shape& FaceAwayFrom(engine::Vec3 point);
    Shape& FaceTowards(engine::Vec3 direction);
    // Rounds the shading across every edge that bends less than this.
    Shape& Smooth(float creaseDegrees = 40);

    Shape& Tint(engine::Color color);
    // Multiplies the colours, from `shade` at the height `low` up to 1 at `high`: baked shadow near the ground.
    Shape& DarkenBelow(float low, float high, float shade);
    Shape& SetGroup(int group);
    // Projects each triangle along the axis that it faces most.
    Shape& MapByBox(float metresPerTile);
    Shape& ForEachVertex(const std::function<void(engine::Vertex&)>& change);

    Shape Where(const std::function<bool(const Triangle&)>& test) const;
    Shape Group(int group) const;
    bool IsEmpty() const { return triangles.empty(); }
    engine::Bounds Measure() const;
    // The first point that a ray meets, on either side of a triangle.
    std::optional<engine::Vec3> Raycast(engine::Vec3 origin, engine::Vec3 direction) const;

    // Joins equal vertices. For coarser levels of detail see Mesh::Simplified.
    engine::MeshPtr ToMesh() const;
    // The same without the vertices, mostly left by cutting, that move the surface by less than that.
    engine::MeshPtr ToLeanMesh(float metres) const;
};

// Adds a blend shape that takes each vertex to where `target` says.
void AddBlendShape(engine::Mesh& mesh, std::string name, const std::function<engine::Vec3(engine::Vec3)>& target);

}  // namespace kit
