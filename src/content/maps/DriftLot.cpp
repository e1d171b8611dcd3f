/*
 * Builds the drift lot under a given root: sun, ground, islands, four walls and a ring of hills,
 * and returns the spawn object. The parts gather their pieces into a Shape, coloured by Tint, and
 * hand its mesh to Solid, while colliders are added separately as plain boxes and capsules. One
 * random stream runs through the four walls and then the hills, so a change in the number or order
 * of draws alters what is built after it.
 */
#include "content/maps/DriftLot.h"

#include "content/kit/Materials.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solid.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/Texture.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

// The asphalt, the walls and their colliders follow this value; the islands, the dashes and the
// spacing of the lamps have numbers of their own and must be adjusted by hand.
constexpr float HalfSide = 110;
constexpr float IslandRadius = 2.5f;
constexpr Vec3 Islands[] = {{-22, 0, -20}, {22, 0, 10}, {-50, 0, 50}, {60, 0, 65}, {65, 0, -55}};
constexpr Color Chalk = Color::Hex(0xE8E4DA), Orange = Color::Hex(0xFF6A13), Steel = Color::Hex(0x555C68);

Shape Square(float half, float height) {
    return Shape().AddQuad({-half, height, -half}, {-half, height, half}, {half, height, half}, {half, height, -half});
}

MaterialPtr Asphalt() {
    constexpr int Size = 256;
    MaterialPtr asphalt = Material::Create(Shader::Lit, "Asphalt", Color::Hex(0x6B6C73));
    asphalt->SetMainTexture(Texture::Generate(Size, Size, [](PixelBuffer& pixels) {
        RandomStream grain(1);
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                const bool joint = x == 0 || y == 0;
                pixels.SetPixel(x, y, Color::White.Shaded(joint ? 0.55f : grain.Range(0.8f, 1.0f)));
            }
        }
    }));
    return asphalt;
}

void AddGround(Object& root) {
    // The top face is at height 0, level with the asphalt, and reaches 220 m each way, twice as
    // far as the asphalt.
    root.Add<BoxCollider>(Vec3{4 * HalfSide, 2, 4 * HalfSide}, Vec3{0, -1, 0});
    Solid(root, "Asphalt", Square(HalfSide, 0).MapByBox(10).ToMesh(), Asphalt());
    Solid(root, "Grass", Square(900, -0.3f).Tint(Color::Hex(0x6F8A45)).ToMesh(), materials::Matte());

    // One dash, 0.2 wide and 3 long, is repeated every 8 from z -90 to 86, then mirrored to x -3.
    Shape lines = Square(1, 0).Scale({0.1f, 1, 1.5f}).Move({3, 0, -90}).Repeat({0, 0, 8}, 23).Mirror().Tint(Chalk);
    const auto ring = [](float radius) { return Lathe({{radius + 0.2f, 0}, {radius - 0.2f, 0}}, 48); };
    for (const Vec3 centre : Islands) lines.Add(ring(8).Tint(Orange).Add(ring(16).Tint(Chalk)).Move(centre));
    // The lines lie at the same height as the asphalt, so they get a decal layer, set on a clone
    // and not on the plain matte material.
    const MaterialPtr paint = materials::Matte()->Clone();
    paint->decalLayer = 1;
    Solid(root, "Lines", lines.ToMesh(), paint);
}

Shape Tree(Vec3 foot, float height) {
    return Cylinder(foot, foot + Vec3::Up * height * 0.4f, height * 0.04f, 5)
        .Tint(Color::Hex(0x6B4A32))
        .Add(Cone(foot + Vec3::Up * height * 0.25f, foot + Vec3::Up * height, height * 0.27f, 0, 7)
                 .Tint(Color::Hex(0x3F7A45)));
}

void AddIslands(Object& root) {
    Shape islands;
    for (const Vec3 centre : Islands) {
        islands.Add(Cylinder(centre, centre + Vec3::Up * 0.6f, IslandRadius, 16).Tint(Chalk)).Add(Tree(centre, 8));
        root.AddChild("Island", centre).Add<CapsuleCollider>(IslandRadius, 12.0f);
    }
    Solid(root, "Islands", islands.ToMesh(), materials::Matte());
}

// One side of the lot, along z = HalfSide: a striped wall with lamps, and containers and trees behind it.
Shape Boundary(RandomStream& random) {
    static constexpr std::array Liveries{0xC8452Fu, 0x2F6FB0u, 0xE0A526u, 0x3C8F6Au, 0xD9D6CEu};
    Shape side;
    // The 22 steps from -105 to 105 each lay two boxes 5 m long, which covers the wall from -110
    // to 110 without a gap.
    for (float x = -HalfSide + 5; x < HalfSide; x += 10) {
        side.Add(Box({x - 2.5f, 0.4f, HalfSide + 0.5f}, {5, 1.4f, 1}).Tint(Orange));
        side.Add(Box({x + 2.5f, 0.4f, HalfSide + 0.5f}, {5, 1.4f, 1}).Tint(Chalk));
        side.Add(Tree({x + random.Range(-3.0f, 3.0f), -0.3f, HalfSide + random.Range(14.0f, 34.0f)},
                      random.Range(9.0f, 17.0f)));
        // A start below 0 leaves this place without containers; a start of 2 stacks three, their
        // middles at 6.2, 3.6 and 1.
        for (int level = random.Range(-1, 3); level >= 0; --level) {
            const Color livery = Color::Hex(random.Pick(Liveries));
            side.Add(Box({x, 1 + 2.6f * level, HalfSide + 7}, {9, 2.55f, 2.5f}).Tint(livery));
        }
    }
    const Shape lamp = Box({0, 6, 2}, {0.3f, 12, 0.3f}).Add(Box({0, 12, 1}, {2.4f, 0.3f, 2})).Tint(Steel);
    return side.Add(Shape(lamp).Move({-90, 0, HalfSide}).Repeat({45, 0, 0}, 5));
}

Shape Hills(RandomStream& random) {
    Shape hills;
    // Neighbouring feet are at most about 208 m apart, and two cones of the smallest radius, 130,
    // reach 260 together, so the hills overlap into a closed ring.
    for (float angle = 0; angle < 360; angle += 12) {
        const Vec3 foot = Quat::Euler(0, angle, 0) * Vec3{0, -1, random.Range(420.0f, 600.0f)};
        hills.Add(Cone(foot, foot + Vec3::Up * random.Range(35.0f, 95.0f), random.Range(130.0f, 190.0f), 18, 8));
    }
    return hills.Tint(Color::Hex(0x5E7A4E));
}

}  // namespace

Object& BuildDriftLot(Object& root) {
    Object& sun = root.AddChild("Sun");
    sun.transform().SetLocalEuler(Light::GoldenHourEuler);
    sun.Add<Light>();
    AddGround(root);
    AddIslands(root);

    RandomStream random(7);
    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
        Object& side = Solid(root, "Boundary", Boundary(random).ToMesh(), materials::Matte()).object();
        side.transform().SetLocalEuler({0, heading, 0});
        // The box sits on the turned object and so turns with it. At 228 long it reaches 4 m past
        // both ends of the wall, so the four boxes meet at the corners; its inner face is at 110,
        // like the wall's.
        side.Add<BoxCollider>(Vec3{2 * HalfSide + 8, 12, 4}, Vec3{0, 5, HalfSide + 2});
    }
    Solid(root, "Hills", Hills(random).ToMesh(), materials::Matte()).shadowCasting = ShadowCasting::Off;
    return root.AddChild("Spawn", {0, 0.05f, -60});
}

}  // namespace content
