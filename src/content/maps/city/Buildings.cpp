/*
 * Puts up the buildings of a city plot, from villas and towers to sheds and stacks of containers.
 * Most grow from the ground up: a mass is laid on the site, walls are drawn round it, and the mass
 * raised to their top is handed on to the next storeys, the cornice or the roof. A building has
 * its front at z = 0 facing -z, with the site behind it. Geometry is shared out among the plot's
 * body, detail and tall sceneries. Choices come from the plot's random stream, so one draw more or
 * less changes what follows it.
 */
#include "content/maps/city/Buildings.h"

#include <array>

#include "content/kit/Shapes.h"

using namespace engine;
using namespace kit;

namespace content::city {
namespace {

using namespace palette;

constexpr float Footing = 3;  // m into the ground, for slopes
constexpr Color Felt = Color::Hex(0x77767A);
constexpr std::array Pastels{0xF6D9A0, 0xF2B596, 0xFFF6E4, 0xBFDCCB, 0xEFC4C0, 0xBCD2EA, 0xF4C878, 0xE8A080};
constexpr std::array Renders{0xFFFFFF, 0xF2DFC0, 0xDCE2EA, 0xE8C4A8, 0xC9CDD2, 0xD4DEC8};
constexpr std::array Glazing{0x8CC0F0, 0x7ED4D0, 0xB8CCE4, 0x5E8CC8, 0xE8C898, 0x90A4BC};
constexpr std::array Tiles{0xC4623C, 0xB05238, 0xD07A48, 0x6A6672};

// A box of a building.
struct Mass {
    // Raised moves it straight up and Inset leaves it alone, so stacked masses stay centred over
    // one another.
    Vec3 base;  // the middle of its floor
    Vec2 size;

    // Takes `by` off every side, so each dimension loses twice that. A negative value makes the
    // mass larger, as cornices and eaves need.
    Mass Inset(float by) const { return {base, size - Vec2{2 * by, 2 * by}}; }
    Mass Raised(float by) const { return {base + Vec3::Up * by, size}; }
    Shape Solid(float height, Color color) const { return Block(base, OnGround(size, height), color); }
    // Front first; each wall, seen from outside, runs from one to the next.
    Path Corners() const {
        const float x = size.x / 2, z = size.y / 2;
        // Five points, with the first repeated, so that neighbouring pairs give all four walls.
        return {base + Vec3{-x, 0, -z}, base + Vec3{x, 0, -z}, base + Vec3{x, 0, z}, base + Vec3{-x, 0, z},
                base + Vec3{-x, 0, -z}};
    }
};

// Upright sides pass as well, as their normal has a y of 0. What goes is the top, which would not
// be seen from the street.
bool IsSeenFromBelow(const Shape::Triangle& triangle) {
    return triangle.corners[0].normal.y < 0.5f;
}

Mass MassOn(Vec2 site) {
    // A site 20 wide and 12 deep gives a base at z = 6, so the mass reaches from z = 0 to 12.
    return {{0, 0, site.y / 2}, site};
}

// Walls that show a whole number of the texture's columns.
Shape Walls(const Mass& mass, float height, float columnWidth, int columns, Vec2 rows, RandomStream& random) {
    Shape walls;
    const Path corners = mass.Corners();
    for (std::size_t i = 1; i < corners.size(); ++i) {
        // Each wall starts at a column of its own, so that the sides of a building differ.
        const float first = static_cast<float>(random.Range(0, columns));
        // Rounds to whole columns and stretches them to fit, with one at least: a 20 m wall with 3
        // m columns gets 7 of about 2.86 m. The texture has to repeat sideways, as first + count
        // can pass the last column.
        const float count = std::max(1.0f, Round(Distance(corners[i - 1], corners[i]) / columnWidth));
        walls.Add(Upright(corners[i - 1], corners[i], height,
                          {{first / columns, rows.x}, {(first + count) / columns, rows.y}}));
    }
    return walls;
}

// Both give the mass that may stand on top.
Mass AddStoreys(Scenery& scenery, const Mass& mass, int storeys, Surface facade, Color color, RandomStream& random) {
    // The starting row is drawn once for all four walls, so the floors line up round the corners.
    // From row 3, five storeys take rows 3 to 8. The top stays open, and the caller has to close
    // it.
    const float height = storeys * StoreyHeight, first = static_cast<float>(random.Range(0, FacadeBays));
    Shape walls = Walls(mass, height, BayWidth, FacadeBays, Vec2{first, first + storeys} / FacadeBays, random);
    scenery.Add(facade, walls.Tint(color).DarkenBelow(mass.base.y, mass.base.y + height, 0.84f));
    return mass.Raised(height);
}

Mass AddShops(Plot& plot, const Mass& mass) {
    const float row = static_cast<float>(plot.random.Range(0, ShopRows));
    // The row is trimmed by a hundredth at both edges, so that filtering does not bring in the
    // shops above or below it.
    plot.body.Add(Surface::Shops, Walls(mass, ShopHeight, ShopWidth, ShopCount,
                                        Vec2{row + 0.01f, row + 0.99f} / ShopRows, plot.random));
    // Reaches from 3 m below the base to 19 m above it, whatever is built on top: the centre is at
    // 8 and the height is 16 + 6 = 22.
    plot.body.AddObstacle(mass.base + Vec3::Up * 8, OnGround(mass.size, 16 + 2 * Footing));
    const bool onSlope = plot.centre.y > 2 * RoadNetwork::KerbHeight;
    if (onSlope)
        plot.detail.Add(Surface::Plain,
                        mass.Inset(0.05f).Raised(-Footing).Solid(Footing, Stone.Shaded(0.7f)).Where(IsSeenFromBelow));
    return mass.Raised(ShopHeight);
}

// A ledge that is seen from below.
void AddCornice(Plot& plot, const Mass& top, Color color, float reach = 0.35f) {
    constexpr float Height = 0.55f;
    plot.detail.Add(
        Surface::Plain,
        Box(top.base + Vec3::Up * 0.1f, OnGround(top.Inset(-reach).size, Height)).Where(IsSeenFromBelow).Tint(color));
}

void AddFlatRoof(Scenery& scenery, const Mass& top) {
    scenery.Add(Surface::Plain,
                Patch({top.base.XZ() - top.size / 2, top.base.XZ() + top.size / 2}, top.base.y).Tint(Felt));
}

// With its ridge along the street.
void AddPitchedRoof(Scenery& scenery, const Mass& top, float rise, Color tiles, Color gable) {
    // The eaves reach 0.5 m past the walls and sit 0.15 m below their top. The rise is counted
    // from the eaves.
    const Path eaves = top.Inset(-0.5f).Raised(-0.15f).Corners(), wall = top.Corners();
    const Vec3 left = (eaves[0] + eaves[3]) / 2 + Vec3::Up * rise, right = (eaves[1] + eaves[2]) / 2 + Vec3::Up * rise;
    scenery.AddTiled(
        Surface::RoofTiles,
        Shape().AddQuad(eaves[0], left, right, eaves[1]).AddQuad(eaves[2], right, left, eaves[3]).Tint(tiles));
    // The ridge ends above the eaves, so its ends are moved back by the same 0.5 m to bring the
    // gables into the plane of the walls.
    Shape ends = Shape()
                     .AddTriangle(wall[3], left + Vec3::Right * 0.5f, wall[0])
                     .AddTriangle(wall[1], right - Vec3::Right * 0.5f, wall[2]);
    // This quad closes the roof from below, where the eaves overhang.
    scenery.Add(Surface::Plain, ends.AddQuad(eaves[0], eaves[1], eaves[2], eaves[3]).Tint(gable.Shaded(0.9f)));
}

void AddAwning(Plot& plot, Vec2 site) {
    constexpr std::array Cloths{0xC8382E, 0x2F7D4C, 0xE8A52A, 0x1F5A8E};
    // Keeps 0.6 m from the ends and is at most 7.2 m wide, set to the right. A 10 m front gives
    // half = 3.6 and x = 0.8, so it spans -2.8 to 4.4. On a 6 m front it is centred.
    const float half = std::min(site.x / 2 - 0.6f, 3.6f), x = site.x / 2 - 0.6f - half;
    Shape cloth =
        Shape().AddQuad({x - half, 2.6f, -1.5f}, {x - half, 3.15f, 0}, {x + half, 3.15f, 0}, {x + half, 2.6f, -1.5f});
    cloth.Add(Upright({x - half, 2.35f, -1.5f}, {x + half, 2.35f, -1.5f}, 0.25f));
    // Adds a flipped copy, so that the cloth is seen from above and from below.
    plot.detail.Add(Surface::Plain, cloth.Add(Shape(cloth).Flip()).Tint(Color::Hex(plot.random.Pick(Cloths))));
}

// Sticks out over the pavement, to be read from along the street.
void AddBladeSign(Plot& plot, Vec2 site) {
    const kit::Sign advert = Advert(plot.random.Range(0, AdvertCount));
    // Two faces back to back, one for each way along the street. The advert is drawn before the
    // loop so that both show the same one.
    for (const float side : {-1.0f, 1.0f}) {
        const Scenery::Frame face(plot.detail, {{1 - site.x / 2, 8.5f, -0.9f}, Quat::Euler(0, 90 * side, -90)});
        plot.detail.AddSign(advert, {0, -0.8f, -0.05f}, 6.4f);
    }
}

}  // namespace

void Tower(Plot& plot, Vec2 size) {
    RandomStream& random = plot.random;
    const Color stone = Color::Hex(random.Pick(Renders));
    const Mass podium =
        AddStoreys(plot.body, AddShops(plot, MassOn(size)), random.Range(1, 4), Surface::Offices, stone, random);
    AddCornice(plot, podium, stone.Shaded(0.85f));
    AddFlatRoof(plot.body, podium);
    if (random.Chance(0.5f)) AddBladeSign(plot, size);

    const bool glazed = random.Chance(0.68f);
    const Color color = glazed ? Color::Hex(random.Pick(Glazing)) : stone;
    Mass shaft = podium.Inset(random.Range(1.5f, 4.0f));
    int storeys = random.Chance(0.4f) ? random.Range(18, 32) : random.Range(6, 15);
    // Each tier is 5.6 m narrower than the last and far lower, until the shorter side is 9 m or
    // less. A 20 m shaft of 20 storeys goes on with 14.4 m and 6 storeys, then stops at 8.8 m. A
    // small podium gets no tier at all, and its flat roof already closes it.
    for (int tiers = random.Range(1, 4); tiers > 0 && std::min(shaft.size.x, shaft.size.y) > 9; --tiers) {
        shaft = AddStoreys(plot.tall, shaft, storeys, glazed ? Surface::CurtainWall : Surface::Offices, color, random);
        // This slab closes the open walls below and carries the next tier, which is why the shaft
        // is then raised by the same 1.2 m.
        plot.tall.Add(Surface::Plain, shaft.Solid(1.2f, Chalk.Shaded(0.85f)));
        shaft = shaft.Raised(1.2f).Inset(2.8f);
        storeys = storeys / 4 + 1;
    }
    if (random.Chance(0.3f)) plot.tall.Add(Surface::Plain, Lathe({{0.9f, 0}, {0, 22}}, 4).Move(shaft.base).Tint(Chalk));
}

void MidRise(Plot& plot, Vec2 size) {
    // Repeats are weights: two in five are brick, two are flats and one is offices.
    constexpr std::array Facades{Surface::Brick, Surface::Flats, Surface::Flats, Surface::Brick, Surface::Offices};
    RandomStream& random = plot.random;
    const Surface facade = random.Pick(Facades);
    const Color color = Color::Hex(facade == Surface::Flats ? random.Pick(Pastels) : random.Pick(Renders));
    const Mass top = AddStoreys(plot.body, AddShops(plot, MassOn(size)), random.Range(2, 6), facade, color, random);
    AddFlatRoof(plot.body, top);
    AddCornice(plot, top, Chalk.Shaded(0.9f));
    if (random.Chance(0.25f)) AddBladeSign(plot, size);
    if (random.Chance(0.3f)) AddAwning(plot, size);
    if (random.Chance(0.14f)) {
        // Moves the origin from the middle of the roof to 2 m behind its front edge.
        const Scenery::Frame roof(plot.detail, {top.base - Vec3{0, 0, size.y / 2 - 2}});
        AddBillboard(plot.detail, Advert(random.Range(0, AdvertCount)), 14, 1.5f);
    }
}

void TownHouse(Plot& plot, Vec2 size) {
    RandomStream& random = plot.random;
    const Color color = Color::Hex(random.Pick(Pastels));
    const Mass top =
        AddStoreys(plot.body, AddShops(plot, MassOn(size)), random.Range(1, 4), Surface::Plaster, color, random);
    AddPitchedRoof(plot.body, top, size.y * 0.38f, Color::Hex(random.Pick(Tiles)), color);
    if (random.Chance(0.4f)) AddAwning(plot, size);
}

void Villa(Plot& plot, Vec2 size) {
    constexpr float Garden = 4.6f;
    RandomStream& random = plot.random;
    const Color color = Color::Hex(random.Pick(Pastels));
    // Lifted half a metre to stand on a base of its own, which is added to the trim below.
    const Mass mass = MassOn(size).Raised(0.5f);
    const Mass top = AddStoreys(plot.body, mass, random.Range(1, 3),
                                random.Chance(0.25f) ? Surface::Brick : Surface::Plaster, color, random);
    AddPitchedRoof(plot.body, top, size.y * 0.36f, Color::Hex(random.Pick(Tiles)), color);
    // There are no shops here to add an obstacle, so the villa brings its own, from 2.5 m below
    // the ground to 7.5 m above.
    plot.body.AddObstacle(mass.base + Vec3::Up * 2, OnGround(size, 10));

    Shape trim = mass.Inset(-0.1f).Raised(-Footing).Solid(Footing, Stone);
    trim.Add(
        Upright({-0.6f, 0.5f, -0.06f}, {0.6f, 0.5f, -0.06f}, 2.4f).Tint(random.Chance(0.5f) ? Blue : Red.Shaded(0.7f)));
    // The chimney is as tall as the roof's rise but starts 1 m above the walls, so it ends 1.15 m
    // above the ridge. Its open bottom is hidden inside the roof.
    trim.Add(Block(top.base + Vec3{size.x / 4, 1, -1}, {0.9f, size.y * 0.36f, 0.9f}, Color::Hex(0xA86048)));
    plot.detail.Add(Surface::Plain, trim);
    for (const float side : {-1.0f, 1.0f}) {
        if (random.Chance(0.7f))
            plot.detail.Place(props::Bush(), {side * size.x / 3, -0.1f, -Garden / 2}, 0, random.Range(0.9f, 1.5f));
    }
}

void Hotel(Plot& plot, Vec2 size) {
    Mass mass = AddShops(plot, MassOn(size));
    const Color color = Lerp(Color::Hex(plot.random.Pick(Pastels)), Color::White, 0.5f);
    for (int terrace = 0; terrace < 3; ++terrace) {
        mass = AddStoreys(plot.body, mass, plot.random.Range(1, 4), Surface::Flats, color, plot.random);
        AddFlatRoof(plot.body, mass);
        AddCornice(plot, mass, Color::Hex(0x3FB0B8), 0.8f);
        // Narrowed only after this terrace has its full roof, so the strips beside the next one
        // are covered. The third is four bays narrower than the site, which must therefore be
        // wider than that.
        mass.size.x -= 2 * BayWidth;
    }
}

void Shed(Plot& plot, Vec2 size, Color color, kit::Sign name) {
    const float height = plot.random.Range(8.5f, 11.5f);
    const Mass mass = MassOn(size);
    plot.body.AddTiled(Surface::Cladding, mass.Solid(height, color).DarkenBelow(0, height, 0.8f));
    AddPitchedRoof(plot.body, mass.Raised(height), 3, Steel, color);
    plot.body.AddObstacle(mass.base + Vec3::Up * (height / 2), OnGround(size, height));
    plot.detail.Add(Surface::Plain, mass.Inset(-0.08f).Solid(1.2f, Stone));
    // Doors come every 10 m, from 6 m in at the left to no nearer than 5 m from the right end. A
    // 30 m front has them at -9 and 1.
    for (float x = 6 - size.x / 2; x < size.x / 2 - 5; x += 10)
        plot.detail.AddSign(Sign::Door, {x, 0, -0.16f}, 5.5f, 4.6f);
    // The width follows the wall's height above the doors: at 10 m there are 4.4 m to fill, which
    // gives 17.6 m.
    plot.detail.AddSign(name, {0, 5.1f, -0.16f}, 4 * (height - 5.6f));
}

void Warehouse(Plot& plot, Vec2 size) {
    constexpr std::array Sheets{0x6F93B4, 0xD8D4C8, 0xB8604A, 0x7FA08A, 0xD9B060, 0x9AA1AA};
    const Color color = Color::Hex(plot.random.Pick(Sheets));
    Shed(plot, size, color, Advert(plot.random.Range(0, AdvertCount)));
}

void ContainerStack(Plot& plot, Vec2 size) {
    // Only whole containers fit: a depth of 10 m holds four rows of 2.45 m.
    const int rows = FloorToInt(size.y / ContainerSize.z);
    for (int row = 0; row < rows; ++row) {
        // The height is drawn once for each row and its limit grows towards the back, so the front
        // tends to be lowest. The count runs down to 0, placing the top container first.
        for (int level = plot.random.Range(1, 4 + row); level-- > 0;)
            AddContainer(row == 0 ? plot.body : plot.detail,
                         {0, level * ContainerSize.y, (row + 0.5f) * ContainerSize.z}, plot.random);
    }
    // One box, 4 m high, covers all the rows however high they are stacked.
    plot.body.AddObstacle({0, 2, rows * ContainerSize.z / 2}, {ContainerSize.x, 4, rows * ContainerSize.z});
}

}  // namespace content::city
