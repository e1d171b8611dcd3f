/*
 * Builds the exchangeable parts of a body, in a stock, a street and a race variant, as right
 * halves that fit onto a Body. BodyPart picks the builder for a slot. Bumpers are made from the
 * bare skins that Body sets aside, so they need one built in full detail; the other parts are laid
 * on or along its surface. Most dimensions are taken from the hull, the axles and the cabin, and
 * blades, stays and fins are sized to meet each other, so a change to one often needs a change to
 * its partner.
 */
#include "content/vehicles/body/BodyParts.h"

#include "content/kit/Shapes.h"
#include "content/vehicles/body/Arches.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

// The values are the variant numbers given to BodyPart. They index the spread and flare tables and
// scale the exhaust, so their order matters.
enum Kit { Stock, Street, Race };

constexpr int FloorRing = 0, TopRing = HullDescription::RingHeights.size() - 1;

float FrontArchStart(const Body& body) {
    return body.vehicle.axles.front().z + ArchRadius(body.vehicle.axles.front());
}

float RearArchEnd(const Body& body) {
    return body.vehicle.axles.back().z - ArchRadius(body.vehicle.axles.back());
}

// A profile drawn along the body's lower edge, closed at both ends.
Shape Valance(const Body& body, float fromZ, float toZ, const Outline& profile, Finish finish) {
    const Path path = body.hull.Ring(FloorRing, fromZ, toZ);
    Shape valance = Sweep(profile, path).Smooth(35);
    // The sweep is an open tube. Its two caps are moved to the path's ends but not turned, and one
    // is flipped so that they face opposite ways.
    valance.Add(Polygon(profile).Flip().Move(path.front())).Add(Polygon(profile).Move(path.back()));
    return Finished(RightHalf(valance), finish);
}

Outline LipProfile(float reach, float drop) {
    return {{-0.03f, -drop}, {reach, -drop}, {reach, 0.016f - drop}, {reach * 0.35f, 0.004f}, {-0.03f, 0.05f}};
}

// A thin blade, closed by a slope at its root. With reach 0.15 and drop 0.05 the underside lies at
// -0.05 and the tip's upper edge at -0.036.
Outline BladeProfile(float reach, float drop) {
    return {{-0.04f, -drop}, {reach, -drop}, {reach, 0.014f - drop}, {0.012f, 0.016f - drop}, {-0.005f, 0.02f}};
}

std::vector<Marking> RaceIntakes(const Body& body) {
    // With the floor at 0.2 and the bumper line at 0.6 the intakes span 0.235 to 0.565. The chrome
    // slats are marked after the middle recess, inside its outline.
    const float low = body.hull.FloorY(body.vehicle.hull.nose) + 0.035f, high = body.vehicle.bumperLine.x - 0.035f;
    const float side = body.hull.HalfWidth(body.vehicle.hull.nose) - 0.1f;
    return {{.poly = {0, low, 0.4f, low, 0.46f, high, 0, high}, .depth = -0.07f},
            {.finish = Finish::Chrome, .rect = {-0.36f, low + 0.015f, 0.36f, high - 0.015f}, .slats = 6},
            {.poly = {0.49f, low, side, low, side, high - 0.02f, 0.54f, high - 0.02f}, .depth = -0.06f}};
}

Shape SplitterRigging(const Body& body) {
    const Hull& hull = body.hull;
    const float nose = body.vehicle.hull.nose, floor = hull.FloorY(nose), top = body.vehicle.bumperLine.x - 0.02f;
    // The rod's foot is matched to the race blade in FrontBumper: 0.12 ahead of the nose is within
    // its reach of 0.15, and 0.04 below the floor lies between the blade's underside and its tip's
    // upper edge. Change both together.
    const Vec3 anchor{0.3f, top, hull.NoseZ(0.3f, top) - 0.01f},
        foot{0.3f, floor - 0.04f, hull.NoseZ(0.3f, floor + 0.01f) + 0.12f};
    Shape rigging = Finished(Beam(anchor, foot, {0.012f, 0.012f}), Finish::Chrome);
    for (const float height : {0.11f, 0.2f}) {
        const float y = floor + height, x = hull.HalfWidth(nose) - 0.14f, z = FrontArchStart(body) + 0.09f;
        const Vec3 front{x, y - 0.03f, hull.NoseZ(x, y - 0.03f)}, rear{hull.FlankX(y + 0.05f, z) - 0.01f, y + 0.05f, z};
        Shape canard;
        canard.AddQuad(front, front + Vec3{0.15f, 0, -0.02f}, rear + Vec3{0.09f, 0.01f, 0}, rear);
        // A canard is a single sheet, so a flipped copy gives it a second face.
        rigging.Add(Finished(canard, Finish::Carbon)).Add(Finished(canard.Flip(), Finish::Carbon));
    }
    return rigging;
}

Shape FrontBumper(const Body& body, int kit) {
    Panel panel(body.hull, body.frontBumperSkin);
    panel.Mark(kit == Race ? RaceIntakes(body) : body.vehicle.frontBumper);
    // The bumper's skin starts at the front axle, so the front half of the wheel opening still has
    // to be cut from it. Bar, lip and splitter come later and are not cut.
    Shape bumper = WithArchesCut(body.hull, panel.Whole());
    const float start = FrontArchStart(body);
    if (kit != Race) bumper.Add(body.BumperBar(true));
    if (kit == Street) bumper.Add(Valance(body, start, Infinity, LipProfile(0.085f, 0.055f), Finish::Black));
    if (kit == Race)
        bumper.Add(Valance(body, start, Infinity, BladeProfile(0.15f, 0.05f), Finish::Carbon))
            .Add(SplitterRigging(body));
    return bumper;
}

Shape Diffuser(const Body& body, float reach, int fins) {
    const float tail = body.vehicle.hull.tail, floor = body.hull.FloorY(tail), start = RearArchEnd(body);
    const float end = body.hull.TailZ(0.2f, floor + 0.02f) - reach, low = body.hull.FloorY(start) - 0.04f;
    Shape diffuser =
        ExtrudeSideways({{start, low}, {end, floor + 0.005f}, {end, floor + 0.02f}, {start, low + 0.06f}}, 1.1f);
    for (int i = 0; i < fins; ++i) {
        const Outline fin{{start, low}, {end + 0.04f, low}, {end - 0.01f, floor + 0.02f}};
        // Spreads the fins up to the slab's outer edge: three of them stand at x 0.11, 0.33 and
        // 0.55, half of the width of 1.1.
        diffuser.Add(ExtrudeSideways(fin, 0.014f).Move({0.55f * (i + 0.5f) / (fins - 0.5f), 0, 0}));
    }
    return Finished(RightHalf(diffuser), Finish::Carbon);
}

Shape ExhaustTips(const Body& body, int kit) {
    const float radius = body.vehicle.exhaustRadius * (1 + 0.15f * kit), length = 0.26f;
    const auto pipe = [&](const Outline& profile, Vec3 mouth) {
        // The lathe's axis is laid along z, with the profile's height 0 at the mouth and the pipe
        // running forward from there into the bumper.
        return Lathe(profile, 10).Turn(-90, 0, 0).Move(mouth);
    };
    Shape tips;
    for (const Vec3 mouth : ExhaustMouths(body)) {
        tips.Add(Finished(pipe({{radius, -length}, {radius, 0}, {radius * 0.8f, 0}}, mouth), Finish::Chrome));
        // A shallow dark cone closes the pipe 0.03 behind its rim, so it needs no inner wall.
        tips.Add(Finished(pipe({{radius * 0.8f, 0}, {0, -0.03f}}, mouth), Finish::Shadow));
    }
    return tips;
}

Shape RearBumper(const Body& body, int kit) {
    Panel panel(body.hull, body.rearBumperSkin);
    panel.Mark(body.vehicle.rearBumper);
    if (kit == Race) {
        const float tail = body.vehicle.hull.tail, low = body.hull.FloorY(tail) + 0.03f,
                    high = body.vehicle.bumperLine.y - 0.04f;
        const float side = body.hull.HalfWidth(tail) - 0.07f;
        panel.Mark(
            {.on = View::Rear, .finish = Finish::Carbon, .poly = {0.25f, low, side, low, side, high, 0.4f, high}});
        panel.Mark({.on = View::Rear,
                    .finish = Finish::Steel,
                    .rect = {0.42f, (low + high) / 2, side - 0.03f, high - 0.01f},
                    .slats = 3});
    }
    Shape bumper = WithArchesCut(body.hull, panel.Whole()).Add(ExhaustTips(body, kit));
    // A truck whose last axle lies behind its cab gets no rear bar, even if it has one at the
    // front.
    if (kit != Race && HasArch(body.hull, body.vehicle.axles.back())) bumper.Add(body.BumperBar(false));
    if (kit == Street) bumper.Add(Valance(body, -Infinity, RearArchEnd(body), LipProfile(0.06f, 0.06f), Finish::Paint));
    if (kit == Race) bumper.Add(Diffuser(body, 0.16f, 3));
    return bumper;
}

Shape Fender(const Body& body, const AxleDescription& axle, int kit) {
    if (!HasArch(body.hull, axle)) return {};
    constexpr float Spread[] = {0.05f, 0.085f, 0.17f};
    Shape fender = Finished(ArchLip(body.hull, axle, FenderFlare(kit), Spread[kit]),
                            kit == Street ? Finish::Black : Finish::Paint);
    if (kit == Street) {
        // Rivets sit at 72% of the lip's width, on every second point of the arch. A ray from 1 m
        // outside finds the lip's surface, and a point that it misses gets no rivet.
        const Path line = ArchLine(body.hull, axle, Spread[kit] * 0.72f);
        for (std::size_t i = 1; i < line.size(); i += 2) {
            const auto on = fender.Raycast(line[i] + Vec3::Right, Vec3::Left);
            if (on) fender.Add(Finished(Box(*on, Vec3::One * 0.014f), Finish::Chrome));
        }
    }
    if (kit == Race) {
        // The gill lies 0.02 to 0.14 behind the opening's edge, inside the race lip's spread of
        // 0.17. With a narrower lip part of it would be lost, because it is cut from the fender
        // itself.
        const float z = axle.z - ArchRadius(axle) - 0.11f, y = axle.radius;
        const Outline gill = {
            {z - 0.03f, y - 0.06f}, {z + 0.03f, y - 0.06f}, {z + 0.09f, y + 0.22f}, {z + 0.02f, y + 0.22f}};
        // The cut piece is a copy, shifted 0.004 outward so that the black shows in front of the
        // paint.
        fender.Add(
            Finished(Within(fender, Prism(gill, Vec3::Forward, Vec3::Up)).Move({0.004f, 0, -0.002f}), Finish::Black));
    }
    return fender;
}

Shape Scoop(const Body& body, float rearZ, float frontZ) {
    const auto section = [&](float z, float halfWidth, float height) {
        // The height comes from the skin near the centre line, or from the hull's deck where the
        // ray finds no skin. The last point of the section goes 0.01 below the deck, which hides
        // the scoop's lower edge.
        const float y = body.skin.Raycast({0.01f, 10, z}, Vec3::Down).value_or(Vec3{0, body.hull.DeckY(0, z), 0}).y;
        return Path{{0, y + height, z},
                    {halfWidth * 0.7f, y + height * 0.95f, z},
                    {halfWidth * 0.92f, y + height * 0.65f, z},
                    {halfWidth * 1.1f, body.hull.DeckY(halfWidth, z) - 0.01f, z}};
    };
    const Path mouth = section(frontZ, 0.25f, 0.095f);
    // The rear section has no height, so the scoop grows out of the hood from there to its mouth,
    // 0.095 high.
    Shape shell = Loft({section(rearZ, 0.2f, 0), section(Lerp(rearZ, frontZ, 0.5f), 0.24f, 0.06f), mouth}).Flip();
    Shape throat;
    const Vec3 back{0, mouth.back().y, frontZ - 0.04f};
    // A fan of triangles to a point 0.04 behind the mouth closes it with a dark face.
    for (std::size_t i = 1; i < mouth.size(); ++i) throat.AddTriangle(back, mouth[i], mouth[i - 1]);
    return Finished(SmoothHalf(shell, 60), Finish::Paint)
        .Add(Finished(throat.FaceTowards(Vec3::Forward), Finish::Shadow));
}

Shape Hood(const Body& body, int kit) {
    const HullDescription& form = body.vehicle.hull;
    const float rear = body.vehicle.cabin.base.x + 0.04f, front = form.nose - form.noseProfile.back() - 0.07f;
    const float wide = body.hull.DeckHalfWidth(rear) - 0.12f,
                narrow = body.hull.HalfWidth(form.nose) - 0.12f - 1.15f * form.noseCorner.x,
                corner = front - form.noseBow * 0.35f;
    // Turns a share into a z: 0 is the hood's rear, 1 its front corner. From 0.9 to 1.9 a share of
    // 0.6 gives 1.5.
    const auto at = [&](float share) { return Lerp(rear, corner, share); };
    Panel panel(body.hull, Select(body.skin, Finish::Paint));
    if (kit == Race) {
        panel.Mark({.on = View::Top,
                    .finish = Finish::Carbon,
                    .poly = {0, rear, wide - 0.05f, rear, narrow, corner, 0, front}});
        panel.Mark({.on = View::Top, .finish = Finish::Chrome, .disc = {0.33f, at(0.9f), 0.02f}, .depth = 0.015f});
        for (const float share : {0.2f, 0.36f, 0.52f, 0.68f}) {
            const float y = body.skin.Raycast({0.2f, 10, at(share)}, Vec3::Down).value_or(Vec3{}).y;
            const Shape louvre =
                ExtrudeSideways({{0.07f, -0.03f}, {-0.06f, 0.045f}, {-0.05f, -0.03f}}, 0.3f - 0.1f * share);
            panel.added.Add(Finished(Shape(louvre).Move({0.24f, y, at(share)}), Finish::Grey));
        }
    } else {
        panel.Mark({.on = View::Top,
                    .line = {wide, rear - body.vehicle.cabin.bow / 2, Lerp(wide, narrow, 0.45f), at(0.6f), narrow,
                             corner, 0, front}});
    }
    if (kit == Street) panel.added.Add(Scoop(body, at(0.08f), at(0.62f)));
    // Only what was marked or added is returned. The painted surface underneath already belongs to
    // the fixed body, and returning it too would double it.
    return panel.added;
}

Shape Skirt(const Body& body, int kit) {
    const AxleDescription &front = body.vehicle.axles.front(), &rear = body.vehicle.axles.back();
    // The skirt runs between the two wheel openings. Street and race add tuck to their reach, so
    // they stand further out from the lower edge where that value is larger.
    const float from = rear.z + ArchRadius(rear), to = front.z - ArchRadius(front),
                tuck = body.vehicle.hull.flank[FloorRing];
    if (kit == Stock)
        return Valance(body, from, to, {{-0.03f, -0.02f}, {0.008f, -0.02f}, {0.012f, 0.015f}, {-0.01f, 0.03f}},
                       Finish::Black);
    if (kit == Street) {
        return Valance(body, from, to,
                       {{-0.03f, -0.055f}, {tuck + 0.035f, -0.055f}, {tuck + 0.04f, -0.02f}, {tuck, 0.04f}, {0, 0.11f}},
                       Finish::Paint);
    }
    // The ring runs from rear to front, so its first point is the skirt's rear end. The fin stands
    // 0.01 inside the blade's tip and 0.005 above its underside, and so is rooted in the blade.
    const Vec3 end = body.hull.Ring(FloorRing, from, to).front() + Vec3{tuck + 0.09f, -0.045f, 0};
    const Shape fin = ExtrudeSideways({{0, 0}, {0.34f, 0}, {0.1f, 0.14f}, {0.02f, 0.14f}}, 0.012f).Move(end);
    return Valance(body, from, to, BladeProfile(tuck + 0.1f, 0.05f), Finish::Carbon).Add(Finished(fin, Finish::Carbon));
}

// Where a spoiler stands, from the centre line outward.
Path SpoilerEdge(const Body& body) {
    if (body.vehicle.spoiler == StockSpoiler::Roof) return body.cabin.RoofEdge();
    const HullDescription& form = body.vehicle.hull;
    Path edge = body.hull.Ring(TopRing, -Infinity,
                               form.tail + form.tailProfile.back() + form.tailBow + form.tailCorner.y * 0.12f);
    // Callers take the first remaining point as the centre line and the last as the outer end, so
    // the order must be kept.
    edge.erase(edge.begin());
    return edge;
}

// A lip that kicks up from the edge and fades out at its end.
Shape Ducktail(const Body& body, float reach, float height) {
    const Path edge = SpoilerEdge(body);
    const Outline profile{{0.1f + height * 1.4f, 0},
                          {0.03f, height * 0.45f},
                          {-reach, height},
                          {-reach - 0.004f, height - 0.016f},
                          {0, -0.03f}};
    std::vector<Path> rows;
    const auto addRow = [&](Vec3 at, float size) {
        Path& row = rows.emplace_back();
        for (const Vec2 point : profile) row.push_back(at + Vec3{0, point.y * size, point.x * Lerp(0.6f, 1, size)});
    };
    // The size falls from 1 at the centre to 0.65 at the end of the edge: a height of 0.125
    // shrinks to about 0.081.
    for (const Vec3 point : edge) addRow(point, 1 - 0.35f * Square(point.x / edge.back().x));
    // A last row of size 0 has no height but keeps 60% of its depth, so the lip ends in a flat
    // line, slightly outside and below the edge.
    addRow(edge.back() + Vec3{0.04f, -0.012f, 0.03f}, 0);
    return SmoothHalf(Loft(rows).FaceAwayFrom(edge.front()), 50);
}

Shape Aerofoil(Vec3 centre, float span, float chord) {
    // Drawn for a chord of 1, with its rear end raised. Scaling leaves x alone, so span stays in
    // metres: a chord of 0.32 lifts the rear end by 0.064.
    const Outline section{{0.5f, 0}, {0.38f, 0.06f}, {-0.1f, 0.08f}, {-0.5f, 0.2f}, {-0.15f, -0.03f}, {0.3f, -0.07f}};
    return RightHalf(ExtrudeSideways(section, span).Scale({1, chord, chord}).Smooth(50).Move(centre));
}

Shape HoopWing(const Body& body) {
    const Vec3 foot = SpoilerEdge(body).back() + Vec3{-0.05f, -0.02f, 0.1f};
    const Shape post =
        ExtrudeSideways({{0.2f, 0}, {0.02f, 0.2f}, {-0.2f, 0.22f}, {-0.1f, 0}}, 0.045f, 0.012f).Smooth(50).Move(foot);
    // The span is twice foot.x, which puts the wing's end over the post. The wing reaches from
    // 0.02 ahead of the foot to 0.2 behind it, just like the post's top.
    return Finished(Aerofoil({0, foot.y + 0.17f, foot.z - 0.09f}, 2 * foot.x, 0.22f).Add(post), Finish::Paint);
}

Shape RaceWing(const Body& body) {
    const bool onRoof = body.vehicle.spoiler == StockSpoiler::Roof;
    const Vec3 foot = SpoilerEdge(body).front() + Vec3{0.36f, -0.03f, 0.16f};
    // The same height shapes the stay and places the wing, so the two meet on a roof as well as on
    // a tail.
    const float height = onRoof ? 0.17f : 0.33f, halfSpan = onRoof ? 0.68f : body.hull.HalfWidth(foot.z) - 0.02f;
    const Vec3 centre{0, foot.y + height, foot.z - 0.2f};
    const Shape stay =
        ExtrudeSideways({{0.08f, 0}, {-0.12f, height}, {-0.22f, height}, {-0.06f, 0}}, 0.016f).Move(foot);
    const Shape plate = ExtrudeSideways({{0.18f, -0.05f}, {0.14f, 0.05f}, {-0.21f, 0.11f}, {-0.19f, -0.08f}}, 0.012f);
    return Finished(Aerofoil(centre, 2 * halfSpan, 0.32f), Finish::Carbon)
        .Add(Finished(stay, Finish::Steel))
        .Add(Finished(Shape(plate).Move(centre + Vec3::Right * halfSpan), Finish::Paint));
}

// Race replaces whatever the vehicle had with a wing on stays. Street gives a larger lip, even in
// place of a stock wing, and only the stock variant on a roof takes the roof's finish.
Shape Spoiler(const Body& body, int kit) {
    const StockSpoiler stock = body.vehicle.spoiler;
    if (kit == Race) return RaceWing(body);
    if (stock == StockSpoiler::Roof) {
        return kit == Stock ? Finished(Ducktail(body, 0.17f, 0.022f), body.vehicle.cabin.roofFinish)
                            : Finished(Ducktail(body, 0.28f, 0.09f), Finish::Paint);
    }
    if (kit == Street) return Finished(Ducktail(body, 0.09f, 0.125f), Finish::Paint);
    return stock == StockSpoiler::Wing ? HoopWing(body) : Finished(Ducktail(body, 0.035f, 0.035f), Finish::Paint);
}

}  // namespace

float FenderFlare(int variant) {
    constexpr float Flares[] = {0.016f, 0.06f, 0.095f};
    // The variant is used as an index without a check, so it must be 0, 1 or 2.
    return Flares[variant];
}

Path ExhaustMouths(const Body& body) {
    constexpr float Protrusion = 0.05f;
    Path mouths;
    for (const Vec2 at : body.vehicle.exhausts)
        mouths.push_back({at.x, at.y, body.hull.TailZ(at.x, at.y + 0.03f) - Protrusion});
    return mouths;
}

Shape BodyPart(const Body& body, PartSlot slot, int variant) {
    // Only hood, skirt and spoiler depend on this flag; a vehicle without it still gets its
    // bumpers and fenders from here, and an empty shape for those three.
    const bool dressed = body.vehicle.customisable;
    switch (slot) {
        case PartSlot::FrontBumper: return FrontBumper(body, variant);
        case PartSlot::RearBumper: return RearBumper(body, variant);
        case PartSlot::FrontFender: return Fender(body, body.vehicle.axles.front(), variant);
        case PartSlot::RearFender: return Fender(body, body.vehicle.axles.back(), variant);
        case PartSlot::Hood: return dressed ? Hood(body, variant) : Shape{};
        case PartSlot::Skirt: return dressed ? Skirt(body, variant) : Shape{};
        case PartSlot::Spoiler: return dressed ? Spoiler(body, variant) : Shape{};
    }
    return {};
}

}  // namespace content
