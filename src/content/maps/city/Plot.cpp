/*
 * Prepares one block's ground and shares out the places on it. Lay comes first, because Grounded
 * and Scatter read the ground shape it makes. Reserve and Claim record areas in `footprints`;
 * LineStreets claims a place for each building, and Scatter keeps its points clear of whatever is
 * recorded by then. Sizes and points are drawn from the plot's one random stream, so a change in
 * the number or order of draws changes what follows.
 */
#include "content/maps/city/Plot.h"

#include <algorithm>

using namespace engine;
using namespace kit;

namespace content::city {
namespace {

constexpr float BodyDistance = 340;  // m
constexpr float NarrowestPavement = 3;

// The first corner is repeated at the end, so that each consecutive pair is a side. The order of
// the corners matters: it keeps the inside on the right, as Excludes expects.
Path Footprint(const Pose& middle, Vec2 size) {
    Path corners;
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}})
        corners.push_back(middle.position + middle.rotation * OnGround(Scale(corner, size) / 2));
    return corners;
}

// Whether all of `other` lies outside one of its sides; touching does not count.
bool Excludes(const Path& footprint, const Path& other) {
    // A point may reach less than this far inside a side and still count as outside, so neighbours
    // can stand wall to wall.
    constexpr float Slack = 0.8f;
    for (std::size_t i = 1; i < footprint.size(); ++i) {
        const Vec3 inward = RightOf(footprint[i] - footprint[i - 1]);
        if (std::ranges::all_of(other, [&](Vec3 point) { return Dot(point - footprint[i], inward) < Slack; }))
            return true;
    }
    return false;
}

// Drawn out straight at both ends.
Path Extended(Path path, float by) {
    // Needs at least two points. With exactly two, moving the front first does not alter the
    // direction used for the back.
    path.front() += (path[0] - path[1]).Normalized() * by;
    path.back() += (path.back() - path[path.size() - 2]).Normalized() * by;
    return path;
}

// The block's kerbs from corner to corner: one runs on where a street only joins from the other side.
std::vector<Path> SidesOf(const RoadNetwork::Block& block) {
    constexpr float StraightOn = 30;  // degrees
    std::vector<Path> sides;
    for (const RoadNetwork::Frontage& frontage : block.frontages) {
        const Path& kerb = frontage.kerb;
        const auto runsOn = [&](const Path& side) {
            return Angle(side.back() - side[side.size() - 2], kerb[1] - kerb[0]) < StraightOn;
        };
        // A turn of 10 degrees continues the side, while a corner of 90 begins a new one.
        if (sides.empty() || !runsOn(sides.back())) sides.emplace_back();
        Append(sides.back(), kerb);
    }
    return sides;
}

}  // namespace

// Holds a reference to the block, which must therefore outlive the plot.
Plot::Plot(const RoadNetwork::Block& block, std::uint64_t seed) : block(block), centre(CentreOf(block)), random(seed) {
    body.drawDistance = BodyDistance;
}

void Plot::Lay(Surface surface, Color color, Color pavement) {
    block.AddPavement(body, pavement);
    Path ring = block.Inside();
    const bool level = std::ranges::all_of(ring, [&](Vec3 point) { return Approximately(point.y, centre.y); });
    if (!level) {
        // A slope up or down to a level middle.
        Path inner = ring;
        // Each point moves 60% of the way to the centre and takes the centre's height. One that is
        // 10 m out ends up 4 m out, and the strip between the two rings is the slope.
        for (Vec3& point : inner) point = Lerp(point, centre, 0.6f).WithY(centre.y);
        ground = Strip(ring, inner);
        ring = inner;
    }
    ground.Add(Fan(ring, centre)).Smooth().Tint(color);
    // Grassy goes just into the scenery; `ground` itself stays plain for Grounded and Scatter.
    body.AddGround(surface, surface == Surface::Grass ? Grassy(ground) : ground);
}

Vec3 Plot::Grounded(Vec3 point) const {
    constexpr float Above = 50;
    // Casts down from y = 50, so the ground must lie below that. Where the ray misses, the point
    // comes back with its own height.
    return ground.Raycast(point.WithY(Above), Vec3::Down).value_or(point);
}

void Plot::Reserve(const Pose& middle, Vec2 size) {
    footprints.push_back(Footprint(middle, size));
}

bool Plot::Claim(const Pose& middle, Vec2 size) {
    const Path wanted = Footprint(middle, size);
    // Two rectangles are apart if a side of either one separates them. At odd angles that may be a
    // side of just one, so both directions are tested.
    const auto isApart = [&](const Path& taken) { return Excludes(taken, wanted) || Excludes(wanted, taken); };
    const auto isWithin = [&](Vec3 point) {
        return Encloses(block.outline, point) && DistanceTo(block.outline, point) > NarrowestPavement;
    };
    // A refusal changes nothing, so the caller can try again elsewhere.
    if (!std::ranges::all_of(footprints, isApart) || !std::ranges::all_of(wanted, isWithin)) return false;
    footprints.push_back(wanted);
    buildings.push_back(wanted);
    return true;
}

void Plot::LineStreets(const Row& row, const Builder& build) {
    constexpr float IntoCorner = 4.5f, Retry = 1.5f;
    for (const Path& side : SidesOf(block)) {
        const Path line =
            Extended(Offset(side, RoadNetwork::PavementWidth + row.setback, RoadNetwork::KerbHeight), IntoCorner);
        const float length = LengthOf(line);
        for (float from = 0; length - from >= row.width.x;) {
            Vec2 size{random.Range(row.width.x, row.width.y), random.Range(row.depth.x, row.depth.y)};
            // Avoids a leftover too narrow to build on. With widths of 10 to 16, 23 left and 14
            // drawn, 9 would remain, so the building takes min(23, 20.8) = 20.8.
            if (length - from - size.x < row.width.x) size.x = std::min(length - from, row.width.y * 1.3f);
            const Vec3 start = Along(line, from).position, end = Along(line, from + size.x).position;
            Pose front = Standing((start + end) / 2, YawOf(end - start) + 90);
            // The pose is on the street front, but Claim wants the middle, which is half the depth
            // behind it along local z.
            if (!Claim({front.position + front.rotation * Vec3{0, 0, size.y / 2}, front.rotation}, size)) {
                // Near corners the previous side's buildings may be in the way. Moving on by 1.5
                // with newly drawn sizes finds the first free place.
                from += Retry;
                continue;
            }
            front.position = Grounded(front.position);
            // Not used by name, but it has to live until `build` returns: it makes the front the
            // origin of all three sceneries.
            const Site site(*this, front);
            build(*this, size);
            from += size.x + row.gap;
        }
    }
}

void Plot::Scatter(int tries, float clearance, const std::function<void(Vec3)>& use) {
    const Bounds bounds = ground.Measure();
    const Path inside = block.Inside();
    // Counts tries, not results: points that are outside the block or too near something are
    // dropped without a replacement.
    for (int i = 0; i < tries; ++i) {
        const Vec3 at{random.Range(bounds.min.x, bounds.max.x), 0, random.Range(bounds.min.z, bounds.max.z)};
        const auto isNear = [&](const Path& taken) { return Encloses(taken, at) || DistanceTo(taken, at) < clearance; };
        if (Encloses(inside, at) && DistanceTo(inside, at) > clearance && std::ranges::none_of(footprints, isNear))
            use(Grounded(at));
    }
}

void Plot::AlongKerbs(float spacing, float inset, const std::function<void(const Frontage&, const Pose&, int)>& use) {
    for (const Frontage& frontage : block.frontages) {
        int index = 0;
        // A positive inset lies on the pavement and is raised to kerb height; zero or less stays
        // at road level.
        for (const Pose& pose : Spread(Offset(frontage.kerb, inset, inset > 0 ? RoadNetwork::KerbHeight : 0), spacing))
            use(frontage, pose, index++);
    }
}

}  // namespace content::city
