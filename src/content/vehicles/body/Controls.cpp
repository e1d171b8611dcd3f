/*
 * Shapes the dials and the steering wheel, and hangs the wheel on a leaning column object, so that
 * turning the wheel leaves the lean alone.
 */
#include "content/vehicles/body/Controls.h"

#include "content/kit/Materials.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solid.h"
#include "content/vehicles/Finish.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

Shape SteeringWheelShape() {
    constexpr float Radius = 0.165f;
    Outline grip = Circle({Radius, 0}, 0.017f, 4);
    grip.push_back(grip.front());
    // The lathe turns about the y axis, so the ring is tipped over to face along z like the shaft.
    Shape wheel = Finished(Lathe(grip, 20, 100).Turn(90, 0, 0).Add(Cylinder({0, 0, -0.2f}, {0, 0, 0.02f}, 0.045f, 8)),
                           Finish::Black);
    Shape spokes =
        Beam({-Radius, 0, 0}, {Radius, 0, 0}, {0.01f, 0.035f}).Add(Beam({}, {0, -Radius, 0}, {0.035f, 0.01f}));
    return wheel.Add(Finished(spokes, Finish::Steel))
        .Add(Finished(Box({0, Radius, 0}, {0.02f, 0.036f, 0.036f}), Finish::Amber));
}

}  // namespace

Shape Instruments() {
    Shape dial = Finished(Polygon(Circle({}, 0.045f, 12)).Flip(), Finish::White);
    dial.Add(
        Finished(Polygon({{0, -0.006f}, {0.006f, 0}, {-0.028f, 0.028f}}).Flip().Move({0, 0, -0.002f}), Finish::Red));
    // The hood's back face is at z -0.07, so the dials stand 0.002 clear of it and their needles
    // 0.004. The copies end up at x -0.06 and 0.06.
    dial.Move({-0.06f, 0, -0.072f}).Repeat({0.12f, 0, 0}, 2);
    return Finished(Box({}, {0.32f, 0.15f, 0.14f}, 0.025f), Finish::Black).Add(dial);
}

Object& BuildSteeringWheel(Object& parent, Vec3 hub, float pitch) {
    Object& column = parent.AddChild("Steering Column", hub);
    // The half turn points the shaft, which runs to negative z, towards the nose.
    column.transform().SetLocalEuler({-pitch, 180, 0});
    auto& wheel =
        Solid(column, "Steering Wheel", CachedMesh("vehicles/steeringWheel", SteeringWheelShape), materials::Satin());
    wheel.shadowCasting = ShadowCasting::Off;
    return wheel.object();
}

}  // namespace content
