/*
 * Turns a list of markings into geometry on a vehicle's skin. Mark leaves out what the detail does
 * not show, hands lines, plates and slats to their own methods, and treats the rest as an area cut
 * from the skin as seen from one view. That area is laid on top as a thin copy or, at Full, sunk
 * or raised when it has a depth. The order of markings matters: later ones lie over earlier ones
 * that they overlap, and are cut from a skin that sinking and ramps have already changed.
 */
#include "content/vehicles/body/Panel.h"

#include <algorithm>

#include "content/kit/Shapes.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

constexpr float BorderWidth = 0.013f, SeamHalfWidth = 0.0045f;
constexpr float EndDepth = 0.85f;  // how far round the corners a front or rear marking may reach
// Layers are further apart on what is seen from further off, so that they never flicker.
constexpr float LayerGap[] = {0.002f, 0.007f, 0.02f, 0.04f};

struct Axes {
    Vec3 x, y, outward;
};

Axes AxesOf(View view) {
    switch (view) {
        case View::Front: return {Vec3::Right, Vec3::Up, Vec3::Forward};
        // Front and rear both count x towards the vehicle's right, so the same numbers mean the
        // same place across the body.
        case View::Rear: return {Vec3::Right, Vec3::Up, Vec3::Back};
        case View::Side: return {Vec3::Forward, Vec3::Up, Vec3::Right};
        case View::Top: break;
    }
    return {Vec3::Right, Vec3::Forward, Vec3::Up};
}

Outline Pairs(const std::vector<float>& numbers) {
    Outline points;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
    return points;
}

Rect ExtentOf(const Outline& outline) {
    // Starts from the first point, so that the origin is not drawn into the extent. The outline
    // must not be empty.
    Rect extent{outline.at(0), outline.at(0)};
    for (const Vec2 point : outline) extent = {Min(extent.min, point), Max(extent.max, point)};
    return extent;
}

bool Faces(const Shape::Triangle& triangle, View view) {
    return Dot(triangle.AreaNormal(), AxesOf(view).outward) > 0;
}

// The lens of a round lamp: bulging, bright in the middle and dim at the edge.
Shape Dome(const Marking& marking, const Shape& seat) {
    const float radius = marking.disc.at(2) * 0.94f;
    Vec3 facing;
    // Area normals let large triangles weigh more, so slivers from the cutting hardly tilt the
    // lens.
    for (const Shape::Triangle& triangle : seat.triangles) facing += triangle.AreaNormal();
    Shape dome = Finished(Lathe({{radius, 0.002f}, {radius * 0.55f, radius * 0.2f}, {0, radius * 0.27f}}, 12, 90),
                          marking.finish);
    dome.DarkenBelow(0, radius * 0.27f, 0.55f);
    return dome.Turn(Quat::FromTo(Vec3::Up, facing / facing.Length())).Move(seat.Measure().Center());
}

}  // namespace

void Panel::Mark(const std::vector<Marking>& markings) {
    for (const Marking& marking : markings) Mark(marking);
}

void Panel::Mark(const Marking& marking) {
    if (!IsShown(marking)) return;
    if (!marking.line.empty()) return DrawSeam(marking);
    if (!marking.plate.empty()) return DrawPlate(marking);
    if (marking.slats > 0) return DrawSlats(marking);

    const bool full = hull.detail == Detail::Full;
    const Outline outline = OutlineOf(marking);
    const bool sunk = full && marking.depth < 0, raised = full && marking.depth > 0;
    // A raised marking makes its border out of its walls instead, in Raise.
    if (marking.border && !raised && hull.detail <= Detail::Near) {
        const Outline outer = Grown(outline, BorderWidth);
        Shape border = Copy(marking.on, outer);
        // The hole keeps the border from covering the recess. A flat marking needs none, as its
        // fill is laid a level higher: 0.014 over 0.007 at Near. The border is copied before Sink
        // cuts the skin beneath it.
        if (sunk) TakeOut(border, RegionOf(marking.on, outline));
        Lay(std::move(border), *marking.border, sunk ? LayerGap[0] : NextLift(marking.on, outer));
    }
    if (sunk) return Sink(marking, outline);
    if (raised) return Raise(marking, outline);
    Lay(Copy(marking.on, outline), marking.finish, NextLift(marking.on, outline));
}

bool Panel::IsShown(const Marking& marking) const {
    const bool mainLamp = marking.finish == Finish::LowBeam || marking.finish == Finish::Tail;
    const bool isArea = marking.line.empty() && marking.plate.empty() && marking.slats == 0;
    switch (hull.detail) {
        case Detail::Full:
        case Detail::Near: return true;
        case Detail::Middle: return mainLamp || (isArea && SurfaceOf(marking.finish) == Surface::Trim);
        case Detail::Far: return mainLamp;
    }
    return false;
}

Outline Panel::OutlineOf(const Marking& marking) const {
    const bool full = hull.detail == Detail::Full;
    if (!marking.disc.empty()) return Circle(Pairs(marking.disc).at(0), marking.disc.at(2), full ? 12 : 6);
    if (!marking.rect.empty()) {
        const Rect rect = ExtentOf(Pairs(marking.rect));
        return Rectangle(rect.min, rect.max, full ? marking.round : 0);
    }
    Outline outline = Pairs(marking.poly);
    // An outline that starts on the centre line is a half and must end there too. Its inner points
    // are mirrored in reverse: a half of 4 points gives 6.
    if (marking.on != View::Side && outline.at(0).x == 0) {
        for (int i = static_cast<int>(outline.size()) - 2; i > 0; --i) outline.push_back({-outline[i].x, outline[i].y});
    }
    return outline;
}

Region Panel::RegionOf(View view, const Outline& outline) const {
    const Axes axes = AxesOf(view);
    Region region = Prism(outline, axes.x, axes.y);
    // Keeps only what lies within EndDepth of the end. With the nose at 2.2, a front marking takes
    // nothing behind z 1.35, such as surfaces further back that also face forward.
    if (view == View::Front) region.push_back({Vec3::Back, EndDepth - hull.vehicle.hull.nose});
    if (view == View::Rear) region.push_back({Vec3::Forward, EndDepth + hull.vehicle.hull.tail});
    return region;
}

float Panel::NextLift(View view, const Outline& outline) {
    // Each call also records a layer, so it is made once for each sheet. Extents are compared as
    // boxes, so neighbours whose boxes overlap are stacked too: a third such layer at Full lies at
    // 0.006.
    Layer layer{view, ExtentOf(outline), 1};
    for (const Layer& earlier : layers) {
        if (earlier.view == view && earlier.extent.Overlaps(layer.extent))
            layer.level = std::max(layer.level, earlier.level + 1);
    }
    layers.push_back(layer);
    return layer.level * LayerGap[static_cast<int>(hull.detail)];
}

Shape Panel::Copy(View view, const Outline& outline) const {
    return Within(skin, RegionOf(view, outline)).Where([&](const Shape::Triangle& t) { return Faces(t, view); });
}

void Panel::Lay(Shape piece, Finish finish, float lift) {
    piece.ForEachVertex([&](Vertex& v) { v.position += v.normal * lift; });
    added.Add(Finished(std::move(piece), finish));
}

void Panel::Sink(const Marking& marking, const Outline& outline) {
    const Region region = RegionOf(marking.on, outline);
    const Shape taken = TakeOut(skin, region);
    Shape piece = taken.Where([&](const Shape::Triangle& t) { return Faces(t, marking.on); });
    // The cut goes through everything behind the outline, so what faces elsewhere is put back.
    skin.Add(taken.Where([&](const Shape::Triangle& t) { return !Faces(t, marking.on); }));
    const Vec3 shift = AxesOf(marking.on).outward * marking.depth;
    // The walls run from the rim at its old place to the shifted one, so they are made before the
    // piece itself moves. The floor then joins the skin, where later markings can lie on it.
    added.Add(Finished(Walls(piece, region, [&](Vec3 point) { return point + shift; }), marking.finish));
    skin.Add(Finished(piece.Move(shift), marking.finish));
}

void Panel::Raise(const Marking& marking, const Outline& outline) {
    const Axes axes = AxesOf(marking.on);
    const Outline foot = marking.border ? Grown(outline, BorderWidth) : outline;
    const Rect extent = ExtentOf(foot);
    const float draft = marking.ramp ? marking.depth : marking.border ? BorderWidth : BorderWidth / 3;
    // A point on the edge is half the width from the centre and so moves in by exactly the draft.
    // A bordered foot, grown by BorderWidth, thus has its top back at the size of the outline.
    const Vec2 narrowing{2 * draft / extent.Width(), marking.ramp ? 0 : 2 * draft / extent.Height()};
    const auto moved = [&](Vec3 point) {
        const Vec2 at{Dot(point, axes.x), Dot(point, axes.y)};
        // A ramp climbs from nothing at its upper edge to the full depth at its lower one. The
        // small gap added below lifts even the flat edge clear of the skin.
        const float rise = marking.ramp ? InverseLerp(extent.max.y, extent.min.y, at.y) : 1;
        const Vec2 inward = Scale(extent.Center() - at, narrowing) * rise;
        return point + axes.x * inward.x + axes.y * inward.y + axes.outward * (marking.depth * rise + LayerGap[0]);
    };
    Shape piece = Copy(marking.on, foot);
    const Shape walls = Walls(piece, RegionOf(marking.on, foot), moved).Smooth();
    piece.ForEachVertex([&](Vertex& v) { v.position = moved(v.position); });
    // A ramp becomes part of the skin, so later markings follow its slope.
    Shape& target = marking.ramp ? skin : added;
    target.Add(Finished(walls, marking.border.value_or(marking.finish))).Add(Finished(piece, marking.finish));
    if (!marking.disc.empty() && SurfaceOf(marking.finish) == Surface::Lamp) added.Add(Dome(marking, piece));
}

void Panel::DrawSeam(const Marking& marking) {
    const Outline points = Pairs(marking.line);
    const float halfWidth = hull.detail == Detail::Full ? SeamHalfWidth : 2 * SeamHalfWidth;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 a = points[i], b = points[i + 1], along = (b - a).Normalized();
        const Vec2 aside = Vec2{along.y, -along.x} * halfWidth;
        // Less than one whole level and not recorded as a layer, so seams stay beneath laid
        // markings: 0.0015 against 0.002 at Full.
        Lay(Copy(marking.on, {a - aside, a + aside, b + aside, b - aside}), marking.finish,
            LayerGap[static_cast<int>(hull.detail)] * 0.75f);
    }
}

void Panel::DrawSlats(const Marking& marking) {
    constexpr float Thickness = 0.2f;  // to each side, as a share of the pitch
    const Rect rect = ExtentOf(Pairs(marking.rect));
    // One lift serves all slats, since they never overlap. With a height of 0.1 and 5 slats, the
    // pitch is 0.02 and each bar is 0.008 high.
    const float pitch = rect.Height() / marking.slats, lift = NextLift(marking.on, Rectangle(rect.min, rect.max));
    for (int i = 0; i < marking.slats; ++i) {
        const float y = rect.min.y + (i + 0.5f) * pitch;
        Lay(Copy(marking.on, Rectangle({rect.min.x, y - pitch * Thickness}, {rect.max.x, y + pitch * Thickness})),
            marking.finish, lift);
    }
}

void Panel::DrawPlate(const Marking& marking) {
    const Vec2 at = Pairs(marking.plate).at(0);
    const auto patch = [&](float x, Vec2 half, Finish finish) {
        // The patch has no plate of its own, so Mark treats it as a plain area and does not come
        // back here.
        Mark({.on = marking.on,
              .finish = finish,
              .rect = {at.x + x - half.x, at.y - half.y, at.x + x + half.x, at.y + half.y}});
    };
    patch(0, {0.19f, 0.052f}, Finish::White);
    if (hull.detail != Detail::Full) return;
    // Laid after the white patch, whose extent they overlap, so that NextLift puts them above it.
    for (const float x : {0.04f, 0.09f, 0.14f}) patch(x, {0.015f, 0.03f}, Finish::Grey);
}

}  // namespace content
