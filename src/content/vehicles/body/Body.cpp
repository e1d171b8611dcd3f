/*
 * Assembles the right half of a vehicle's body in its constructor, with a content that depends on
 * the level of detail. A Panel starts with the hull's skin and collects what is marked on it or
 * added to it; the result then gets its arches cut and is joined by the glasshouse, fittings and,
 * in full detail, the furniture. The cockpit is laid out from DriversEye, so that opening, dash,
 * seat and steering hub move together.
 */
#include "content/vehicles/body/Body.h"

#include <algorithm>

#include "content/kit/Shapes.h"
#include "content/vehicles/body/Arches.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

constexpr float EyeToDash = 0.62f, EyeToBulkhead = 0.62f;

}  // namespace

// The helpers called here read only vehicle, hull and cabin, which are initialised first; cabin is
// built from hull, so hull must stay declared before it. The vehicle is held by reference and has
// to outlive the Body.
Body::Body(const VehicleDescription& vehicle, Detail detail) : vehicle(vehicle), hull(vehicle, detail), cabin(hull) {
    Panel panel(hull, hull.Skin());
    if (detail == Detail::Full) OpenCockpit(panel);
    panel.Mark(vehicle.details);
    if (detail <= Detail::Near) {
        DrawDoors(panel);
        panel.added.Add(DoorMirror());
    }
    if (detail == Detail::Full) {
        // Each region is an intersection of half-spaces, here z ahead of the front axle and y
        // below the bumper line. TakeOut removes that piece from the skin and returns it.
        frontBumperSkin =
            TakeOut(panel.skin, {{Vec3::Back, -vehicle.axles.front().z}, {Vec3::Up, vehicle.bumperLine.x}});
        rearBumperSkin =
            TakeOut(panel.skin, {{Vec3::Forward, vehicle.axles.back().z}, {Vec3::Up, vehicle.bumperLine.y}});
        panel.added.Add(hull.Underside());
    } else {
        panel.Mark(vehicle.frontBumper);
        panel.Mark(vehicle.rearBumper);
    }
    // Copied after the cockpit and bumpers have been taken out but before the arches are cut, so
    // parts laid on it see a flank without wheel openings.
    skin = panel.skin;
    fixed = detail <= Detail::Near ? WithArchesCut(hull, panel.Whole()).Add(WheelWells(hull)) : panel.Whole();
    fixed.Add(Glasshouse()).Add(Fittings());
    if (detail == Detail::Full) fixed.Add(Furniture());
    if (detail == Detail::Near) fixed.Add(BumperBar(true)).Add(BumperBar(false));
}

Vec3 Body::DriversEye() const {
    const CabinDescription& form = vehicle.cabin;
    // The further back of two limits wins. With roof.x 0.1, base.x 0.9 and bow 0.1 they are -0.17
    // and 0.14, so the eye sits at z -0.17.
    const float z = std::min(form.roof.x - 0.27f, form.base.x - form.bow - 0.66f);
    const float y = std::min(form.roofLine.Evaluate(z) - 0.165f, hull.DeckY(0, z) + 0.33f);
    return {-cabin.BaseHalfWidth() * 0.46f, y, z};
}

Vec3 Body::SteeringHub() const {
    const Vec3 eye = DriversEye();
    return {eye.x, hull.DeckY(0, eye.z + EyeToDash) - 0.12f, eye.z + EyeToDash - 0.17f};
}

float Body::CockpitFloorY() const {
    const Vec3 eye = DriversEye();
    // In a tall vehicle the second limit wins: with the eye at 2.3 and the hull's floor at 0.4 the
    // cockpit floor lies at 1.35, not 0.46.
    return std::max(hull.FloorY(eye.z) + 0.06f, eye.y - 0.95f);
}

Shape Body::BumperBar(bool atFront) const {
    if (!vehicle.bumperBar) return {};
    constexpr float WrapsRound = 0.42f;
    const int ring = atFront ? 3 : 2;
    const Path path = atFront ? hull.Ring(ring, vehicle.hull.nose - WrapsRound, Infinity)
                              : hull.Ring(ring, -Infinity, vehicle.hull.tail + WrapsRound);
    const Outline profile{{-0.02f, -0.045f}, {0.035f, -0.035f}, {0.052f, 0}, {0.04f, 0.025f}, {-0.02f, 0.032f}};
    Path tucked = path;
    (atFront ? tucked.front() : tucked.back()).x -= 0.055f;
    return Finished(RightHalf(Sweep(profile, tucked).Smooth(60)), *vehicle.bumperBar);
}

void Body::DrawDoors(Panel& panel) const {
    const std::vector<float>& doors = vehicle.doors;
    const auto beltY = [&](float z) { return hull.DeckY(Infinity, z); };
    const float sillY = doors.empty() ? 0 : hull.FloorY(doors.front()) + 0.1f;
    // The first entry is the front edge of the front door, and each later one closes a door. For
    // {0.7, -0.4} the second pass draws the rear line, a handle from z -0.33 to -0.18 and, in full
    // detail, a sill line from -0.3 to 0.7.
    for (std::size_t i = 0; i < doors.size(); ++i) {
        const float z = doors[i], lean = i == 0 ? 0 : 0.1f;
        panel.Mark({.on = View::Side, .line = {z, beltY(z), z, Lerp(sillY, beltY(z), 0.45f), z + lean, sillY}});
        if (i == 0) continue;
        const float y = beltY(z) - 0.14f;
        panel.Mark({.on = View::Side,
                    .finish = vehicle.cabin.frame,
                    .rect = {z + 0.07f, y - 0.014f, z + 0.22f, y + 0.014f},
                    .depth = 0.016f});
        if (hull.detail == Detail::Full)
            panel.Mark({.on = View::Side, .line = {z + lean, sillY, doors[i - 1] + (i > 1 ? lean : 0), sillY}});
    }
}

void Body::OpenCockpit(Panel& panel) const {
    // The deck under the cabin leaves the skin, so it can be black instead of painted. The hole is
    // then cut from that deck, and its rim is drawn down to the floor to form the tub's walls.
    Shape deck = TakeOut(panel.skin, Prism(cabin.Footprint(), Vec3::Right, Vec3::Forward));
    const float eyeZ = DriversEye().z, halfWidth = cabin.BaseHalfWidth() - 0.07f, floorY = CockpitFloorY();
    const Outline opening = Rectangle({-halfWidth, eyeZ - EyeToBulkhead}, {halfWidth, eyeZ + EyeToDash});
    const Region region = Prism(opening, Vec3::Right, Vec3::Forward);
    const Shape hole = TakeOut(deck, region);
    Shape tub = Walls(hole, region, [&](Vec3 point) { return point.WithY(floorY); });
    tub.AddQuad({0, floorY, opening[0].y}, {0, floorY, opening[2].y}, {halfWidth, floorY, opening[2].y},
                {halfWidth, floorY, opening[0].y});
    panel.added.Add(Finished(std::move(deck), Finish::Black)).Add(Finished(std::move(tub), Finish::Carbon));
}

Shape Body::Furniture() const {
    // Mirrored to positive x, because only the right half is modelled.
    const Vec3 eye = Scale(DriversEye(), {-1, 1, 1});
    const float floorY = CockpitFloorY(), dashZ = eye.z + EyeToDash, dashY = hull.DeckY(0, dashZ);
    Shape seat = Box({0, -0.47f, -0.12f}, {0.46f, 0.6f, 0.13f}, 0.045f);
    // Turn and Move follow Add, so they act on backrest and headrest together, tilting them about
    // the eye point before the move. The cushion is added afterwards and stays level.
    seat.Add(Box({0, -0.07f, -0.13f}, {0.22f, 0.17f, 0.09f}, 0.03f)).Turn(-12, 0, 0).Move(eye + Vec3::Back * 0.22f);
    seat.Add(Box({eye.x, floorY + 0.1f, eye.z + 0.15f}, {0.46f, 0.16f, 0.5f}));
    seat = Within(seat.Smooth(50), {{Vec3::Down, -floorY}});

    Shape console = ExtrudeSideways({{dashZ + 0.1f, dashY - 0.02f},
                                     {dashZ - 0.06f, dashY - 0.03f},
                                     {dashZ - 0.1f, dashY - 0.08f},
                                     {dashZ - 0.06f, dashY - 0.24f},
                                     {dashZ + 0.1f, dashY - 0.3f}},
                                    2 * cabin.BaseHalfWidth() - 0.1f);
    console.Add(Box({0, floorY + 0.12f, eye.z + 0.3f}, {0.2f, 0.24f, 0.8f}));
    const Shape vent = Box({0.06f, dashY - 0.11f, dashZ - 0.09f}, {0.1f, 0.04f, 0.02f});
    return Finished(seat, Finish::Cloth)
        .Add(Finished(RightHalf(console), Finish::Carbon))
        .Add(Finished(vent, Finish::Shadow));
}

Shape Body::Glasshouse() const {
    Shape shell = cabin.Shell();
    if (hull.detail != Detail::Full) return shell;
    const CabinDescription& form = vehicle.cabin;
    Shape louvres;
    for (int i = 0; i < form.louvres; ++i) {
        const float z = Lerp(form.roof.y, form.base.y, 0.08f + 0.54f * i / (form.louvres - 1));
        const auto on = shell.Raycast({0.2f, 10, z}, Vec3::Down);
        if (on) louvres.Add(Box({}, {0.78f, 0.014f, 0.13f}).Turn(4, 0, 0).Move({0, on->y + 0.004f, z}));
    }
    // The lining is copied before the louvres join the shell, so only the cabin's own opaque
    // triangles get an inward face.
    Shape lining = shell.Where([](const Shape::Triangle& t) { return FinishOf(t) != Finish::Glass; }).Flip();
    return shell.Add(Finished(std::move(lining), Finish::Grey)).Add(Finished(RightHalf(louvres), Finish::Black));
}

Shape Body::DoorMirror() const {
    const bool tall = vehicle.cabin.roofLine.Evaluate(0) > 2;
    const bool full = hull.detail == Detail::Full;
    const float z = vehicle.cabin.base.x - vehicle.cabin.bow - (tall ? 0.1f : 0.24f), x = cabin.BaseHalfWidth();
    const Vec3 foot{x - 0.01f, hull.DeckY(x, z) + 0.01f, z};
    const Vec3 size = tall ? Vec3{0.18f, 0.4f, 0.1f} : Vec3{0.17f, 0.095f, 0.085f};
    const Vec3 centre = foot + Vec3{tall ? 0.24f : 0.15f, size.y * 0.75f, -0.02f};
    Shape mirror = Finished(Box(centre, size, full ? 0.028f : 0).Smooth(60), vehicle.mirrors);
    mirror.Add(Finished(Beam(foot, centre, {0.04f, 0.022f}), Finish::Black));
    if (full)
        mirror.Add(
            Finished(Box(centre + Vec3::Back * size.z / 2, {size.x - 0.05f, size.y - 0.045f, 0.004f}), Finish::Chrome));
    return mirror;
}

Shape Body::Fittings() const {
    Shape fittings;
    for (const Fitting& fitting : vehicle.fittings) {
        const bool isLamp = fitting.finish == Finish::Tail || fitting.finish == Finish::Beacon;
        // Up to Near all fittings are kept. At Middle a lamp survives even without its far flag;
        // beyond that only the flagged ones remain.
        if (hull.detail > Detail::Near && !fitting.far && !(isLamp && hull.detail == Detail::Middle)) continue;
        const bool bevelled = hull.detail == Detail::Full || (hull.detail == Detail::Near && fitting.far);
        fittings.Add(Finished(Box(fitting.at, fitting.size, bevelled ? fitting.bevel : 0).Smooth(50), fitting.finish));
    }
    return RightHalf(fittings);
}

}  // namespace content
