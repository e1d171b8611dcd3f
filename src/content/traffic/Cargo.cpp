/*
 * Models three kinds of load and offers them in two ways: as builders in the cargo catalogue, and
 * as slots whose children carry the kinds' names. The table Kinds ties each name to its model
 * function and palette, so a new load needs a shape function and a row there. BuildCargo calls the
 * model function for a fine and a coarse mesh and takes the collider from the coarse one.
 */
#include "content/traffic/Cargo.h"

#include "content/traffic/PropKit.h"
#include "engine/physics/Collider.h"
#include "game/world-builder/Scripts/CargoBuilder.h"
#include "game/world-builder/Scripts/CargoInfo.h"
#include "game/world-builder/Scripts/StaticSpawnCargo.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

constexpr Color Strap = Color::Hex(0x3A3A3A);

// The shapes are white and grey; the palette colours them.
Shape Container(bool fine) {
    constexpr Vec3 Size{2.3f, 2.4f, 6};
    Shape shape = Box({0, Size.y / 2, 0}, Size);
    if (!fine) return shape;
    const Shape rib =
        Box({Size.x / 2, Size.y / 2, -2.7f}, {0.08f, Size.y - 0.3f, 0.22f}).Tint(Color::White.Shaded(0.8f));
    // Ten ribs, 0.6 apart, run from z = -2.7 to 2.7. Each stands out by 0.04, which makes the
    // container 2.38 wide, just inside the 2.4 m limit.
    return shape.Add(Shape(rib).Repeat({0, 0, 0.6f}, 10).Mirror());
}

Shape Pipes(bool fine) {
    constexpr float Radius = 0.36f;
    Shape shape;
    for (int row = 0; row < 3; ++row) {
        // Rows of three, two and one pipe start at x = -0.72, -0.36 and 0. They rise by 1.73
        // radii, about the square root of three, so that each pipe rests in the hollow between two
        // below.
        const Vec3 first{(row - 2) * Radius, Radius * (1 + 1.73f * row), 0}, half{0, 0, 3.3f};
        shape.Add(Cylinder(first - half, first + half, Radius, fine ? 10 : 6).Repeat({2 * Radius, 0, 0}, 3 - row));
    }
    return shape;
}

Shape Crates(bool fine) {
    Shape crate = Box({0, 0.75f, -2.2f}, {2, 1.5f, 1.9f}, fine ? 0.05f : 0);
    // Straps are 0.04 wider than the crate and 0.02 higher, or they would vanish inside it.
    crate.Add(Box({0, 0.76f, -2.7f}, {2.04f, 1.52f, 0.1f}).Tint(Strap).Repeat({0, 0, 1}, 2));
    return crate.Repeat({0, 0, 2.2f}, 3);
}

struct Kind {
    const char* name;
    Shape (*model)(bool fine);
    std::array<std::uint32_t, 4> palette;
};
constexpr std::array<Kind, 3> Kinds{{{"Container", Container, {0xB5402A, 0x1F5FA8, 0x2E7D57, 0xE0A21C}},
                                     {"Pipes", Pipes, {0x9AA1A8, 0x2C3036, 0xB5602A, 0x3C78B4}},
                                     {"Crates", Crates, {0xC9A066, 0xA87C48, 0xD9C49A, 0x6E8B5A}}}};

void BuildCargo(Object& root, const Kind& kind) {
    auto& cargo = root.Add<Dorvu::CargoInfo>();
    const std::string name = kind.name;
    MeshRenderer& fine = AddPart(root, name + " Near", materials::Satin(), [&] { return kind.model(true); });
    cargo.lod0 = fine.object();
    cargo.lod1 = AddPart(root, name + " Far", materials::Satin(), [&] { return kind.model(false); }).object();
    // Only the near model starts visible, so the two are not drawn over each other.
    cargo.lod1->SetActive(false);
    const Bounds bounds = kind.model(false).Measure();
    cargo.cargoCollider = root.Add<BoxCollider>(bounds.Size(), bounds.Center());
    for (const std::uint32_t rgb : kind.palette) cargo.paints[materials::Satin()].push_back(Color::Hex(rgb));
}

}  // namespace

void FillCargoCatalogue(Dorvu::CargoBuilder& catalogue) {
    for (const Kind& kind : Kinds) {
        // The builder may hold a reference because Kinds lives as long as the program.
        catalogue.buildedAssets.Add(kind.name, {kind.name, [&kind](Object& root) { BuildCargo(root, kind); }});
    }
}

Dorvu::StaticSpawnCargo& AddCargoSlot(Object& parent, const Pose& place) {
    Object& slot = AddAt(parent, "Cargo Slot", place);
    for (const Kind& kind : Kinds) slot.AddChild(kind.name);
    return slot.Add<Dorvu::StaticSpawnCargo>();
}

}  // namespace content
