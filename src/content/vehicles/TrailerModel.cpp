/*
 * Builds the box trailer and the curtain trailer on a common frame, along with the solids, doors
 * and curtains that belong to them. BuildFrame turns one list of bounds into both the solids and
 * the visible slabs, then adds lamps, legs and wheels. The two public functions bring their own
 * walls and dressing and hang the doors or curtains afterwards. Meshes are kept by key, so a shape
 * may depend only on what its key tells apart.
 */
#include "content/vehicles/TrailerModel.h"

#include "content/kit/Materials.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solid.h"
#include "content/vehicles/VehicleMaterials.h"
#include "content/vehicles/body/TrailerShapes.h"
#include "engine/storage/Resources.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

constexpr float HalfWidth = TrailerFrame::HalfWidth, DeckY = TrailerFrame::DeckY, RoofY = TrailerFrame::RoofY;
// Height runs from the top of the deck to the top of the roof, so the room inside is lower by one
// Wall.
constexpr float Height = RoofY - DeckY, MiddleY = (DeckY + RoofY) / 2, Wall = 0.07f;
constexpr Color Shell = Color::Hex(0xE9E7E1), Livery = Color::Hex(0xF2671F), Cloth = Color::Hex(0x1F5FA8);
constexpr Color Planks = Color::Hex(0xA47B4E), Alloy = Color::Hex(0x9DA2AA);

Shape Slab(const Bounds& bounds, Color color) {
    return Box(bounds.Center(), bounds.Size()).Tint(color);
}

void AddLegs(TrailerModel& trailer, Object& root, const TrailerFrame& frame) {
    const float top = DeckY - TrailerFrame::DeckThickness;
    // Both trailers share this mesh, so it is modelled at z 0 and the frame's own LegsZ goes into
    // the object's position.
    const MeshPtr mesh = CachedMesh("trailers/legs", [&] {
        return Finished(
            Box({0.65f, top / 2, 0}, {0.12f, top, 0.12f}).Add(Box({0.65f, 0.02f, 0}, {0.3f, 0.04f, 0.3f})).Mirror(),
            Finish::Grey);
    });
    trailer.legs = Solid(root, "Legs", mesh, materials::Satin(), {0, 0, frame.LegsZ()}).object();
    // One box around both legs: the feet reach from 0.65 to 0.8 m on either side.
    trailer.legsSolid = {{-0.8f, 0, frame.LegsZ() - 0.15f}, {0.8f, top, frame.LegsZ() + 0.15f}};
}

// Deck, front wall and roof, with `walls` besides and `dressing` over it all.
TrailerModel BuildFrame(Object& root, const std::string& key, const TrailerFrame& frame,
                        const std::vector<Bounds>& walls, const std::function<Shape()>& dressing) {
    // Half the length: with 4.5 the trailer spans z -4.5 to 4.5, and the load space -4.43 to 4.43.
    const float end = frame.halfLength;
    TrailerModel trailer{
        .loadSpace = {{Wall - HalfWidth, DeckY, Wall - end}, {HalfWidth - Wall, RoofY - Wall, end - Wall}},
        .kingpin = frame.Kingpin()};
    trailer.solids = {{{-HalfWidth, DeckY - TrailerFrame::DeckThickness, -end}, {HalfWidth, DeckY, end}},
                      {{-HalfWidth, DeckY, end - Wall}, {HalfWidth, RoofY - Wall, end}},
                      {{-HalfWidth, RoofY - Wall, -end}, {HalfWidth, RoofY, end}}};
    // Has to come before the mesh is made, which draws the walls from this list.
    trailer.solids.insert(trailer.solids.end(), walls.begin(), walls.end());

    const MeshPtr body = CachedMesh(key, [&] {
        // The lamps are taken out here and come back below as an object with a material of their
        // own.
        Shape shape = frame.Chassis(Detail::Full).Where([](const Shape::Triangle& t) {
            return SurfaceOf(FinishOf(t)) != Surface::Lamp;
        });
        // Starts at 1 because solid 0 is the deck, which gets planks and not a shell-coloured
        // slab.
        for (std::size_t i = 1; i < trailer.solids.size(); ++i) shape.Add(Slab(trailer.solids[i], Shell));
        // Seven planks, 0.32 m wide and 0.343 m apart, leave gaps of about 2 cm. They are centred
        // on the deck's height and so stand 6 mm above it.
        shape.Add(Box({-1.03f, DeckY, 0}, {0.32f, 0.012f, 2 * end - 0.1f}).Repeat({0.343f, 0, 0}, 7).Tint(Planks));
        Shape edging =
            Box({HalfWidth - 0.03f, MiddleY, 0.04f - end}, {0.1f, Height, 0.12f}).Repeat({0, 0, 2 * end - 0.08f}, 2);
        edging.Add(Box({HalfWidth - 0.02f, RoofY - 0.06f, 0}, {0.11f, 0.16f, 2 * end}));
        return shape.Add(edging.Mirror().Tint(Alloy)).Add(dressing());
    });
    Solid(root, "Body", body, materials::Satin());
    const MeshPtr lamps = CachedMesh(key + "/lamps", [&] {
        // Gives the chassis lamps the same texture coordinates, so they light up together as tail
        // lamps.
        return Select(frame.Chassis(Detail::Full), Surface::Lamp).ForEachVertex([](Vertex& v) {
            v.uv = LampUv(LampKind::Tail);
        });
    });
    trailer.lamps = Solid(root, "Lamps", lamps, LampMaterial());
    AddLegs(trailer, root, frame);

    Object& wheels = root.AddChild("Wheels");
    for (const WheelPlace& place : frame.Wheels()) {
        // Numbers the wheels from 1 by counting the children that are already there.
        trailer.wheels.push_back(BuildWheel(wheels, "Wheel " + std::to_string(wheels.ChildCount() + 1), place,
                                            {.rim = "steel", .rimSize = 0}));
    }
    return trailer;
}

TrailerDoor BuildMainDoor(Object& root, float z) {
    // Hangs down from its origin, which lies along the top edge of the roof, so a turn about x
    // swings the door from there.
    const Bounds leaf{{-HalfWidth, -Height, -Wall}, {HalfWidth, 0, 0}};
    const MeshPtr mesh = CachedMesh("trailers/mainDoor", [&] {
        Shape ribs = Box({-0.8f, -Height / 2, -Wall}, {0.12f, Height - 0.1f, 0.06f}).Repeat({0.8f, 0, 0}, 3);
        const Shape band = Box({0, 0.55f - Height, -Wall}, {2.4f, 0.4f, 0.07f}).Tint(Livery);
        return Slab(leaf, Shell).Add(ribs.Tint(Alloy)).Add(band);
    });
    return {Solid(root, "Main Door", mesh, materials::Satin(), {0, RoofY + 0.01f, z}).object(), {105, 0, 0}, leaf};
}

TrailerDoor BuildInnerDoor(Object& root, float side, float z) {
    // Each leaf is 1 cm short of the middle, which leaves 2 cm between the two. In height it
    // leaves 4 cm above the deck and 2 cm below the roof.
    constexpr float Width = HalfWidth - Wall - 0.01f, Tall = Height - Wall - 0.06f;
    // The origin is the hinge at the side wall, and the leaf reaches from it towards the middle.
    // That is why the centre and the opening turn both change sign with the side: the left door
    // turns by 100 degrees and the right one by -100.
    const Bounds leaf = Bounds::Around({-side * Width / 2, Tall / 2, 0}, {Width, Tall, 0.04f});
    const std::string name = side < 0 ? "Inner Door 1" : "Inner Door 2";
    const MeshPtr mesh = CachedMesh("trailers/" + name, [&] {
        // Near the free edge, 0.18 m short of it.
        const float x = -side * (Width - 0.18f);
        Shape lock = Cylinder({x, 0.05f, -0.04f}, {x, Tall - 0.05f, -0.04f}, 0.018f, 6)
                         .Add(Box({x + side * 0.14f, 0.7f, -0.04f}, {0.3f, 0.04f, 0.03f}));
        return Slab(leaf, Shell).Add(lock.Tint(Alloy.Shaded(0.6f)));
    });
    return {Solid(root, name, mesh, materials::Satin(), {side * (HalfWidth - Wall), DeckY + 0.04f, z}).object(),
            {0, -side * 100, 0},
            leaf};
}

// On the right, hanging in shallow folds between the straps.
Shape CurtainShape(float end) {
    constexpr int Folds = 22;
    constexpr std::array Bands{DeckY - 0.05f, DeckY + 0.5f, DeckY + 0.85f, RoofY - 0.12f};
    Shape cloth;
    // Four heights make three bands, of which the middle one takes the shell's colour.
    for (std::size_t band = 0; band + 1 < Bands.size(); ++band) {
        std::vector<Path> rows(2);
        // Goes from 0 to 44 for 22 folds. Even columns lie 5 mm off the side and odd ones 30 mm,
        // which makes the zigzag.
        for (int i = 0; i <= 2 * Folds; ++i) {
            const float x = HalfWidth + (i % 2 == 0 ? 0.005f : 0.03f), z = Lerp(-end, end, i / (2.0f * Folds));
            for (const int row : {0, 1}) rows[row].push_back({x, Bands[band + row], z});
        }
        cloth.Add(Loft(rows).Tint(band == 1 ? Shell : Cloth));
    }
    // The flipped copy shows the cloth from inside as well. It is taken from a copy, so the outer
    // faces stay as they are.
    return cloth.Add(Shape(cloth).Flip());
}

TrailerCurtain BuildCurtain(Object& root, float side, float end) {
    constexpr float GatheredShare = 0.08f, FoldGrowth = 4;
    const std::string name = side < 0 ? "Left Curtain" : "Right Curtain";
    // The name in the key holds the side but not the length, so curtains of another length would
    // need another key.
    const MeshPtr mesh = Resources::GetOrMake<Mesh>("trailers/" + name, [&] {
        MeshPtr made = CurtainShape(end).Scale({side, 1, 1}).ToMesh();
        // Opening gathers the cloth at the front: with an end of 6.4, the rear edge moves from z
        // -6.4 to 5.376. The folds grow to five times their depth, so one of 3 cm stands out by 15
        // cm.
        AddBlendShape(*made, "BS_Open", [&](Vec3 p) {
            return Vec3{p.x + (p.x - side * HalfWidth) * FoldGrowth, p.y, Lerp(end, p.z, GatheredShare)};
        });
        return made;
    });
    TrailerCurtain curtain{root.AddChild(name).Add<SkinnedMeshRenderer>(mesh, materials::Satin())};
    for (std::size_t stage = 0; stage < curtain.stages.size(); ++stage) {
        // The solid shrinks with the cloth while its front stays put: for an end of 6.4 it is 12.8
        // m long at stage 0, 6.912 at stage 1 and 1.024 at stage 2.
        const float length = 2 * end * Lerp(1, GatheredShare, stage / 2.0f);
        curtain.stages[stage] =
            Bounds::Around({side * (HalfWidth + 0.02f), MiddleY, end - length / 2}, {0.1f, Height, length});
    }
    return curtain;
}

}  // namespace

TrailerModel BuildBoxTrailerModel(Object& root) {
    constexpr float End = 4.5f;
    // The side walls stop one Wall short of the front, where the front wall takes over, and leave
    // the rear open for the doors.
    const std::vector<Bounds> walls{{{-HalfWidth, DeckY, -End}, {Wall - HalfWidth, RoofY - Wall, End - Wall}},
                                    {{HalfWidth - Wall, DeckY, -End}, {HalfWidth, RoofY - Wall, End - Wall}}};
    TrailerModel trailer = BuildFrame(root, "trailers/box", {End}, walls, [] {
        // Eleven ribs, from z -3.75 to 3.75. They are modelled on the right and mirrored together
        // with the stripe.
        Shape side = Box({HalfWidth, MiddleY, 0.75f - End}, {0.03f, Height, 0.04f})
                         .Repeat({0, 0, 0.75f}, 11)
                         .Tint(Shell.Shaded(0.9f));
        return side.Add(Box({HalfWidth, DeckY + 0.55f, 0}, {0.036f, 0.4f, 2 * End - 0.2f}).Tint(Livery)).Mirror();
    });
    // The main door closes 2 cm behind the frame and the inner doors 8 cm inside it, so they do
    // not touch when shut.
    trailer.doors = {BuildMainDoor(root, -End - 0.02f), BuildInnerDoor(root, -1, 0.08f - End),
                     BuildInnerDoor(root, 1, 0.08f - End)};
    return trailer;
}

TrailerModel BuildCurtainTrailerModel(Object& root) {
    constexpr float End = 6.5f;
    // The rear is the one wall passed in, as the curtains close the sides.
    const Bounds rearWall{{-HalfWidth, DeckY, -End}, {HalfWidth, RoofY - Wall, Wall - End}};
    TrailerModel trailer = BuildFrame(root, "trailers/curtain", {End}, {rearWall}, [] {
        return Box({0.25f, MiddleY, -End}, {0.04f, Height - 0.1f, 0.06f}).Repeat({0.55f, 0, 0}, 2).Mirror().Tint(Alloy);
    });
    // The curtains end 0.1 m short of the frame at front and rear.
    trailer.curtains = {BuildCurtain(root, -1, End - 0.1f), BuildCurtain(root, 1, End - 0.1f)};
    return trailer;
}

}  // namespace content
