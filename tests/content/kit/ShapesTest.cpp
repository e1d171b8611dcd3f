/*
 * Checks the shape builders and the cutting tools by numbers that can be worked out by hand.
 * Volume and Area reduce a shape to a single figure, which catches missing, doubled or inverted
 * faces without comparing triangles one by one.
 */
#include "content/kit/Shapes.h"

#include <gtest/gtest.h>

#include "content/kit/Cutting.h"

using namespace engine;
using namespace kit;

namespace {

// Right only for a closed shape whose faces all point outward.
float Volume(const Shape& shape) {
    float volume = 0;
    // Sums signed tetrahedra from the origin. The area normal is twice as long as the triangle's
    // area, so a third of the height times half of that length gives the 6.
    for (const Shape::Triangle& triangle : shape.triangles) volume += Dot(triangle.Centre(), triangle.AreaNormal()) / 6;
    return volume;
}

float Area(const Shape& shape) {
    float area = 0;
    for (const Shape::Triangle& triangle : shape.triangles) area += triangle.AreaNormal().Length() / 2;
    return area;
}

TEST(Shapes, SolidsAreClosedAndFaceOutward) {
    const Outline clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // Round shapes count as the polygons they are: a four-sided cylinder of radius 1 has a base of
    // 2, so 2 m of it hold 4. The L covers 3, extruded by 2 gives 6.
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[] = {
        {"box", Box({1, 2, 3}, {1, 2, 3}), 6},
        {"bevelled box", Box({}, {2, 2, 2}, 0.1f), 7.885f},
        {"upright beam", Beam({}, {0, 4, 0}, {0.5f, 1}), 2},
        {"downward cylinder", Cylinder({0, 2, 0}, {}, 1, 4), 4},
        {"cone", Cone({}, {3, 0, 0}, 1, 0, 4), 2},
        {"sphere", Sphere({}, 1, 64), 4.172f},
        {"concave extrusion", Extrude(clockwiseL, 2), 6},
        {"sideways extrusion", ExtrudeSideways(clockwiseL, 1), 3},
        {"mirrored", Box({2, 0, 0}, Vec3::One).Mirror(), 2},
        {"repeated", Box({2, 0, 0}, Vec3::One).RepeatAround(Vec3::Up, 3).Repeat({0, 2, 0}, 2), 6},
    };
    for (const auto& [name, shape, volume] : cases) {
        SCOPED_TRACE(name);
        // A closed shape keeps its volume wherever it stands; moving it off the origin exposes one
        // with a gap.
        EXPECT_NEAR(Volume(Shape(shape).Move({3, -2, 5})), volume, 0.01f);
        for (const Shape::Triangle& triangle : shape.triangles)
            ASSERT_GT(Dot(triangle.corners[0].normal, triangle.AreaNormal()), 0);
    }
}

TEST(Shapes, SmoothingKeepsCreasesAndTheMeshSharesVertices) {
    const auto vertexCount = [](float creaseDegrees) {
        return Box({}, Vec3::One)
            .Smooth(creaseDegrees)
            .ForEachVertex([](Vertex& v) { v.uv = {}; })
            .ToMesh()
            ->vertices.size();
    };
    // A cube's edges turn by 90 degrees. Below that limit they stay sharp, with 6 * 4 vertices;
    // above it the 8 corners are shared, once the uvs no longer differ.
    EXPECT_EQ(vertexCount(80), 24u);
    EXPECT_EQ(vertexCount(100), 8u);
}

TEST(Shapes, ASweptProfileKeepsItsDistanceRoundACorner) {
    // The profile runs 1 m outside the bend, so each 4 m leg grows to 5 m: 2 * 5 * 2 = 20.
    const Shape wall = Sweep({{1, 0}, {1, 2}}, {{0, 0, 0}, {0, 0, 4}, {-4, 0, 4}});
    EXPECT_NEAR(Area(wall), 20, 1e-4f);
    EXPECT_NEAR(wall.triangles.front().corners[0].normal.x, 1, 1e-4f);
}

TEST(Cutting, ASunkPieceAndItsWallsCloseTheHoleItLeft) {
    Shape block = Box({}, {4, 4, 4});
    Region region = Prism(Rectangle({-1, -0.5f}, {1, 0.5f}), Vec3::Right, Vec3::Up);
    // Limits the prism to the front half, or the back face would lose a patch too. The front loses
    // 2 of the block's 96.
    region.push_back({Vec3::Back, 0});
    Shape piece = TakeOut(block, region);
    EXPECT_NEAR(Area(piece), 2, 1e-4f);
    EXPECT_NEAR(Area(block), 94, 1e-3f);

    // The walls start from the piece's rim, so they are made before the piece moves. The pocket is
    // 2 * 1 * 1, which leaves 64 - 2 = 62.
    block.Add(Walls(piece, region, [](Vec3 point) { return point + Vec3::Back; }));
    block.Add(piece.Move(Vec3::Back));
    EXPECT_NEAR(Volume(block), 62, 1e-3f);
    EXPECT_NEAR(block.Raycast({0.2f, 0, 9}, Vec3::Back).value().z, 1, 1e-4f);
}

}  // namespace
