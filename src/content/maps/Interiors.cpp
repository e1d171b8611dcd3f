/*
 * Builds the furnishings of indoor maps from boxes, rods and upright sheets. The functions that
 * take a scenery add what is seen and, for racks and walls, also the solid that blocks the way.
 * Truss and FloorFrame only return a shape, which the caller can repeat or move before adding it.
 */
#include "content/maps/Interiors.h"

#include <array>

#include "content/kit/Shapes.h"

using namespace engine;
using namespace kit;

namespace content {

using namespace palette;

void AddRack(Scenery& scenery, int bays, int levels, RandomStream& random) {
    constexpr float Level = 1.7f;
    constexpr std::array Goods{0xC49A62, 0xB58650, 0xD2AE7A, 0xC49A62, 0xDDE2E6, 0x4A7FB5, 0x5E9468};
    const float width = bays * RackBay, height = levels * Level;
    Shape rack = Rod({-width / 2, 0, -RackDepth / 2}, {-width / 2, height, -RackDepth / 2}, 0.07f, Blue)
                     .Repeat({0, 0, RackDepth}, 2)
                     .Repeat({RackBay, 0, 0}, bays + 1);
    for (int level = 0; level < levels; ++level) {
        const float shelf = level * Level + 0.2f;
        rack.Add(Box({0, shelf - 0.07f, 0}, {width, 0.14f, RackDepth}).Tint(Orange.Shaded(0.9f)));
        for (int slot = 0; slot < 2 * bays; ++slot) {
            if (random.Chance(0.18f)) continue;
            // Braces evaluate from left to right, so the width is drawn before the height. At most
            // 1.25 by 1.3 m, a load fits its 1.5 m slot and the 1.56 m between one shelf and the
            // next.
            const Vec3 size{random.Range(0.9f, 1.25f), random.Range(0.6f, 1.3f), 1.1f};
            const Vec3 at{(slot + 0.5f) * RackBay / 2 - width / 2, shelf, 0};
            rack.Add(Block(at, size, Color::Hex(random.Pick(Goods))).DarkenBelow(shelf, shelf + 1, 0.75f));
            rack.Add(Upright(at + Vec3{0.1f, 0.25f, -0.56f}, at + Vec3{0.38f, 0.25f, -0.56f}, 0.18f).Tint(Chalk));
        }
    }
    scenery.Add(Surface::Plain, rack);
    scenery.AddObstacle({0, height / 2, 0}, {width, height, RackDepth});
}

void AddStripLight(Scenery& scenery, Vec3 centre, float length) {
    scenery.Add(Surface::Glow, Box(centre, {0.22f, 0.08f, length}).Tint(Color::Hex(0xFFFAF0)));
}

void AddInnerWall(Scenery& scenery, Vec3 left, Vec3 right, float height, Color sheet, Color plinth) {
    constexpr float Plinth = 1.3f, Stripe = 0.16f, ShadeWidth = 1.6f;
    const Vec3 up = Vec3::Up;
    scenery.Add(Surface::Plain, Upright(left, right, Plinth).Tint(plinth).DarkenBelow(0, Plinth, 0.7f));
    scenery.Add(Surface::Plain, Upright(left + up * Plinth, right + up * Plinth, Stripe).Tint(Orange));
    const float base = Plinth + Stripe;
    scenery.AddTiled(
        Surface::Cladding,
        Upright(left + up * base, right + up * base, height - base).Tint(sheet).DarkenBelow(height, base, 0.6f));
    // The shade fades across the ribbon's 1.6 m, from an alpha of 0.45 at the wall to 0.225
    // halfway and 0 at the far edge.
    scenery.Add(Surface::Stain, Ribbon({left, right}, 0, ShadeWidth).ForEachVertex([](Vertex& v) {
        v.color = Rgba8::From(Color::Black.WithAlpha(0.45f * (1 - v.uv.x / ShadeWidth)));
    }));
    scenery.AddWall({left, right}, -0.5f, 0, height);
}

Shape Truss(float span, float height, Color color) {
    constexpr float Depth = 0.9f;
    // Panels are stretched to fill the span exactly: 48 m gives 16 of 3 m, 50 m gives 17 of 2.94
    // m. The span has to round to at least one panel, as it is divided by their number.
    const int panels = RoundToInt(span / 3);
    const float panel = span / panels;
    Shape truss = Rod({}, {panel / 2, Depth, 0}, 0.05f, color, 3)
                      .Add(Rod({panel / 2, Depth, 0}, {panel, 0, 0}, 0.05f, color, 3))
                      .Repeat({panel, 0, 0}, panels);
    return truss.Add(Rod({}, {span, 0, 0}, 0.1f, color).Repeat({0, Depth, 0}, 2)).Move({-span / 2, height, 0});
}

Shape FloorFrame(Rect area, Color color) {
    // The first corner is repeated to close the outline.
    const Path outline{OnGround(area.min),
                       {area.min.x, 0, area.max.y},
                       OnGround(area.max),
                       {area.max.x, 0, area.min.y},
                       OnGround(area.min)};
    return Line(outline, 0, 0.12f).Tint(color);
}

}  // namespace content
