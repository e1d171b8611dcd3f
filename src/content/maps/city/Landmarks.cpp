/*
 * Builds landmark geometry from lathes, blocks and rods about the current frame's origin and hands
 * it to the given Scenery under the surface each part needs. Lathe profiles are pairs of radius
 * and height, and neighbouring pieces share an end point where they have to meet. Obstacles and
 * walls are added apart from the visible shapes, so a change to a shape's foot has to be made
 * there too. Symmetrical parts are drawn once, then mirrored, repeated or turned by a
 * Scenery::Frame that lasts for its scope.
 */
#include "content/maps/city/Landmarks.h"

#include <array>

#include "content/kit/Shapes.h"

using namespace engine;
using namespace kit;

namespace content::city {
namespace {

using namespace palette;

// Stacks one short lathe per band, from Chalk at the foot, with the radius falling evenly. For
// (2.6, 0.4, 60, 5), band 1 runs from height 12 to 24 and from radius 2.16 to 1.72. An odd count
// of bands ends in Chalk, an even one in Red.
Shape StripedTower(float footRadius, float topRadius, float height, int bands) {
    Shape tower;
    for (int band = 0; band < bands; ++band) {
        const auto at = [&](float share) { return Vec2{Lerp(footRadius, topRadius, share), height * share}; };
        // The 1.0f keeps the division in floating point; in integers band / bands would be 0 for
        // each band.
        tower.Add(Lathe({at(1.0f * band / bands), at((band + 1.0f) / bands)}, 8, 60).Tint(band % 2 ? Red : Chalk));
    }
    return tower;
}

// The box is centred 4 above `at` and is 10 high, so it reaches from 1 below the footing to 9
// above it.
void AddSolidFoot(Scenery& scenery, float width, Vec3 at = {}) {
    scenery.AddObstacle(at + Vec3::Up * 4, {width, 10, width});
}

}  // namespace

void AddTelevisionTower(Scenery& scenery) {
    Shape tower = Lathe({{9, 0}, {5, 40}, {3.5f, 160}, {16, 172}}, 10).Tint(Chalk);
    tower.Add(Lathe({{16, 172}, {17, 180}}, 10).Tint(Color::Hex(0x2C5684)));
    tower.Add(Lathe({{18, 180}, {17, 183}, {3, 190}}, 10).Tint(Orange));
    // The mast starts at 188, inside the orange cap that ends at 190, so its open foot is hidden.
    // Its tip is at 248.
    scenery.Add(Surface::Plain, tower.Add(StripedTower(2.6f, 0.4f, 60, 5).Move({0, 188, 0})));
    AddSolidFoot(scenery, 15);
}

void AddClockTower(Scenery& scenery) {
    constexpr float Shaft = 9 * StoreyHeight;
    const Color plaster = Color::Hex(0xF2DCB0);
    scenery.Add(Surface::Plaster,
                Block({}, {2 * BayWidth, Shaft, 2 * BayWidth}, plaster).MapByBox(FacadeBays * BayWidth));
    // The hands lie up to 0.1 in front of the disc, and the disc 0.1 in front of the cube's side
    // at z = 4, so that no two faces share a plane.
    Shape face = Polygon(kit::Circle({}, 2.8f, 14)).Tint(Chalk);
    face.Add(Box({0, 1, 0.05f}, {0.3f, 2.2f, 0.1f}).Add(Box({0.7f, 0, 0.05f}, {1.6f, 0.3f, 0.1f})).Tint(Iron));
    Shape top =
        Box({0, 4, 0}, {8, 8, 8}).Tint(plaster.Shaded(0.9f)).Add(face.Move({0, 4, 4.1f}).RepeatAround(Vec3::Up, 4));
    // Four lathe sides make a pyramid, and the 45 degree turn squares it with the cube. The radius
    // is measured to the corners: 6.6 puts the eaves about 4.67 from the middle, 0.67 beyond the
    // cube.
    top.Add(Lathe({{0, 8}, {6.6f, 8}, {2.4f, 13}, {0, 26}}, 4, 0).Turn(0, 45, 0).Tint(Color::Hex(0x4FA58E)));
    scenery.Add(Surface::Plain, top.Move({0, Shaft, 0}));
    AddSolidFoot(scenery, 2 * BayWidth);
}

void AddFerrisWheel(Scenery& scenery) {
    constexpr int Cabins = 16;
    constexpr float Radius = 30;
    // The hub is at 36, so the rim comes down to 6 and the lowest cabin, which hangs 3.6 below the
    // rim, clears the ground by 2.4.
    constexpr Vec3 Hub{0, Radius + 6, 0};
    constexpr std::array Paints{Red, Yellow, Blue, Orange};
    Shape wheel = Cylinder(Hub - Vec3{0, 0, 4}, Hub + Vec3{0, 0, 4}, 2, 8).Tint(Red);
    const auto spoke = [](int index) { return Quat::Euler(0, 0, 360.0f * index / Cabins) * Vec3{0, Radius, 0}; };
    for (int i = 0; i < Cabins; ++i) {
        wheel.Add(Rod(Hub, Hub + spoke(i), 0.25f, Chalk, 3));
        // A rim at full radius and a thinner ring at 0.7 of it. For the last cabin spoke(i + 1) is
        // a turn of 360 degrees, which closes both rings.
        for (const float share : {1.0f, 0.7f})
            wheel.Add(Rod(Hub + spoke(i) * share, Hub + spoke(i + 1) * share, 0.45f * share, Chalk, 3));
        // Cabins are moved to the spoke's end but not turned with it, so each hangs upright.
        // Sixteen cabins are a whole number of rounds of the four paints, so no two neighbours
        // match, not even the last and the first.
        wheel.Add(Lathe({{0, -3.6f}, {1.7f, -3.2f}, {1.9f, -1.2f}, {0, 0}}, 5)
                      .Move(Hub + spoke(i))
                      .Tint(Paints[i % Paints.size()]));
    }
    for (const Vec3 foot : {Vec3{-14, -1, -8}, Vec3{14, -1, -8}, Vec3{-14, -1, 8}, Vec3{14, -1, 8}}) {
        // Each leg starts 1 below the ground and leans in to the axle at z of 3.2 or -3.2, within
        // the axle's ends at 4 and -4.
        wheel.Add(Rod(foot, Hub + Vec3{0, 0, foot.z * 0.4f}, 0.8f, Chalk));
        AddSolidFoot(scenery, 1.6f, foot);
    }
    scenery.Add(Surface::Plain, wheel);
}

void AddWaterTower(Scenery& scenery) {
    Shape tower = Lathe({{2.6f, -2}, {1.8f, 24}, {8, 30}}, 10)
                      .Tint(Chalk)
                      .Add(Lathe({{8, 30}, {8, 34}}, 10).Tint(Color::Hex(0x3FB0B8)));
    scenery.Add(Surface::Plain, tower.Add(Lathe({{8, 34}, {0, 38}}, 10).Tint(Chalk)));
    AddSolidFoot(scenery, 4.5f);
}

void AddArena(Scenery& scenery, float radius) {
    constexpr int Sides = 20;
    constexpr float Glass = 3 * StoreyHeight, Rim = 24;
    scenery.Add(
        Surface::CurtainWall,
        Lathe({{radius - 6, 0}, {radius - 6, Glass}}, Sides, 0).Tint(Color::Hex(0x8CC0F0)).ForEachVertex([](Vertex& v) {
            // Sides is constexpr, so the lambda can use it without a capture. Where u runs once
            // round the lathe, each side gets one whole repeat.
            v.uv = Scale(v.uv, Vec2{Sides, 0.75f});
        }));
    Shape bowl = Lathe({{radius - 6, Glass}, {radius - 2, Glass + 1}, {radius, Rim - 3}}, Sides, 0).Tint(Chalk);
    bowl.Add(Lathe({{radius, Rim - 3}, {radius + 2, Rim - 2}, {radius + 2, Rim}, {0, Rim + 9}}, Sides, 0).Tint(Orange));
    scenery.Add(
        Surface::Plain,
        bowl.Add(Rod({0, 0, radius - 5}, {0, Rim + 7, radius + 4}, 0.5f, Steel, 3).RepeatAround(Vec3::Up, Sides)));
    // The wall stands 1 outside the glass and has the same number of sides, so it follows the
    // glass round.
    scenery.AddWall(Arc({}, radius - 5, 0, 360, Sides), 0, 3, Glass);
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // The frame ends with each pass, so the yaws do not add up. The sign keeps one local
        // position, 0.5 in front of the rim's radius + 2.
        const Scenery::Frame side(scenery, Standing({}, yaw));
        scenery.AddSign(Sign::Stadium, {0, Glass + 2.5f, -radius - 2.5f}, 26);
    }
}

void AddRefinery(Scenery& scenery) {
    for (const float x : {-15.0f, 15.0f}) {
        scenery.Add(Surface::Plain,
                    Lathe({{12, 0}, {12, 15}, {0, 18}}, 12).Move({x, 0, -8}).Tint(Chalk).DarkenBelow(0, 15, 0.75f));
        // The chimneys stand at half the tanks' x, 7.5 either side of the middle, and behind them
        // at z = 14.
        scenery.Add(Surface::Plain, StripedTower(3, 1.8f, 72, 6).Move({x / 2, 0, 14}));
        scenery.AddWall(Arc({x, 0, -8}, 12, 0, 360, 8), 0, 2, 12);
        AddSolidFoot(scenery, 5, {x / 2, 0, 14});
    }
}

void AddFootbridge(Scenery& scenery, float span, kit::Sign advert) {
    constexpr float Deck = 6.6f, Rise = 16;
    const float half = span / 2;
    Shape bridge = Block({half, -1, 0}, {2.4f, Deck + 4, 3.6f}, Stone);
    const Path arch = kit::Curve({-half, Deck, 0}, {0, Deck + Rise, 0}, {half, Deck, 0}, 8);
    // Starts halfway along the arch, so that just the +x half is drawn. Mirror supplies the other
    // half, and the deck, which spans both, is added after it.
    for (std::size_t i = arch.size() / 2; i + 1 < arch.size(); ++i)
        bridge.Add(Rod(arch[i], arch[i + 1], 0.45f, Orange)).Add(Rod(arch[i], arch[i].WithY(Deck), 0.08f, Chalk, 3));
    scenery.Add(Surface::Plain, bridge.Mirror().Add(Box({0, Deck + 0.4f, 0}, {span, 1.6f, 3}).Tint(Chalk)));
    for (const float yaw : {0.0f, 180.0f}) {
        // Turning by 180 degrees carries the same sign to the other face and the same obstacle to
        // the support at -half.
        const Scenery::Frame side(scenery, Standing({}, yaw));
        scenery.AddSign(advert, {0, Deck - 0.6f, -1.6f}, 9);
        scenery.AddObstacle({half, Deck / 2, 0}, {2.4f, Deck, 3.6f});
    }
}

void AddLighthouse(Scenery& scenery) {
    Shape house = StripedTower(4.5f, 2.8f, 34, 5).Add(Lathe({{2.8f, 33}, {4.2f, 34}, {4.2f, 35}}, 8).Tint(Iron));
    house.Add(Lathe({{3.2f, 38.5f}, {0, 42}}, 8).Tint(Red));
    scenery.Add(Surface::Plain, house.Add(Lathe({{24, -5}, {15, 0}, {0, 1}}, 7, 0).Tint(Color::Hex(0x8A8078))));
    // The lamp room fills the gap from 34 to 38.5 between gallery and roof. It is added separately
    // because it needs the Glow surface.
    scenery.Add(Surface::Glow, Lathe({{2.3f, 34}, {2.3f, 38.5f}}, 8).Tint(Lamplight));
}

void AddCrane(Scenery& scenery, Color color) {
    constexpr float Deck = 36;
    constexpr Vec3 Apex{0, 58, -8};
    Shape half = Rod({9, 0, -8}, {9, Deck, -8}, 1, color).Repeat({0, 0, 16}, 2);
    half.Add(Rod({9, 14, -8}, {9, 14, 8}, 0.8f, color)).Add(Rod({9, 14, 8}, {9, Deck, -8}, 0.55f, color, 3));
    // These rods start at x = 0, where they meet their mirror images and form whole crossbeams.
    half.Add(Rod({0, Deck, -8}, {9, Deck, -8}, 0.9f, color).Repeat({0, 0, 16}, 2))
        .Add(Rod({9, Deck, -8}, Apex, 0.6f, color, 3));
    // The boom is centred at z = -16 and 84 long, so it reaches from -58 to 26. It lies on the
    // mirror plane and is therefore added after Mirror.
    Shape crane = half.Mirror().Add(Box({0, Deck + 1.5f, -16}, {4, 2.4f, 84}).Tint(color));
    for (const float z : {-54.0f, -32.0f, 22.0f}) crane.Add(Rod(Apex, {0, Deck + 2, z}, 0.25f, Chalk, 3));
    // The small box is the trolley. Its underside is at Deck - 3 = 33 and z = -26, which
    // CraneTrolley in Outskirts.cpp repeats for the hook; change them together.
    scenery.Add(Surface::Plain,
                crane.Add(Box({0, Deck + 5, 12}, {8, 5, 12}).Add(Box({0, Deck - 1.5f, -26}, {3, 3, 4})).Tint(Chalk)));
}

void AddShip(Scenery& scenery, RandomStream& random) {
    constexpr float Deck = 9;
    const Outline plan{{-75, -11}, {55, -12}, {72, -7}, {84, 0}, {72, 7}, {55, 12}, {-75, 11}};
    // Extrude centres the slab on its plan, hence the move to the middle of from and to. The plan
    // is the same on both sides of its long axis, so the direction of the turn makes no difference
    // to it.
    const auto slab = [&](float from, float to, Color color) {
        return Extrude(plan, to - from).Turn(90, 0, 0).Move({0, (from + to) / 2, 0}).Tint(color);
    };
    scenery.Add(Surface::Plain, slab(-1, 2, Red.Shaded(0.75f))
                                    .Add(slab(2, Deck, Color::Hex(0x1F3A5C)))
                                    .Add(Block({-68, Deck, 0}, {6, 24, 6}, Orange)));
    scenery.Add(Surface::Offices, Block({-56, Deck, 0}, {13, 20, 21}, Color::White).MapByBox(FacadeBays * BayWidth));
    for (float x = -38; x < 55; x += ContainerSize.x + 1) {
        // Counts down to level 0, so a draw of 3 fills levels 2, 1 and 0 and no container is left
        // without one below.
        for (int level = random.Range(2, 6); level-- > 0;) {
            const Scenery::Frame hold(scenery, {{x, Deck + level * ContainerSize.y, 0}});
            for (const float z : {-8.0f, 8.0f}) AddContainer(scenery, {0, 0, z}, random);
        }
    }
}

}  // namespace content::city
