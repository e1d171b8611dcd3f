// The things that stand about on every map.
#pragma once

#include "content/kit/road/Scenery.h"
#include "engine/math/Random.h"

namespace content {

namespace palette {
inline constexpr engine::Color Lawn = engine::Color::Hex(0x7C9E48), Meadow = engine::Color::Hex(0x9AA650),
                               Sand = engine::Color::Hex(0xE8CF9E), Stone = engine::Color::Hex(0xBDB7AD),
                               Steel = engine::Color::Hex(0x9AA1AA), Iron = engine::Color::Hex(0x353A43),
                               Chalk = engine::Color::Hex(0xEEEBE2), Yellow = engine::Color::Hex(0xF0BE2C),
                               Red = engine::Color::Hex(0xD2362B), Orange = engine::Color::Hex(0xFF6A13),
                               Blue = engine::Color::Hex(0x2C62A8), Wood = engine::Color::Hex(0x9A7048),
                               Sea = engine::Color::Hex(0x2E7C98), Lamplight = engine::Color::Hex(0xFFF1D2);
}

// An upright box without a bottom.
kit::Shape Block(engine::Vec3 bottomCentre, engine::Vec3 size, engine::Color color);
// A thin bar of three or four sides, open at its ends.
kit::Shape Rod(engine::Vec3 from, engine::Vec3 to, float radius, engine::Color color, int sides = 4);
// Grass that is lusher here and drier there.
kit::Shape Grassy(kit::Shape shape);
// A pair of tyre marks that fade in and out, wandering about the path by up to `sway`.
kit::Shape TyreMarks(const kit::Path& path, float sway, engine::RandomStream& random);

enum class Tree { Green, Lime, Autumn, Blossom, Pine, Palm };

namespace props {
const kit::Prop& Of(Tree tree);
const kit::Prop& Bush();
// These reach or face to -x.
const kit::Prop& StreetLamp();
const kit::Prop& Lantern();
const kit::Prop& Bench();
const kit::Prop& BusStop();
const kit::Prop& Floodlight();
const kit::Prop& Parasol();
const kit::Prop& TyreStack();
const kit::Prop& Drum();
// One of a few, facing along z.
const kit::Prop& ParkedCar(engine::RandomStream& random);
}  // namespace props

void Plant(kit::Scenery& scenery, Tree tree, engine::Vec3 position, engine::RandomStream& random, float scale = 1);

// These stand on the frame's origin, and are seen looking along z.
void AddBillboard(kit::Scenery& scenery, kit::Sign sign, float width, float clearance);
void AddGantry(kit::Scenery& scenery, kit::Sign sign, float span);
void AddGrandstand(kit::Scenery& scenery, float width, engine::Color roof);
// 12 m long, along x.
void AddContainer(kit::Scenery& scenery, engine::Vec3 bottomCentre, engine::RandomStream& random);
inline constexpr engine::Vec3 ContainerSize{12.2f, 2.6f, 2.45f};

// A low wall along the path that faces to the right, and nothing gets over. Its face shows the signs in turn.
void AddBarrier(kit::Scenery& scenery, const kit::Path& path, const std::function<kit::Sign(int index)>& signAt);

// Wooded hills that rise to the left of the path, and sink to nothing at the ends of an open one.
void AddHills(kit::Scenery& scenery, const kit::Path& foot, float height, float depth);

}  // namespace content
