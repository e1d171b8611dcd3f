/*
 * Builds a loaded pallet as one mesh, with the shape and the colours of the goods picked by cargo
 * type. CargoMesh looks up a Load in an asset list, Goods turns it into a shape that stands at
 * height 0, and the result is lifted onto the deck before the pallet joins it. BuildCargoModel
 * puts that mesh on an object and returns the boxes for the load and the feet, which come from the
 * same constants as the pallet.
 */
#include "content/vehicles/CargoModel.h"

#include "content/kit/Materials.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solid.h"
#include "engine/storage/Assets.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

enum class Packing { Cartons, Screens, Appliance, Case, Spool, Drums, Sacks, Trays, Bricks, Pipes, Boards };
ENUM_NAMES(Packing, Cartons, Screens, Appliance, Case, Spool, Drums, Sacks, Trays, Bricks, Pipes, Boards)

struct Load {
    Packing packing = Packing::Cartons;
    Color color, accent;

    void Fields(Archive& a) { a("packing", packing)("color", color)("accent", accent); }
};

struct LoadList : Asset {
    std::vector<Load> types;  // from type 1 on

    void Fields(Archive& a) override { a("types", types); }
};

// In metres. DeckY is the sum of the layers: 0.16 of air, frame boards of 0.024 and deck boards of
// 0.026 make 0.21, so a change to one of them must reach the others.
constexpr float Half = 0.55f, Gap = 0.16f, DeckY = 0.21f, FootSize = 0.12f;
constexpr Color Wood = Color::Hex(0xC19A62);

// Odd corners lie at +x and corners 2 and 3 at +z. The centre is 0.55 - 0.06 = 0.49 out, which
// sets the outer faces flush with the pallet's edge. The mesh and the returned feet both come from
// here, so they agree.
Bounds Foot(int corner) {
    constexpr float Out = Half - FootSize / 2;
    return Bounds::Around({corner % 2 == 0 ? -Out : Out, Gap / 2, corner < 2 ? -Out : Out}, {FootSize, Gap, FootSize});
}

Shape Pallet() {
    Shape frame = Box({0, Gap + 0.012f, FootSize / 2 - Half}, {2 * Half, 0.024f, FootSize})
                      .Repeat({0, 0, 2 * Half - FootSize}, 2);
    for (int corner = 0; corner < 4; ++corner) frame.Add(Box(Foot(corner).Center(), Foot(corner).Size()));
    // The darker tint comes before the deck is added, so it colours the frame and feet only. Five
    // boards of 0.18 at a pitch of 0.23 run from -0.55 to 0.55 and leave gaps of 5 cm.
    return frame.Tint(Wood.Shaded(0.8f))
        .Add(Box({0.09f - Half, DeckY - 0.013f, 0}, {0.18f, 0.026f, 2 * Half}).Repeat({0.23f, 0, 0}, 5).Tint(Wood));
}

// Copies of an item that stands on the origin, centred on the pallet.
Shape Stack(Shape item, Vec3 pitch, int across, int high, int deep) {
    item.Repeat({pitch.x, 0, 0}, across).Repeat({0, pitch.y, 0}, high).Repeat({0, 0, pitch.z}, deep);
    // The copies run from the item towards +x and +z, so half the run is taken back: two at a
    // pitch of 0.53 move by -0.265 and end up at -0.265 and 0.265. Height is left alone, to keep
    // the lowest layer on 0.
    return item.Move({pitch.x * (1 - across) / 2, 0, pitch.z * (1 - deep) / 2});
}

Shape Standing(Vec3 size, Color color, float bevel = 0) {
    return Box({0, size.y / 2, 0}, size, bevel).Tint(color);
}

// Height and width are those of the goods. The extra 12 mm puts the bands 6 mm proud of them, so
// that the faces don't coincide.
Shape Straps(float height, float width, Color color) {
    return Box({0.3f, height / 2, 0}, {0.05f, height + 0.012f, width + 0.012f}).Mirror().Tint(color);
}

Shape Appliance(const Load& load) {
    Shape front = Cylinder({0, 0.42f, 0.44f}, {0, 0.42f, 0.475f}, 0.26f, 14)
                      .Add(Box({0.15f, 0.82f, 0.45f}, {0.4f, 0.08f, 0.02f}));
    return Standing({0.9f, 0.95f, 0.9f}, load.color, 0.04f).Add(front.RepeatAround(Vec3::Up, 2).Tint(load.accent));
}

Shape Case(const Load& load) {
    // One side's share of the frame: a single post, two rails and a brace. The quarter turns
    // supply the post at the other end.
    Shape edges = Box({0.48f, 0.4f, 0.48f}, {0.08f, 0.8f, 0.08f})
                      .Add(Box({0, 0.04f, 0.48f}, {0.88f, 0.08f, 0.08f}).Repeat({0, 0.72f, 0}, 2));
    edges.Add(Beam({-0.44f, 0.08f, 0.5f}, {0.44f, 0.72f, 0.5f}, {0.03f, 0.07f}));
    return Standing({1, 0.78f, 1}, load.color).Add(edges.RepeatAround(Vec3::Up, 4).Tint(load.accent));
}

Shape Spool(const Load& load) {
    const Shape cheeks = Cylinder({}, {0, 0.06f, 0}, 0.52f, 14).Repeat({0, 0.7f, 0}, 2).Tint(load.accent);
    // Each ring is 0.16 high, the same as the pitch, so four of them fill the space from 0.06 to
    // 0.70 between the two cheeks.
    return Lathe({{0.4f, 0.06f}, {0.43f, 0.14f}, {0.4f, 0.22f}}, 14)
        .Repeat({0, 0.16f, 0}, 4)
        .Tint(load.color)
        .Add(cheeks);
}

Shape Tray(const Load& load) {
    const Shape fruit = Stack(Sphere({0, 0.19f, 0}, 0.085f, 6).Tint(load.color), {0.16f, 0, 0.16f}, 3, 1, 3);
    return Standing({0.5f, 0.17f, 0.5f}, load.accent)
        .Repeat({0, 0.2f, 0}, 3)
        .Add(Shape(fruit).Move({0, 0.4f, 0}))
        .Add(Standing({0.46f, 0.5f, 0.46f}, load.color));
}

// Every packing must rest on height 0, because CargoMesh lifts the result by exactly DeckY.
Shape Goods(const Load& load) {
    const Color color = load.color, accent = load.accent;
    switch (load.packing) {
        case Packing::Cartons:
            return Stack(Standing({0.5f, 0.38f, 0.5f}, color)
                             .Add(Box({0, 0.2f, 0}, {0.12f, 0.37f, 0.51f})
                                      .Add(Box({0, 0.2f, 0}, {0.51f, 0.14f, 0.22f}))
                                      .Tint(accent)),
                         {0.53f, 0.395f, 0.53f}, 2, 2, 2);
        case Packing::Screens:
            return Stack(
                Standing({1.02f, 0.74f, 0.22f}, color).Add(Box({0, 0.4f, 0}, {0.8f, 0.46f, 0.23f}).Tint(accent)),
                {0, 0, 0.26f}, 1, 1, 4);
        case Packing::Appliance: return Appliance(load);
        case Packing::Case: return Case(load);
        case Packing::Spool: return Spool(load);
        case Packing::Drums:
            return Stack(Cylinder({}, {0, 0.8f, 0}, 0.25f)
                             .Tint(color)
                             .Add(Lathe({{0.258f, 0.3f}, {0.258f, 0.5f}}, 10).Tint(accent)),
                         {0.54f, 0, 0.54f}, 2, 1, 2);
        case Packing::Sacks:
            return Stack(Standing({0.52f, 0.2f, 1.0f}, color, 0.07f)
                             .Smooth(60)
                             .Add(Box({0, 0.1f, 0}, {0.526f, 0.06f, 0.4f})
                                      .Add(Box({0, 0.1f, 0}, {0.3f, 0.206f, 0.4f}))
                                      .Tint(accent)),
                         {0.52f, 0.185f, 0}, 2, 4, 1);
        case Packing::Trays: return Stack(Tray(load), {0.53f, 0, 0.53f}, 2, 1, 2);
        case Packing::Bricks:
            // The block in the accent colour is a little smaller than the pile, 0.97 against 1.0
            // wide and 0.66 against 0.685 high, so it shows as mortar in the joints.
            return Stack(Standing({0.32f, 0.16f, 0.49f}, color), {0.34f, 0.175f, 0.51f}, 3, 4, 2)
                .Add(Standing({0.97f, 0.66f, 0.97f}, accent));
        case Packing::Pipes:
            // The profile returns to its first point, which gives a tube with a 3 cm wall and
            // closed ends. It is laid along z and raised by its radius, and a pitch of one
            // diameter makes the pipes touch.
            return Stack(Lathe({{0.095f, -0.54f}, {0.125f, -0.54f}, {0.125f, 0.54f}, {0.095f, 0.54f}, {0.095f, -0.54f}},
                               8, 50)
                             .Turn(90, 0, 0)
                             .Move({0, 0.125f, 0})
                             .Tint(color),
                         {0.25f, 0.25f, 0}, 4, 2, 1)
                .Add(Straps(0.5f, 1, accent).Turn(0, 90, 0));
        case Packing::Boards:
            // The straps are given the size of the stack: 5 * 0.1 + 0.085 = 0.585 high and 2 *
            // 0.33 + 0.31 = 0.97 deep. Change them together.
            return Stack(Standing({1.08f, 0.085f, 0.31f}, color), {0, 0.1f, 0.33f}, 1, 6, 3)
                .Add(Straps(0.585f, 0.97f, accent));
    }
    return {};
}

}  // namespace

MeshPtr CargoMesh(int type) {
    return CachedMesh("cargo/" + std::to_string(type), [&] {
        // Types count from 1. at() throws for a type past the list, and for 0, which wraps to a
        // huge index.
        const Load& load = Assets::Require<LoadList>("vehicles/cargo").types.at(type - 1);
        // Darkening comes first, while heights still count from the foot of the goods, and the
        // pallet comes last, so it is neither darkened nor lifted.
        return Goods(load).DarkenBelow(0, 0.5f, 0.8f).Move({0, DeckY, 0}).Add(Pallet());
    });
}

CargoModel BuildCargoModel(Object& root, int type) {
    const MeshPtr mesh = CargoMesh(type);
    // The load's box has the pallet's outline, not that of the goods, and starts under the deck.
    // For a spool it reaches from 0.16 to 0.21 + 0.76 = 0.97.
    return {Solid(root, "Pallet", mesh, materials::Matte()),
            {{-Half, Gap, -Half}, {Half, mesh->LocalBounds().max.y, Half}},
            {Foot(0), Foot(1), Foot(2), Foot(3)}};
}

}  // namespace content
