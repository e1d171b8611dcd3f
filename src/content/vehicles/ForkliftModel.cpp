/*
 * Models the forklift from simple shapes in metres and hands back its moving parts with the bounds
 * that go with them. The carriage hangs below the inner mast and that below the mast, so a tilt or
 * a lift of one carries those under it. Each ram has its barrel on the root and its rod on the
 * mast. Piece makes the objects and keeps their meshes under the piece's name.
 */
#include "content/vehicles/ForkliftModel.h"

#include "content/kit/Materials.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solid.h"
#include "content/vehicles/Finish.h"
#include "content/vehicles/body/Controls.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

constexpr Color Yellow = Color::Hex(0xF5A80F);
constexpr Vec3 MastPivot{0, 0.3f, 1.16f};
constexpr float MastFoot = 0.1f - MastPivot.y, MastTop = 2.15f - MastPivot.y;
constexpr Vec3 CarriageRest{0, -MastPivot.y, 0.12f};  // puts the carriage's origin on the ground
// Close together, so that they pass between the feet of a pallet that stands up to 15 degrees off square.
constexpr Bounds RightFork{{0.13f, 0.03f, 0.04f}, {0.25f, 0.07f, 1.2f}};
// Shared by the column in Cab and the wheel in BuildForkliftModel, so that the two meet.
constexpr Vec3 SteeringHub{-0.08f, 1.36f, 0.38f};

Shape Bodywork() {
    // The points are z, then y. The underside steps up at both ends to clear the wheels: over the
    // rear axle it is at about 0.6 m, and those wheels reach 0.54 m.
    const Outline side{{-1.1f, 0.56f}, {-0.5f, 0.62f}, {-0.34f, 0.2f}, {0.3f, 0.2f}, {0.42f, 0.62f},
                       {0.62f, 0.73f}, {1.02f, 0.7f},  {1.02f, 0.78f}, {0.5f, 0.8f}, {0.3f, 0.56f},
                       {0.02f, 0.56f}, {0.0f, 0.95f},  {-1.1f, 0.95f}};
    Shape body = ExtrudeSideways(side, 1.16f).Add(Box({0, 1.0f, -0.38f}, {0.98f, 0.16f, 0.74f}, 0.05f).Smooth(50));
    // The yellow goes on before the finished parts are added, or it would cover their colours.
    body.Add(Box({0, 0.95f, 0.72f}, {0.96f, 0.42f, 0.24f}, 0.06f).Smooth(50)).Tint(Yellow);
    const Outline weight{{-1.06f, 0.24f}, {-0.74f, 1.0f},  {-0.76f, 1.2f}, {-1.2f, 1.16f},
                         {-1.42f, 0.92f}, {-1.42f, 0.42f}, {-1.3f, 0.24f}};
    body.Add(Finished(ExtrudeSideways(weight, 1.2f, 0.08f).Smooth(50), Finish::Grey));
    body.Add(Finished(Box({0, 0.42f, 0}, {0.66f, 0.46f, 2.1f}).Add(Box({0, 0.565f, 0.16f}, {1.1f, 0.02f, 0.26f})),
                      Finish::Black));
    body.Add(Finished(Box({0, 0.6f, -1.42f}, {0.56f, 0.04f, 0.02f}).Repeat({0, 0.08f, 0}, 4), Finish::Black));
    return body.Add(Finished(Box({0.42f, 0.82f, -1.42f}, {0.12f, 0.14f, 0.03f}).Mirror(), Finish::Red));
}

Shape Cab() {
    constexpr float RoofY = 2.12f;
    constexpr Vec2 Post{0.06f, 0.07f};
    Shape guard = Beam({0.52f, 0.78f, 0.8f}, {0.52f, RoofY, 0.52f}, Post)
                      .Add(Beam({0.52f, 0.95f, -0.74f}, {0.52f, RoofY, -0.68f}, Post));
    // The mirror comes before the roof bars and the seat, which already span the middle and would
    // otherwise be doubled.
    guard.Add(Beam({0.52f, RoofY, 0.56f}, {0.52f, RoofY, -0.72f}, Post)).Mirror();
    // Six bars, from z -0.68 to 0.52.
    guard.Add(Box({0, RoofY, -0.68f}, {1.0f, 0.04f, 0.07f}).Repeat({0, 0, 0.24f}, 6));
    Shape seat =
        Box({0, 1.13f, -0.25f}, {0.5f, 0.12f, 0.46f}, 0.04f).Add(Box({0, 1.4f, -0.5f}, {0.48f, 0.5f, 0.11f}, 0.04f));
    guard.Add(seat.Smooth(50)).Add(Beam({SteeringHub.x, 1.05f, 0.66f}, SteeringHub, {0.08f, 0.06f}));
    // Finished marks the whole shape it is given, so the guard turns black first and the lamp, the
    // mirrors and the cylinder behind the seat join it afterwards.
    return Finished(guard, Finish::Black)
        .Add(Finished(Cylinder({0.4f, RoofY, -0.68f}, {0.4f, RoofY + 0.14f, -0.68f}, 0.055f, 8), Finish::Amber))
        .Add(Finished(Box({0.58f, 1.9f, 0.62f}, {0.12f, 0.1f, 0.07f}).Mirror(), Finish::White))
        .Add(Finished(Cylinder({-0.4f, 1.33f, -1.0f}, {0.4f, 1.33f, -1.0f}, 0.16f, 12), Finish::Chrome));
}

// Two uprights `x` from the middle, joined at top and bottom.
Shape MastFrame(float x, Finish finish) {
    const float height = MastTop - MastFoot;
    Shape frame = Box({x, MastFoot + height / 2, 0}, {0.07f, height, 0.12f}).Mirror();
    // The depth depends on x to keep the crossbars of the two frames apart: -0.082 for the outer
    // one at 0.42 and -0.074 for the inner one at 0.34. At rest both frames stand at the same
    // height.
    frame.Add(Box({0, MastFoot + 0.1f, -0.04f - x / 10}, {2 * x, 0.1f, 0.04f}).Repeat({0, height - 0.16f, 0}, 2));
    const Shape ram = Cylinder({x - 0.04f, MastFoot, -0.1f}, {x - 0.04f, MastTop - 0.1f, -0.1f}, 0.022f, 6).Mirror();
    return Finished(frame, finish).Add(Finished(ram, Finish::Chrome));
}

Shape Carriage() {
    Shape frame =
        Box({0, 0.18f, 0}, {1.0f, 0.1f, 0.05f}).Repeat({0, 0.34f, 0}, 2).Add(Box({0, 1.1f, 0}, {1.0f, 0.04f, 0.04f}));
    frame.Add(Box({-0.48f, 0.63f, 0}, {0.035f, 0.96f, 0.03f}).Repeat({0.192f, 0, 0}, 6));
    // The tine is drawn from the same bounds that the model reports as its forks, so a change to
    // RightFork moves both. Its last 0.3 m slopes down to a thin tip.
    const Vec3 low = RightFork.min, high = RightFork.max;
    // Painted, for bare steel is lost against a concrete floor.
    const Outline tine{{low.z - 0.02f, low.y},  {high.z, low.y},       {high.z - 0.3f, high.y},
                       {low.z + 0.03f, high.y}, {low.z + 0.03f, 0.6f}, {low.z - 0.02f, 0.6f}};
    return Finished(frame, Finish::Black)
        .Add(Finished(ExtrudeSideways(tine, RightFork.Size().x).Move({RightFork.Center().x, 0, 0}).Mirror(),
                      Finish::Red));
}

// The name is also the key of the mesh, so pieces that share a name must share a shape. Both rams
// use "Barrel" and "Rod", whose shapes do not depend on the side.
Object& Piece(Object& parent, const std::string& name, Vec3 at, const std::function<Shape()>& model) {
    return Solid(parent, name, CachedMesh("forklift/" + name, model), materials::Satin(), at).object();
}

// At rest the two ends are about 0.42 m apart, while barrel and rod measure 0.26 and 0.28 m. They
// overlap by some 0.12 m, which lets the rod slide as the mast tilts.
HydraulicRam BuildRam(Object& root, Object& mast, float side) {
    const Vec3 anchor{side * 0.42f, 0.86f, 0.72f}, pin{side * 0.42f, 0.98f, MastPivot.z - 0.04f};
    Object& barrel = Piece(root, "Barrel", anchor, [] {
        return Finished(Cylinder({}, {0, 0, 0.26f}, 0.045f, 8), Finish::Black);
    });
    Object& rod = Piece(mast, "Rod", pin - MastPivot, [] {
        return Finished(Cylinder({}, {0, 0, 0.28f}, 0.022f, 6), Finish::Chrome);
    });
    barrel.transform().SetLocalRotation(Quat::LookRotation(pin - anchor));
    // A direction in the root's space serves as a local rotation here because the mast is not yet
    // tilted.
    rod.transform().SetLocalRotation(Quat::LookRotation(anchor - pin));
    return {barrel, rod};
}

// The foot is at the origin, so the lever leans about its lower end.
Shape Lever() {
    constexpr Vec3 Knob{0, 0.22f, -0.1f};
    return Finished(Cylinder({}, Knob, 0.009f, 6), Finish::Steel).Add(Finished(Sphere(Knob, 0.028f, 8), Finish::Red));
}

}  // namespace

ForkliftModel BuildForkliftModel(Object& root) {
    // Over the wheel and forward, to see the forks between the uprights and over the dashboard.
    ForkliftModel forklift{.driversEye = {0, 2.0f, 0.6f}, .collider = {{-0.6f, 0.22f, -1.42f}, {0.6f, 2.1f, 1.05f}}};
    Piece(root, "Body", {}, [] { return Bodywork().Add(Cab()); });
    forklift.mast = Piece(root, "Mast", MastPivot, [] { return MastFrame(0.42f, Finish::Black); });
    forklift.innerMast = Piece(*forklift.mast, "Inner Mast", {}, [] { return MastFrame(0.34f, Finish::Grey); });
    // The carriage rides on the inner mast, so their travels add up: twice 1.3 m lifts the forks
    // by 2.6 m.
    forklift.carriage = Piece(*forklift.innerMast, "Carriage", CarriageRest, Carriage);
    // Left, then right. The left one is rebuilt from its mirrored centre, since flipping the
    // corners would put min.x at -0.13, above max.x at -0.25.
    forklift.forks = {Bounds::Around(Scale(RightFork.Center(), {-1, 1, 1}), RightFork.Size()), RightFork};
    forklift.backrest = {{-0.5f, 0.1f, -0.03f}, {0.5f, 1.12f, 0.07f}};
    forklift.rams = {BuildRam(root, *forklift.mast, -1), BuildRam(root, *forklift.mast, 1)};
    forklift.levers = {Piece(root, "Lift Lever", {0.22f, 1.14f, 0.64f}, Lever),
                       Piece(root, "Tilt Lever", {0.32f, 1.14f, 0.64f}, Lever)};
    forklift.steeringWheel = BuildSteeringWheel(root, SteeringHub, 50);

    Object& wheels = root.AddChild("Wheels");
    const WheelLook look{.rim = "steel", .rimSize = 0};
    // The centre of each wheel is as high as its radius, which sets the tyre on the ground.
    forklift.wheels = {BuildWheel(wheels, "FL", {{-0.48f, 0.33f, 0.75f}, 0.33f, 0.25f}, look),
                       BuildWheel(wheels, "FR", {{0.48f, 0.33f, 0.75f}, 0.33f, 0.25f}, look),
                       BuildWheel(wheels, "RL", {{-0.48f, 0.27f, -0.75f}, 0.27f, 0.2f}, look),
                       BuildWheel(wheels, "RR", {{0.48f, 0.27f, -0.75f}, 0.27f, 0.2f}, look)};
    return forklift;
}

}  // namespace content
