/*
 * Tags the triangles of a shape with a finish, stored as a group number plus a vertex colour, and
 * reads it back. A vehicle can so be built as one shape and split by material afterwards, with
 * Select going through FinishOf and SurfaceOf.
 */
#include "content/vehicles/Finish.h"

using namespace engine;
using kit::Shape;

namespace content {
namespace {

// Paint and glass stay white because their colour comes later: the traffic meshes tint their glass
// with a window colour, and their paint through the material.
Color ColorOf(Finish finish) {
    switch (finish) {
        case Finish::Paint:
        case Finish::Glass: return Color::White;
        case Finish::Chrome: return Color::Hex(0xC9CED6);
        case Finish::Steel: return Color::Hex(0x8B9098);
        case Finish::Black: return Color::Hex(0x17181B);
        case Finish::Shadow: return Color::Hex(0x08080A);
        case Finish::Carbon: return Color::Hex(0x26282D);
        case Finish::Grey: return Color::Hex(0x45484F);
        case Finish::Cloth: return Color::Hex(0x6E3A2C);
        case Finish::White: return Color::Hex(0xECEBE6);
        case Finish::Red: return Color::Hex(0xC4161C);
        case Finish::Amber: return Color::Hex(0xF29A1E);
        case Finish::Blue: return Color::Hex(0x1F55C4);
        case Finish::LowBeam: return Color::Hex(0xFFF3D6);
        case Finish::HighBeam: return Color::Hex(0xD4E6FF);
        case Finish::Tail: return Color::Hex(0xBE0C14);
        case Finish::Reverse: return Color::Hex(0xCFCFCF);
        case Finish::Indicator: return Color::Hex(0xE07C0C);
        case Finish::Running: return Color::Hex(0xF4F9FF);
        case Finish::Beacon: return Color::Hex(0x2A6BFF);
    }
    return Color::White;
}

}  // namespace

Surface SurfaceOf(Finish finish) {
    if (finish == Finish::Paint) return Surface::Paint;
    if (finish == Finish::Glass) return Surface::Glass;
    if (finish == Finish::Chrome || finish == Finish::Steel) return Surface::Metal;
    // Leans on the order of the enum: LowBeam to Beacon are lamps, and what is left before them is
    // trim. A new trim finish has to stand before LowBeam and a new lamp after it.
    return finish >= Finish::LowBeam ? Surface::Lamp : Surface::Trim;
}

Shape Finished(Shape shape, Finish finish) {
    shape.SetGroup(static_cast<int>(finish)).Tint(ColorOf(finish));
    return shape;
}

// The cast is unchecked, so the group must be one that Finished wrote.
Finish FinishOf(const Shape::Triangle& triangle) {
    return static_cast<Finish>(triangle.group);
}

Shape Select(const Shape& shape, Surface surface) {
    return shape.Where([&](const Shape::Triangle& triangle) { return SurfaceOf(FinishOf(triangle)) == surface; });
}

Shape Select(const Shape& shape, Finish finish) {
    return shape.Group(static_cast<int>(finish));
}

}  // namespace content
