/*
 * Generates the meshes of tyres, rims, brakes and simple one-piece wheels. Round parts are
 * profiles turned about the axle, and spokes are strips lofted through a few stations, repeated
 * around the axle and then joined by one barrel and one hub. The radii and x positions of the
 * parts are tuned to each other through Lip and Edge, so a change to either moves the places where
 * they meet.
 */
#include "content/vehicles/body/WheelShapes.h"

#include <stdexcept>

#include "content/kit/Shapes.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

constexpr int Sides = 22;
constexpr float Edge = 0.0825f;  // half the narrowest tyre
constexpr float Lip = SmallestRimRadius;
constexpr Color Recess = Color::Hex(0x1C1C1E), Inner = Color::Hex(0x77777A), Flank = Color::Hex(0xA4A4A8);

// A profile {radius, x} turned about the axle.
Shape Turned(const Outline& profile, int sides = Sides, float creaseDegrees = 40) {
    return Lathe(profile, sides, creaseDegrees).Turn(0, 0, -90);
}

// One cross-section of a spoke. The section is set upright at its radius and then swung about the
// axle by degrees, so stations with different angles make the spoke sweep sideways.
struct Station {
    float radius, degrees, halfWidth, x;
};

// A spoke through its stations, from the hub outward.
Shape Spoke(std::initializer_list<Station> stations) {
    constexpr float Depth = 0.028f;
    std::vector<Path> face, left, right;
    for (const Station& station : stations) {
        const Quat turn = Quat::AngleAxis(station.degrees, Vec3::Right);
        const auto at = [&](float side, float sunk) {
            return turn * Vec3{station.x - sunk, station.radius, side * station.halfWidth};
        };
        face.push_back({at(-1, 0), at(1, 0)});
        // The flanks slope outward as they sink: a half width of 0.03 becomes 0.039 at the bottom.
        // The spoke has no back.
        left.push_back({at(-1.3f, Depth), at(-1, 0)});
        right.push_back({at(1, 0), at(1.3f, Depth)});
    }
    // The tint comes before the face is added, so it colours the flanks and leaves the face as it
    // is.
    return Loft(left).Add(Loft(right)).Tint(Flank).Add(Loft(face)).Flip();
}

Shape Pair(const Shape& spoke) {
    // Mirroring z reverses the angle, so a station at 22 degrees gets a twin at -22.
    return Shape(spoke).Scale({1, 1, -1}).Add(spoke);
}

// The lip, with a polished step `dish` wide inside it, and the dark barrel behind.
Shape Barrel(float dish) {
    const float inner = Lip - dish;
    // Both profiles contain the point at inner, which closes the seam between step and barrel. A
    // wider dish also lies deeper: 0.05 puts that point at radius 0.175 and x 0.0415.
    return Turned({{Lip + 0.006f, Edge - 0.004f}, {Lip - 0.005f, Edge + 0.003f}, {inner, Edge - 0.006f - dish * 0.7f}})
        .Add(Turned({{inner, Edge - 0.006f - dish * 0.7f}, {inner - 0.004f, -Edge}}).Tint(Inner));
}

Shape Hub(float radius, float x) {
    return Turned({{radius, x - 0.025f}, {radius * 0.9f, x + 0.002f}, {0.024f, x + 0.004f}}, 10)
        .Add(Turned({{0.024f, x + 0.004f}, {0, x + 0.008f}}, 10).Tint(Recess));
}

Shape Spoked(Shape spoke, int count, float hubRadius, float hubX, float dish = 0.014f) {
    return spoke.RepeatAround(Vec3::Right, count).Add(Barrel(dish)).Add(Hub(hubRadius, hubX));
}

Shape SteelRim() {
    constexpr float FaceX = 0.06f;
    // The holes are dark hexagons laid 0.006 in front of the flat face, not openings. They cover
    // radii up to 0.171 and so stay on the flat part, which runs from 0.11 to 0.18.
    Shape hole = Polygon(Circle({0, 0.15f}, 0.021f, 6)).Turn(0, 90, 0).Move({FaceX + 0.006f, 0, 0}).Tint(Recess);
    return Turned({{Lip + 0.006f, Edge - 0.004f},
                   {Lip - 0.005f, Edge + 0.003f},
                   {0.2f, 0.04f},
                   {0.18f, FaceX},
                   {0.11f, FaceX}})
        .Add(Turned({{0.115f, FaceX - 0.002f}, {0.085f, Edge}, {0, Edge + 0.012f}}, Sides / 2))
        .Add(hole.RepeatAround(Vec3::Right, 8));
}

}  // namespace

Shape TyreShape() {
    constexpr float Tread = 0.35f, Bulge = 0.009f;
    // The shoulders bend by about 51 and 48 degrees. That is more than the default crease angle of
    // 40, so 70 is passed to keep them smooth.
    Shape tyre = Turned({{Lip - 0.02f, -Edge},
                         {Tread - 0.02f, -Edge},
                         {Tread, 0.025f - Edge},
                         {Tread, Edge - 0.022f},
                         {Tread - 0.016f, Edge + 0.002f},
                         {0.285f, Edge + Bulge},
                         {Lip, Edge - 0.003f}},
                        Sides, 70);
    // Maps 0 to 2, 0.5 to 1 and 1 to 0: the texture runs the other way and repeats twice.
    return tyre.ForEachVertex([](Vertex& v) { v.uv.x = 2 - 2 * v.uv.x; });
}

Shape RimShape(std::string_view rim) {
    // A spoke has to end beyond Lip minus the rim's dish, or a gap would show at the barrel. End
    // is 0.213 against 0.211 for the default dish; "five", with its wider dish, stops at 0.2
    // against 0.195.
    constexpr float End = Lip - 0.012f;
    if (rim == "steel") return SteelRim();
    if (rim == "five")
        return Spoked(Spoke({{0.03f, 0, 0.03f, 0.076f}, {0.11f, 0, 0.028f, 0.072f}, {0.2f, 0, 0.02f, 0.055f}}), 5,
                      0.052f, 0.077f, 0.03f);
    // Each spoke sweeps from -12 to 25 degrees and its twin the opposite way. With pairs 36
    // degrees apart, a spoke crosses both its own twin and one of the next pair, which makes the
    // lattice.
    if (rim == "mesh")
        return Spoked(Pair(Spoke({{0.055f, -12, 0.0055f, 0.066f}, {End, 25, 0.005f, 0.072f}})), 10, 0.07f, 0.068f,
                      0.02f);
    if (rim == "star")
        return Spoked(Spoke({{0.035f, 0, 0.012f, 0.058f}, {0.14f, 0, 0.009f, 0.076f}, {End, 0, 0.009f, 0.078f}}), 10,
                      0.05f, 0.062f);
    if (rim == "split")
        return Spoked(Pair(Spoke({{0.035f, 22, 0.009f, 0.058f}, {0.13f, 8, 0.008f, 0.075f}, {End, 8, 0.007f, 0.078f}})),
                      5, 0.052f, 0.062f);
    if (rim == "turbine")
        return Spoked(Spoke({{0.07f, 0, 0.009f, 0.078f}, {0.14f, 8, 0.014f, 0.08f}, {End, 24, 0.019f, 0.076f}}), 12,
                      0.085f, 0.08f);
    if (rim == "dish")
        return Spoked(Spoke({{0.04f, 0, 0.014f, 0.062f}, {0.18f, 0, 0.017f, 0.046f}}), 8, 0.058f, 0.063f, 0.05f);
    if (rim == "blade") {
        // The arms are paired before the stem is added, so the stem is not doubled. They start at
        // radius 0.105, inside the stem's end at 0.115, so the joint has no gap.
        Shape fork = Pair(Spoke({{0.105f, 3, 0.008f, 0.07f}, {End, 17, 0.007f, 0.08f}}));
        return Spoked(fork.Add(Spoke({{0.03f, 0, 0.018f, 0.052f}, {0.115f, 0, 0.013f, 0.072f}})), 5, 0.046f, 0.056f);
    }
    throw std::invalid_argument("There is no rim \"" + std::string(rim) + '"');
}

Shape DiscShape() {
    constexpr int DiscSides = 14;
    constexpr float X = -0.012f;
    // The last, darkest plate sits 0.04 further in and reaches the lip, closing the view through
    // the spokes around the disc.
    return Turned({{0.158f, X}, {0.08f, X}}, DiscSides)
        .Tint(Color::Hex(0x4C4E53))
        .Add(Turned({{0.08f, X}, {0, X + 0.02f}}, DiscSides).Tint(Recess))
        .Add(Turned({{Lip, X - 0.04f}, {0, X - 0.04f}}, DiscSides).Tint(Color::Hex(0x0A0A0B)));
}

Shape CaliperShape() {
    const Outline side{{-0.172f, -0.03f}, {-0.15f, -0.085f}, {-0.105f, -0.07f},
                       {-0.105f, 0.07f},  {-0.15f, 0.085f},  {-0.172f, 0.03f}};
    // The move gives the caliper the disc's x, so the two positions must change together. Its
    // outline spans the disc's edge at radius 0.158.
    return ExtrudeSideways(side, 0.044f).Move({-0.012f, 0, 0});
}

Shape PlainWheel(float radius, float width, int sides) {
    const float edge = width / 2, hub = radius * 0.62f;
    constexpr Color Rubber = Color::Hex(0x1B1B1D);
    Shape face = Turned({{radius, edge}, {hub, edge}}, sides).Tint(Rubber);
    face.Add(Turned({{hub, edge}, {0, edge - 0.03f}}, sides).Tint(Color::Hex(0xB9BDC4)));
    // Dark gaps between the spokes show the wheel turning.
    for (std::size_t i = face.triangles.size() - sides; i < face.triangles.size(); i += 2) {
        for (Vertex& corner : face.triangles[i].corners) corner.color = Rgba8::From(Inner);
    }
    // The tread already runs from edge to edge, so it is added after the mirroring.
    return face.Mirror().Add(Turned({{radius, -edge}, {radius, edge}}, sides, 70).Tint(Rubber));
}

}  // namespace content
