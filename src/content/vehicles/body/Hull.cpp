/*
 * Stretches a painted skin over a half outline of the body. DrawPlan lays that outline from the
 * tail's middle to the nose's, with x as a share of the half width, and Stretch then places it at
 * a series of ring heights, joins the rings and covers the top, so the plan has to come first.
 * Place bends the flat plan into the real shape for rings and deck alike. The other methods
 * measure the result: some send rays at the skin, others evaluate the description's curves
 * directly.
 */
#include "content/vehicles/body/Hull.h"

#include <algorithm>

#include "content/kit/Shapes.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

struct Resolution {
    int face, corner, side;  // segments
    std::vector<int> rings;
};

const Resolution& ResolutionOf(Detail detail) {
    // One entry for each Detail, in the order of the enum. Each list of rings has to end with
    // TopRing, where the deck joins on.
    static const Resolution resolutions[] = {
        {4, 4, 18, {0, 1, 2, 3, 4, 5, 6, 7, 8}}, {2, 2, 6, {0, 3, 5, 7, 8}}, {1, 1, 3, {0, 5, 8}}, {1, 0, 3, {1, 8}}};
    return resolutions[static_cast<int>(detail)];
}

constexpr int TopRing = HullDescription::RingHeights.size() - 1;
constexpr float EndReach = 0.9f;  // how far along the side the shape of nose and tail fades out
constexpr float CentreLine = 1e-4f;
constexpr float FarOutside = 30;

// From the centre line round the corner to the side; z is the distance from the end.
std::vector<PlanPoint> EndOutline(Vec2 corner, float halfWidth, const Resolution& resolution) {
    const float radius = resolution.corner > 0 ? corner.x / halfWidth : 0;
    std::vector<PlanPoint> points;
    for (int i = 0; i <= resolution.face; ++i) points.push_back({(1 - radius) * i / resolution.face, 0});
    for (int i = 1; i <= resolution.corner; ++i) {
        const float angle = Pi / 2 * i / resolution.corner;
        points.push_back({1 - radius + radius * std::sin(angle), corner.y * (1 - std::cos(angle))});
    }
    // The middle of the rounding counts as the side: with face 2, corner 2 and a radius of 0.3,
    // the points are at 0, 0.35, 0.7, 0.91 and 1, and those from 0.91 on have share 1. DrawPlan's
    // endSegments names the same point.
    const float edge = points[resolution.face + resolution.corner / 2].x;
    for (PlanPoint& point : points) point.share = std::min(1.0f, point.x / edge);
    return points;
}

Vec3 AtZ(Vec3 from, Vec3 to, float z) {
    return Lerp(from, to, InverseLerp(from.z, to.z, z));
}

}  // namespace

std::vector<std::vector<PlanPoint>> CoverPlan(const std::vector<PlanPoint>& outline, int endSegments) {
    const int last = static_cast<int>(outline.size()) - 1;
    // Both corners must lie off the centre line, as their x is divided by below.
    const PlanPoint tailCorner = outline[endSegments], noseCorner = outline[last - endSegments];
    std::vector<std::vector<PlanPoint>> rows;
    for (int i = endSegments; i <= last - endSegments; ++i) {
        const PlanPoint side = outline[i];
        const float along = InverseLerp(tailCorner.z, noseCorner.z, side.z);
        auto& row = rows.emplace_back();
        for (int k = 0; k <= endSegments; ++k) {
            const PlanPoint tail = outline[k], nose = outline[last - k];
            // Each row ends exactly on its side point. The first row repeats the tail's end and
            // the last the nose's, while those between blend the two, so the cover shares its
            // whole rim with the outline.
            row.push_back({side.x * Lerp(tail.x / tailCorner.x, nose.x / noseCorner.x, along),
                           side.z + Lerp(tail.z - tailCorner.z, nose.z - noseCorner.z, along),
                           Lerp(tail.share, nose.share, along)});
        }
    }
    return rows;
}

Shape SmoothHalf(Shape half, float creaseDegrees) {
    half.Smooth(creaseDegrees).ForEachVertex([](Vertex& v) {
        // Without a sideways part, a normal is its own mirror image, and both halves are lit alike
        // where they meet.
        if (std::abs(v.position.x) < CentreLine) v.normal = Vec3{0, v.normal.y, v.normal.z}.Normalized();
    });
    return half;
}

Shape RightHalf(const Shape& shape) {
    return Within(shape, {{Vec3::Left, 0}});
}

// Keeps references into the vehicle, which must outlive the hull.
Hull::Hull(const VehicleDescription& vehicle, Detail detail) : vehicle(vehicle), detail(detail), form(vehicle.hull) {
    DrawPlan();
    Stretch();
}

void Hull::DrawPlan() {
    const Resolution& resolution = ResolutionOf(detail);
    endSegments = resolution.face + resolution.corner / 2;
    for (const PlanPoint point : EndOutline(form.tailCorner, HalfWidth(form.tail), resolution)) {
        plan.push_back({point.x, form.tail + point.z, point.share});
    }
    const std::vector<PlanPoint> nose = EndOutline(form.noseCorner, HalfWidth(form.nose), resolution);
    const float from = plan.back().z, to = form.nose - nose.back().z;
    // Starts at 1 and stops short of the last step, because the two ends bring their own corner
    // points.
    for (int i = 1; i < resolution.side; ++i)
        plan.push_back({1, Lerp(from, to, static_cast<float>(i) / resolution.side)});
    for (auto point = nose.rbegin(); point != nose.rend(); ++point) {
        plan.push_back({point->x, form.nose - point->z, point->share});
    }
}

void Hull::Stretch() {
    const float creaseDegrees = detail == Detail::Full ? 80 : detail == Detail::Near ? 58 : 48;
    std::vector<Path> band;
    for (const int ring : ResolutionOf(detail).rings) {
        band.push_back(WholeRing(ring));
        // A crease closes the band, and the next starts again on the same ring. Being smoothed
        // apart, the two keep a hard edge between them. A crease on a ring that this detail leaves
        // out has no effect: ring 4 shows at Full only.
        if (std::ranges::count(form.creases, ring) == 0) continue;
        skin.Add(SmoothHalf(Loft(band).Flip(), creaseDegrees));
        band = {band.back()};
    }
    std::vector<Path> deck;
    for (const auto& row : CoverPlan(plan, endSegments)) {
        Path& placed = deck.emplace_back();
        for (const PlanPoint point : row) placed.push_back(Place(point, TopRing));
    }
    skin.Add(SmoothHalf(Loft(band).Add(Loft(deck)).Flip(), creaseDegrees));
    skin = Finished(std::move(skin), Finish::Paint);
}

float Hull::TopY(float share, float z) const {
    // With a crown of 0.1, a point half-way out lies 0.075 above the shoulder. With -0.1, the dip
    // is complete up to a share of 0.3, half done at 0.6 and gone from 0.9 outward.
    const float edge = form.shoulder.Evaluate(z), crown = form.centre.Evaluate(z) - edge;
    // A bonnet that lies lower than its wings leaves them round on top.
    return edge + crown * (crown >= 0 ? 1 - Square(Clamp01(share)) : SmoothStep(0, 1, InverseLerp(0.9f, 0.3f, share)));
}

Vec3 Hull::Place(PlanPoint point, int ring) const {
    const float noseStart = form.nose - form.noseCorner.y, tailStart = form.tail + form.tailCorner.y;
    // Nose and tail are pushed inward by their profile at this ring. The push is whole from the
    // corner to the end and fades to nothing over EndReach along the side. The width and heights
    // below are then read at the shifted z.
    const float z = point.z -
                    InverseLerp(noseStart - EndReach, noseStart, point.z) *
                        (form.noseProfile[ring] + form.noseBow * Square(point.x)) +
                    InverseLerp(tailStart + EndReach, tailStart, point.z) *
                        (form.tailProfile[ring] + form.tailBow * Square(point.x));
    // Without the rings between, the outermost ones would leave the body too narrow.
    const float inset = detail == Detail::Far ? form.flank[ring] / 2 : form.flank[ring];
    return {point.x * (HalfWidth(z) - inset), Lerp(FloorY(z), TopY(point.share, z), HullDescription::RingHeights[ring]),
            z};
}

Path Hull::WholeRing(int ring) const {
    Path path;
    for (const PlanPoint point : plan) path.push_back(Place(point, ring));
    return path;
}

Path Hull::Ring(int ring, float fromZ, float toZ) const {
    Path whole = WholeRing(ring);
    // The mirrored neighbour of each end point carries the path one step past the centre line.
    whole.insert(whole.begin(), Scale(whole[1], {-1, 1, 1}));
    whole.push_back(Scale(whole[whole.size() - 2], {-1, 1, 1}));
    Path part;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        for (const float limit : {fromZ, toZ}) {
            // A point is added where the path crosses a limit going forward. The comparisons are
            // strict because a point right on the limit is taken by the test below, and would
            // otherwise come twice.
            if (i > 0 && whole[i - 1].z < limit && whole[i].z > limit)
                part.push_back(AtZ(whole[i - 1], whole[i], limit));
        }
        if (whole[i].z >= fromZ && whole[i].z <= toZ) part.push_back(whole[i]);
    }
    return part;
}

Shape Hull::Underside() const {
    const Path whole = WholeRing(0);
    // The Full plan has 9 + 17 + 9 = 35 points, so every second one still includes the nose's
    // middle.
    const std::size_t stride = detail == Detail::Full ? 2 : 1;
    Path edge, middle;
    for (std::size_t i = 0; i < whole.size(); i += stride) {
        edge.push_back(whole[i]);
        middle.push_back({0, whole[i].y, whole[i].z});
    }
    return Finished(Loft({edge, middle}).FaceTowards(Vec3::Down), Finish::Shadow);
}

float Hull::FlankX(float y, float z) const {
    // Where the ray misses the skin, the width at the lowest ring stands in.
    return skin.Raycast({FarOutside, y, z}, Vec3::Left).value_or(Vec3{HalfWidth(z) - form.flank[0]}).x;
}

float Hull::NoseZ(float x, float y) const {
    return skin.Raycast({x, y, FarOutside}, Vec3::Back).value_or(Vec3{0, 0, form.nose - form.noseProfile[0]}).z;
}

float Hull::TailZ(float x, float y) const {
    return skin.Raycast({x, y, -FarOutside}, Vec3::Forward).value_or(Vec3{0, 0, form.tail + form.tailProfile[0]}).z;
}

Vec2 Hull::PaintUv(Vec3 point) const {
    constexpr float EndMargin = 0.45f, EndLength = 0.45f, EdgeMargin = 0.006f;
    const float middle = (form.nose + form.tail) / 2, halfLength = (form.nose - form.tail) / 2;
    const float flankHeight = form.shoulder.Evaluate(middle) - FloorY(middle);
    const float across = std::min(1.0f, std::abs(point.x) / HalfWidth(point.z));
    const float drop = std::max(0.0f, form.shoulder.Evaluate(point.z) - point.y);
    // What hangs down is folded out: sideways on the flanks, lengthways on nose and tail.
    const float onFlank = SmoothStep(0, 1, InverseLerp(0.55f, 0.9f, across));
    // Rises from 0 to 1 over the last 0.45 before each end. The flank's share is taken off so that
    // a drop at the corners is not folded out twice.
    const float onEnd = InverseLerp(halfLength - EndLength, halfLength, std::abs(point.z - middle)) * (1 - onFlank);
    const float along = point.z - middle + Sign(point.z - middle) * onEnd * drop;
    const float outward = (across + onFlank * drop / flankHeight) / 2;
    // The margin leaves room in u for the folded ends: with a half length of 2.2, a nose point
    // that drops by 0.45 reaches u = 1.
    return {0.5f + along / (2 * (halfLength + EndMargin)), Clamp(1 - outward, EdgeMargin, 1 - EdgeMargin)};
}

}  // namespace content
