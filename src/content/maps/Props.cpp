/*
 * Models trees, street furniture and parked cars out of a few basic shapes, and adds larger pieces
 * such as hills, barriers and stands straight to a scenery. Each prop is built on first use, kept
 * in a static for the rest of the program and handed out by reference, so many placements can
 * share its meshes. The larger pieces make their geometry anew on each call, and several add a
 * simpler solid beside it. Random picks come from the caller's stream, so the order of calls
 * decides the result.
 */
#include "content/maps/Props.h"

#include <array>

#include "content/kit/Shapes.h"
#include "content/vehicles/TrafficModel.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

using namespace palette;

constexpr Color Bark = Color::Hex(0x6B4E38);
constexpr Vec3 Trunk{0.45f, 3, 0.45f};

// A faceted lump, dark below and bright on top.
Shape Foliage(Vec3 centre, float radius, Color color, float twist, int sides = 5) {
    Shape lump = Lathe({{0, -0.75f}, {0.92f, -0.35f}, {0.8f, 0.5f}, {0, 0.95f}}, sides, 0);
    // Has to run while the lump is still of unit size about the origin, as shade and normal are
    // taken from the position: the shade is 0.88 - 0.18 = 0.7 at the bottom and about 1.11 at the
    // top. The bent normals point outwards and up, which softens the facets.
    lump.ForEachVertex([&](Vertex& v) {
        v.color = Rgba8::From(color.Shaded(0.88f + 0.24f * v.position.y));
        v.normal = (v.normal + v.position.Normalized() + Vec3::Up * 0.4f).Normalized();
    });
    return lump.Scale(Vec3::One * radius).Turn(twist / 5, twist, 0).Move(centre);
}

Prop Broadleaf(Color leaves) {
    Shape tree = Rod({0, -0.5f, 0}, {0.1f, 4, 0}, 0.24f, Bark, 3);
    tree.Add(Foliage({0.3f, 6, 0.2f}, 2.5f, leaves, 20));
    tree.Add(Foliage({-1.2f, 4.7f, -0.6f}, 1.9f, leaves.Shaded(0.92f), -50));

    Shape closeUp = Rod({0, -0.5f, 0}, {0.1f, 5, 0}, 0.2f, Bark, 5);
    closeUp.Add(Rod({0, 2.7f, 0}, {-1.3f, 4.4f, -0.6f}, 0.11f, Bark, 3))
        .Add(Rod({0, 3.1f, 0}, {1.4f, 4.9f, 0.2f}, 0.1f, Bark, 3));
    closeUp.Add(Foliage({0.2f, 6.7f, 0.2f}, 1.8f, leaves.Shaded(1.08f), 20, 6));
    closeUp.Add(Foliage({-1.4f, 4.8f, -0.6f}, 1.6f, leaves.Shaded(0.9f), -50, 6));
    closeUp.Add(Foliage({1.5f, 5.4f, 0.1f}, 1.45f, leaves.Shaded(0.97f), 75));
    closeUp.Add(Foliage({-0.3f, 5.4f, 1.4f}, 1.45f, leaves.Shaded(0.86f), -20));
    closeUp.Add(Foliage({0.2f, 5.6f, -1.3f}, 1.3f, leaves, 130));
    // The crown is smaller than its shadow's stand-in, and would be blotched by it.
    return {.mesh = tree.ToMesh(),
            .drawDistance = 175,
            .solid = Trunk,
            .closeUp = closeUp.ToMesh(),
            .receivesShadows = false};
}

Prop PineTree() {
    // From the top down, as the tip of each tier and the top of the trunk lie inside what comes before them: pixels
    // already hidden are not shaded.
    Shape tree;
    for (const float tier : {2.0f, 1.0f, 0.0f}) {
        const float base = 1.8f + tier * 2.3f;
        tree.Add(Lathe({{2.7f - tier * 0.65f, base}, {0, base + 4.4f}}, 6, 0)
                     .Turn(0, tier * 30, 0)
                     .Tint(Color::Hex(0x4C7F4A))
                     .DarkenBelow(base, base + 3, 0.7f));
    }
    tree.Add(Rod({0, -0.5f, 0}, {0, 2.5f, 0}, 0.25f, Bark, 3));
    return {tree.ToMesh(), 260, Trunk};
}

Prop PalmTree() {
    constexpr Vec3 Knee{0.25f, 4.5f, 0}, Crown{0.9f, 8.6f, 0};
    Shape frond;
    frond.AddTriangle({}, {-0.62f, 0.7f, 1.9f}, {0.62f, 0.7f, 1.9f});
    frond.AddTriangle({-0.62f, 0.7f, 1.9f}, {0, -0.9f, 4}, {0.62f, 0.7f, 1.9f});
    frond.Tint(Color::Hex(0x6FA040));
    frond.Add(Shape(frond).Flip().Tint(Color::Hex(0x5C8C3C)));
    // The first ring is made from a copy, since Turn then changes the frond itself for the second
    // ring of four.
    Shape tree =
        Shape(frond).RepeatAround(Vec3::Up, 5).Add(frond.Turn(-32, 36, 0).RepeatAround(Vec3::Up, 4)).Move(Crown);
    tree.Add(Rod({0, -0.5f, 0}, Knee, 0.24f, Wood)).Add(Rod(Knee - Vec3::Up * 0.1f, Crown, 0.19f, Wood));
    return {tree.ToMesh(), 210, Trunk};
}

// Tints a mesh made anew from the model's, so that cars of other colours can use the same model.
// The trim is appended after the tinting and so keeps its own colours.
MeshPtr Painted(const TrafficModel::Lod& lod, std::uint32_t paint) {
    const MeshPtr mesh = Mesh::Create(lod.paint->vertices, lod.paint->subMeshes.front());
    for (Vertex& vertex : mesh->vertices) vertex.color = Rgba8::From(vertex.color.ToColor() * Color::Hex(paint));
    mesh->Append(*lod.trim, {});
    return mesh;
}

// Only the close-up, made from the first level of detail, gets wheels. The solid's height is that
// of the body's top above the ground, as the body's own size would leave out the gap beneath it.
Prop Car(std::string_view id, std::uint32_t paint) {
    const TrafficModel& model = TrafficModel::Of(id);
    const MeshPtr closeUp = Painted(model.lods[0], paint);
    for (const WheelPlace& wheel : model.wheels)
        closeUp->Append(*model.wheel, Mat4::Compose(wheel.centre, {}, Vec3::One));
    return {Painted(model.lods[1], paint), 75, model.body.Size().WithY(model.body.max.y), Surface::Gloss, closeUp, 16};
}

}  // namespace

// Leaves out the underside, so it suits what rests on something. Where the bottom can be seen, use
// Box, as the roof of BusStop does, or close it with a patch, as StreetLamp does.
Shape Block(Vec3 bottomCentre, Vec3 size, Color color) {
    return Box(bottomCentre + Vec3::Up * (size.y / 2), size)
        .Where([](const Shape::Triangle& triangle) { return triangle.corners[0].normal.y > -0.5f; })
        .Tint(color);
}

Shape Rod(Vec3 from, Vec3 to, float radius, Color color, int sides) {
    // Made upright at the origin, then turned, then moved: in another order it would swing away
    // from its start. The outline has no caps, so the open ends should lie inside something or out
    // of sight.
    return Lathe({{radius, 0}, {radius, Distance(from, to)}}, sides, 180)
        .Turn(Quat::FromTo(Vec3::Up, to - from))
        .Move(from)
        .Tint(color);
}

Shape Grassy(Shape shape) {
    constexpr float PatchSize = 55;
    return shape.ForEachVertex([](Vertex& v) {
        // Noise of 0.3 gives pure lawn and 0.8 pure meadow, with 0.55 halfway. The colour depends
        // on the position alone, so the shape should already be where it is to lie.
        v.color = Rgba8::From(Lerp(Lawn, Meadow, Noise(v.position.x / PatchSize, v.position.z / PatchSize) * 2 - 0.6f));
    });
}

Shape TyreMarks(const Path& path, float sway, RandomStream& random) {
    constexpr float HalfTrack = 0.78f, Width = 0.28f;
    const float phase = random.Range(0.0f, 2 * Pi), strength = random.Range(0.25f, 0.5f);
    Path wandering = Resampled(path, 3);
    const Path aside = Offset(wandering, 1);
    for (std::size_t i = 0; i < aside.size(); ++i)
        wandering[i] = LerpUnclamped(wandering[i], aside[i], sway * std::sin(phase + i * 0.14f));
    const float length = LengthOf(wandering);
    return Line(wandering, -HalfTrack, Width).Add(Line(wandering, HalfTrack, Width)).ForEachVertex([&](Vertex& v) {
        v.color = Rgba8::From(Color::Hex(0x121216, strength * std::sin(Pi * v.uv.y / length)));
    });
}

const Prop& props::Of(Tree tree) {
    // In the order of Tree's values, as the cast below turns them into indices.
    static const std::array trees{Broadleaf(Color::Hex(0x5F9440)),
                                  Broadleaf(Color::Hex(0x93B043)),
                                  Broadleaf(Color::Hex(0xE08E32)),
                                  Broadleaf(Color::Hex(0xF2A9BC)),
                                  PineTree(),
                                  PalmTree()};
    return trees[static_cast<int>(tree)];
}

const Prop& props::Bush() {
    static const Prop prop{Foliage({0, 0.5f, 0}, 1.1f, Color::Hex(0x578A3E), 10).ToMesh(), 80};
    return prop;
}

const Prop& props::StreetLamp() {
    // The flipped patch is the lit underside of the lamp head: it fills the face that Block leaves
    // out, from x = -2.6 - 0.55 to -2.6 + 0.55. The arm reaches along -x.
    static const Prop prop{Rod({}, {0, 8, 0}, 0.11f, Iron)
                               .Add(Rod({0, 7.9f, 0}, {-2.2f, 8.7f, 0}, 0.07f, Iron, 3))
                               .Add(Block({-2.6f, 8.62f, 0}, {1.1f, 0.16f, 0.4f}, Iron))
                               .Add(Patch({{-3.15f, -0.2f}, {-2.05f, 0.2f}}, 8.62f).Flip().Tint(Lamplight))
                               .ToMesh(),
                           120,
                           {0.22f, 4, 0.22f}};
    return prop;
}

const Prop& props::Lantern() {
    static const Prop prop{Rod({}, {0, 3.8f, 0}, 0.08f, Iron)
                               .Add(Lathe({{0.13f, 3.8f}, {0.3f, 4.4f}}, 4).Tint(Color::Hex(0xFFE6A8)))
                               .Add(Lathe({{0.4f, 4.38f}, {0, 4.75f}}, 4).Tint(Iron))
                               .ToMesh(),
                           90,
                           {0.2f, 4, 0.2f}};
    return prop;
}

const Prop& props::Bench() {
    static const Prop prop{Block({0, 0.4f, 0}, {0.5f, 0.07f, 1.8f}, Wood)
                               .Add(Block({0.25f, 0.55f, 0}, {0.06f, 0.35f, 1.8f}, Wood))
                               .Add(Block({0.05f, 0, -0.7f}, {0.45f, 0.4f, 0.08f}, Iron).Repeat({0, 0, 1.4f}, 2))
                               .ToMesh(),
                           50};
    return prop;
}

const Prop& props::BusStop() {
    static const Prop prop{Box({0, 2.5f, 0}, {1.7f, 0.14f, 4.2f})
                               .Tint(Orange)
                               .Add(Block({0.65f, 0.2f, 0}, {0.06f, 2.25f, 3.9f}, Color::Hex(0x86A9BC)))
                               .Add(Block({0.1f, 0, -1.95f}, {1.2f, 2.45f, 0.12f}, Iron).Repeat({0, 0, 3.9f}, 2))
                               .Add(Block({0.35f, 0.42f, 0}, {0.45f, 0.08f, 3}, Wood))
                               .ToMesh(),
                           100,
                           {1.3f, 2.5f, 4}};
    return prop;
}

const Prop& props::Floodlight() {
    static const Prop prop{Rod({}, {0, 18, 0}, 0.28f, Steel)
                               .Add(Box({-0.3f, 18.5f, 0}, {0.4f, 2, 4}).Tint(Iron))
                               .Add(Upright({-0.54f, 17.7f, 1.8f}, {-0.54f, 17.7f, 0.75f}, 0.7f)
                                        .Repeat({0, 0, -1.27f}, 3)
                                        .Repeat({0, 0.9f, 0}, 2)
                                        .Tint(Lamplight))
                               .ToMesh(),
                           300,
                           {0.55f, 4, 0.55f}};
    return prop;
}

const Prop& props::Parasol() {
    static const Prop prop = [] {
        Shape cloth = Lathe({{1.7f, 2.2f}, {0, 2.9f}}, 8, 0);
        for (std::size_t i = 0; i < cloth.triangles.size(); ++i) {
            for (Vertex& corner : cloth.triangles[i].corners) corner.color = Rgba8::From(i % 2 ? Chalk : Red);
        }
        return Prop{cloth.Add(Shape(cloth).Flip()).Add(Rod({}, {0, 2.8f, 0}, 0.04f, Chalk, 3)).ToMesh(), 110};
    }();
    return prop;
}

const Prop& props::TyreStack() {
    static const Prop prop{Lathe({{0.27f, 0}, {0.35f, 0.05f}, {0.35f, 0.2f}, {0.27f, 0.25f}, {0.18f, 0.2f}}, 10, 60)
                               .Repeat({0.01f, 0.25f, 0}, 4)
                               .Tint(Color::Hex(0x2A2B30))
                               .ToMesh(),
                           60,
                           {0.65f, 1, 0.65f}};
    return prop;
}

const Prop& props::Drum() {
    // The band's radius is 5 mm larger than the drum's, which keeps the two surfaces from
    // flickering through each other.
    static const Prop prop{
        Cylinder({}, {0, 0.9f, 0}, 0.3f).Tint(Blue).Add(Rod({0, 0.32f, 0}, {0, 0.58f, 0}, 0.305f, Chalk, 10)).ToMesh(),
        60,
        {0.55f, 0.9f, 0.55f}};
    return prop;
}

const Prop& props::ParkedCar(RandomStream& random) {
    static const std::array cars{Car("sedan", 0x2C4F86),   Car("sedan", 0xC9CCD2), Car("compact", 0xD8402E),
                                 Car("compact", 0xF0C030), Car("suv", 0x2F5A48),   Car("pickup", 0xC8702C),
                                 Car("van", 0xEEEBE2)};
    return random.Pick(cars);
}

void Plant(Scenery& scenery, Tree tree, Vec3 position, RandomStream& random, float scale) {
    const float yaw = random.Range(0.0f, 360.0f);
    scenery.Place(props::Of(tree), position, yaw, scale * random.Range(0.85f, 1.25f));
}

void AddBillboard(Scenery& scenery, kit::Sign sign, float width, float clearance) {
    // A sign is a quarter as high as it is wide, hence the eighth for its middle. With a width of
    // 8 and a clearance of 4, the sign spans 4 to 6 m and the board 3.8 to 6.2.
    scenery.Add(Surface::Plain, Box({0, clearance + width / 8, 0}, {width + 0.4f, width / 4 + 0.4f, 0.3f}).Tint(Iron));
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 foot{side * width * 0.35f, 0, 0};
        scenery.Add(Surface::Plain, Rod(foot + Vec3::Down, foot.WithY(clearance), 0.2f, Iron));
        scenery.AddObstacle(foot.WithY(clearance / 2), {0.4f, clearance, 0.4f});
        // Declared after the leg and its solid, so that only the sign is turned: the pass for one
        // leg adds the front face, at 0 degrees, and the other the back, at 180.
        const Scenery::Frame face(scenery, Standing({}, 90 + side * 90));
        scenery.AddSign(sign, {0, clearance, -0.22f}, width);
    }
}

void AddGantry(Scenery& scenery, kit::Sign sign, float span) {
    constexpr float Clearance = 6.4f, BoardWidth = 9, Depth = 1.6f;
    Shape half = Block({span / 2, 0, 0}, {0.6f, Clearance + Depth + 0.5f, 0.6f}, Steel);
    for (const float y : {Clearance + 0.3f, Clearance + 0.3f + Depth})
        half.Add(Rod({0, y, 0}, {span / 2, y, 0}, 0.12f, Steel));
    // Braces zigzag inwards from the post, each 1.6 m across, and start by turns at the lower and
    // the upper chord. For a span of 20 the last goes from x = 2 to 0.4; the board hides the gap
    // left in the middle.
    for (float x = span / 2, rising = 0; x - Depth > 0; x -= Depth, rising = 1 - rising) {
        const float low = Clearance + 0.3f;
        half.Add(Rod({x, low + Depth * rising, 0}, {x - Depth, low + Depth * (1 - rising), 0}, 0.07f, Steel, 3));
    }
    scenery.Add(Surface::Plain, half.Mirror());
    for (const float yaw : {0.0f, 180.0f}) {
        const Scenery::Frame face(scenery, Standing({}, yaw));
        scenery.AddSign(sign, {0, Clearance, -0.2f}, BoardWidth);
        // Added once in each of the two frames, so that the half turn puts the second solid at the
        // other post.
        scenery.AddObstacle({span / 2, Clearance / 2, 0}, {0.6f, Clearance, 0.6f});
    }
}

void AddGrandstand(Scenery& scenery, float width, Color roof) {
    constexpr float Front = 2, Top = 9, Depth = 12, Eaves = 13.5f, Bay = 8;
    const float half = width / 2;
    Shape seats = Shape().AddQuad({-half, Front, 0}, {-half, Top, Depth}, {half, Top, Depth}, {half, Front, 0});
    scenery.Add(Surface::Crowd, seats.ForEachVertex([&](Vertex& v) { v.uv = Scale(v.uv, Vec2{width / 9, 1.5f}); }));
    const Outline side{{0.1f, -1},       {0.1f, Front - 0.1f},    {Depth, Top - 0.15f},
                       {Depth, Top + 1}, {Depth + 0.5f, Top + 1}, {Depth + 0.5f, -1}};
    Shape frame = ExtrudeSideways(side, width + 0.6f).Tint(Stone);
    frame.Add(Beam({0, Eaves + 1, 0}, {0, Eaves - 0.6f, Depth + 1}, {width + 2, 0.35f}).Tint(roof));
    // With a width of 30, columns stand at -15, -7, 1 and 9, and adverts fill the three full bays
    // between them; a fourth from 9 would reach past the edge at 15.
    for (int i = 0; i * Bay <= width; ++i) {
        const float x = i * Bay - half;
        frame.Add(Rod({x, Top, Depth}, {x, Eaves - 0.6f, Depth}, 0.2f, Chalk));
        frame.Add(Rod({x, Top + 1, Depth}, {x, Eaves + 0.3f, 4}, 0.13f, Chalk, 3));
        if (x + Bay <= half) scenery.AddSign(Advert(i), {x + Bay / 2, 0, 0}, Bay);
    }
    scenery.Add(Surface::Plain, frame);
    scenery.AddObstacle({0, Top / 2, Depth / 2}, {width, Top, Depth});
}

void AddContainer(Scenery& scenery, Vec3 bottomCentre, RandomStream& random) {
    constexpr std::array Paints{0xC8452F, 0x2F6FB0, 0xE39A2B, 0x3C8F68, 0xDAD6CC, 0x8A3B34, 0x1F93A4, 0xE8692A};
    scenery.AddTiled(Surface::Cladding, Block(bottomCentre, ContainerSize, Color::Hex(random.Pick(Paints)))
                                            .DarkenBelow(bottomCentre.y, bottomCentre.y + ContainerSize.y, 0.82f));
}

void AddBarrier(Scenery& scenery, const Path& path, const std::function<kit::Sign(int)>& signAt) {
    constexpr float Height = 1.15f, Thickness = 0.6f, Board = 5, SolidHeight = 6, SolidThickness = 1;
    // Body and solid lie to the left of the path, so it has to run with the open side on its
    // right. The boards need a point every 5 m, while the thinned line drops those that straights
    // can spare. The solid is 6 m high, so it also stops what leaps over the 1.15 m of boards.
    const Path posts = Resampled(path, Board), line = Thinned(posts, 0.05f);
    for (std::size_t i = 1; i < posts.size(); ++i)
        scenery.Add(Surface::Signs, Upright(posts[i - 1], posts[i], Height, UvOf(signAt(static_cast<int>(i)))));
    scenery.Add(Surface::Plain, Sweep({{0.04f, Height}, {-Thickness, Height}, {-Thickness, -1}}, line).Tint(Stone));
    scenery.AddWall(line, -SolidThickness, 0, SolidHeight);
}

void AddHills(Scenery& scenery, const Path& foot, float height, float depth) {
    // Shares of the height, from the foot to the back: the crest is the fifth row, and the sixth
    // falls away behind it. With a depth of 300, rows are 60 m apart.
    constexpr std::array Rise{0.0f, 0.16f, 0.3f, 0.7f, 1.0f, 0.6f};
    constexpr float Step = 55, Ridge = 170;
    const Path line = Resampled(foot, Step);
    const bool closed = Distance(line.front(), line.back()) < 1;
    std::vector<Path> rows;
    for (std::size_t row = 0; row < Rise.size(); ++row) {
        Path& points = rows.emplace_back(Offset(line, -depth * row / (Rise.size() - 1)));
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec2 at = points[i].XZ() / Ridge;
            // An open line sinks to nothing over five points at either end: 0 at the first, 0.4 at
            // the third. A closed one has no ends to taper.
            const float taper = closed ? 1 : Clamp01(std::min(i, points.size() - 1 - i) / 5.0f);
            points[i].y +=
                height * Rise[row] * taper * (0.1f + 1.1f * Noise(at.x, at.y) + 0.3f * Noise(at.y * 3, at.x * 3));
        }
    }
    scenery.Add(Surface::Plain, Loft(rows).FaceTowards(Vec3::Up).ForEachVertex([&](Vertex& v) {
        const Color woods =
            Lerp(Color::Hex(0x24503A), Color::Hex(0x587A42), Noise(v.position.x / 60, v.position.z / 60));
        // Rock begins to show at 0.65 of the height and is complete at 1.1: at 52 and 88 m for
        // hills of 80.
        v.color = Rgba8::From(Lerp(woods, Color::Hex(0x948C80), InverseLerp(0.65f, 1.1f, v.position.y / height)));
    }));
}

}  // namespace content
