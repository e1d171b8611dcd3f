/*
 * Builds a street network in two stages. Junctions and streets are first added as flat centre
 * lines; Finish then sorts the exits of each junction, cuts every line back to its stop lines,
 * gives it heights and walks the kerbs to find the blocks. Route and AddRoads read these finished
 * lines, so they belong after Finish. Nearly everything works on ways, a street seen in one
 * direction, so that one rule for the right-hand side serves both sides of the road.
 */
#include "content/kit/road/RoadNetwork.h"

#include <algorithm>
#include <stdexcept>

#include "content/kit/Shapes.h"

using namespace engine;

namespace kit {
namespace {

constexpr float CornerReach = 10;  // m from a crossing street's edge to the stop line
constexpr float PointSpacing = 7;  // m
constexpr float Tolerance = 0.06f;
constexpr float PaintLift = 0.01f;
constexpr float LineWidth = 0.16f;
constexpr Color WhitePaint = Color::Hex(0xE6E4DC), YellowPaint = Color::Hex(0xE8B930), KerbStone = Color::Hex(0xD0CCC4);

// Lies on the road at the origin and points along z.
Shape Arrow() {
    // The shaft is 0.24 m wide and runs from z = -2 to 0.4, where the metre-wide head takes over
    // up to z = 2.
    return Patch({{-0.12f, -2}, {0.12f, 0.4f}}).AddTriangle({-0.5f, 0, 0.4f}, {0, 0, 2}, {0.5f, 0, 0.4f});
}

}  // namespace

void RoadNetwork::Block::AddPavement(Scenery& scenery, Color color) const {
    constexpr float Chamfer = 0.28f;
    // Offset lifts as well as shifts, so the first strip slopes up from the road to the kerb's
    // top, and the second stays level, since Inside() is lifted by the same height.
    const Path top = Offset(outline, Chamfer, KerbHeight);
    scenery.AddGround(Surface::Paving, Strip(outline, top).Tint(KerbStone));
    scenery.AddGround(Surface::Paving, Strip(top, Inside()).Tint(color));
}

int RoadNetwork::AddJunction(Vec3 position) {
    junctions.push_back(position);
    exits.emplace_back();
    return static_cast<int>(junctions.size()) - 1;
}

// The new street's index is the count before it is pushed: the third street gets ways 4 and 5, of
// which 4 leaves `from` and 5 leaves `to`. An unknown junction throws.
void RoadNetwork::AddStreet(int from, int to, RoadProfile profile, Path line) {
    const int way = 2 * static_cast<int>(streets.size());
    exits.at(from).push_back(way);
    exits.at(to).push_back(Opposite(way));
    for (Vec3& point : line) point.y = 0;
    streets.push_back({from, to, profile, std::move(line)});
}

// The order matters. RightTurnAfter needs the exits clockwise, which rising yaw gives, and all
// setbacks are measured before any line is cut, because SetbackOf takes its headings from the
// first points of the uncut lines.
void RoadNetwork::Finish() {
    for (std::vector<int>& ways : exits) std::ranges::sort(ways, {}, [&](int way) { return YawOf(HeadingOf(way)); });
    std::vector<float> setbacks;
    setbacks.reserve(2 * streets.size());
    for (int way = 0; way < 2 * std::ssize(streets); ++way) setbacks.push_back(SetbackOf(way));
    for (std::size_t i = 0; i < streets.size(); ++i) {
        Street& street = streets[i];
        Path line =
            Resampled(Slice(street.line, setbacks[2 * i], LengthOf(street.line) - setbacks[2 * i + 1]), PointSpacing);
        // The share runs from 0 at the first point to 1 at the last, so each end gets its
        // junction's height and the slope eases out towards it.
        for (std::size_t at = 0; at < line.size(); ++at)
            line[at].y = SmoothStep(junctions[street.from].y, junctions[street.to].y, at / (line.size() - 1.0f));
        // Thinning waits until the heights are in. Done earlier, it would drop the points along a
        // straight street that carry its slope.
        street.line = Thinned(line, Tolerance);
    }
    TraceBlocks();
}

Vec3 RoadNetwork::HeadingOf(int way) const {
    const Path line = LineOf(way);
    return (line[1] - line[0]).WithY(0).Normalized();
}

// Distance from the middle of the way's first junction to its stop line. Two 8 m streets that
// cross squarely have cosine 0, so the edge is cleared after 4 m and the setback is 14 m; at 60
// degrees it is (4 + 2) / 0.87 + 10, about 17 m.
float RoadNetwork::SetbackOf(int way) const {
    constexpr float NearlyInLine = 0.85f;
    float setback = 0;
    for (const int other : exits[EndOf(Opposite(way))]) {
        const float cosine = std::abs(Dot(HeadingOf(way), HeadingOf(other)));
        // Passes over the way itself, whose cosine is 1, and streets within about 32 degrees of
        // its line, for which the division below would give huge setbacks.
        if (cosine > NearlyInLine) continue;
        const float clear = ProfileOf(other).HalfWidth() + ProfileOf(way).HalfWidth() * cosine;
        setback = std::max(setback, clear / std::sqrt(1 - Square(cosine)));
    }
    return setback + CornerReach;
}

// Arriving northwards, the way back heads south; the exit before it in clockwise order heads east,
// which is the right turn. Wrap covers a way back that comes first in the list.
int RoadNetwork::RightTurnAfter(int way) const {
    const std::vector<int>& ways = exits[EndOf(way)];
    const int back = static_cast<int>(std::ranges::find(ways, Opposite(way)) - ways.begin());
    return ways[Wrap(back - 1, static_cast<int>(ways.size()))];
}

Path RoadNetwork::CornerAfter(int way) const {
    constexpr float Parallel = 0.6f;
    const int next = RightTurnAfter(way);
    const Vec3 from = KerbOf(way).back(), to = KerbOf(next).front();
    // The arrival direction is taken from the far end of the line, as a street may bend on its
    // way.
    const Vec3 in = -HeadingOf(Opposite(way)), across = RightOf(HeadingOf(next));
    if (std::abs(Dot(in, across)) < Parallel) return {from, to};
    // Extends the arriving kerb until it meets the line of the next one. With 4 m half widths and
    // stop lines at 14 m, a turn from north to east goes from (4, -14) to (14, -4) and is drawn
    // towards (4, -4).
    return Curve(from, from + in * (Dot(to - from, across) / Dot(in, across)), to, 4);
}

// Each way has one successor and is the successor of one way, so following right turns always
// leads back to the start and puts every way into exactly one loop.
void RoadNetwork::TraceBlocks() {
    std::vector<bool> traced(2 * streets.size());
    for (int first = 0; first < std::ssize(traced); ++first) {
        if (traced[first]) continue;
        Block block;
        for (int way = first; !traced[way]; way = RightTurnAfter(way)) {
            traced[way] = true;
            const Path corner = CornerAfter(way);
            // The path offset into the bend is shorter than the kerb, so 0.4 of the kerb's length
            // comes out near its middle.
            const Vec3 onPavement =
                Along(Offset(corner, PavementWidth / 2, KerbHeight), LengthOf(corner) * 0.4f).position;
            block.frontages.push_back({KerbOf(way), ProfileOf(way), onPavement});
            Append(block.outline, KerbOf(way));
            Append(block.outline, corner);
        }
        // Blocks are walked clockwise and have a negative area here. The loop round the outside
        // runs the other way, which tells it apart.
        Outline flat;
        for (const Vec3 point : block.outline) flat.push_back(point.XZ());
        (SignedArea(flat) > 0 ? outside : blocks.emplace_back()) = std::move(block);
    }
}

// Takes the second half of the first street, whole streets between, and the first half of the
// last. Fewer than two junctions give an empty path.
Path RoadNetwork::Route(const std::vector<int>& through) const {
    Path route;
    for (std::size_t i = 1; i < through.size(); ++i) {
        const std::vector<int>& ways = exits.at(through[i - 1]);
        const auto way = std::ranges::find(ways, through[i], [&](int candidate) { return EndOf(candidate); });
        if (way == ways.end()) throw std::invalid_argument("No street joins the junctions of a route");
        const Path whole = LineOf(*way);
        const float length = LengthOf(whole);
        const Path line = Slice(whole, i == 1 ? length / 2 : 0, i + 1 == through.size() ? length / 2 : length);
        // Street lines stop short of the junction, so a curve drawn towards its middle bridges the
        // gap between the two stop lines.
        if (i > 1) Append(route, Curve(route.back(), junctions[through[i - 1]], line.front(), 10));
        Append(route, line);
    }
    return route;
}

void RoadNetwork::AddRoads(Scenery& scenery) const {
    for (int way = 0; way < 2 * std::ssize(streets); ++way) {
        const RoadProfile& profile = ProfileOf(way);
        // Each way covers its own half of the road. The shift puts zero at the median's edge, so
        // that the wheel tracks of the texture fall on the lanes whatever the median's width.
        scenery.AddLanes(Ribbon(LineOf(way), 0, profile.HalfWidth()).ForEachVertex([&](Vertex& v) {
            v.uv.x -= profile.median / 2;
        }));
        AddMarkings(scenery, way);

        // The junction's share of this way: from its stop line round the corner to the middle of the next.
        Path rim{LineOf(way).back()};
        Append(rim, CornerAfter(way));
        rim.push_back(LineOf(RightTurnAfter(way)).front());
        scenery.AddGround(Surface::Asphalt, Fan(rim, junctions[EndOf(way)]));
    }
}

// Works in the direction of travel, with offsets growing to the right from the road's middle, and
// is called once for each way.
void RoadNetwork::AddMarkings(Scenery& scenery, int way) const {
    const RoadProfile& profile = ProfileOf(way);
    const Path line = Offset(LineOf(way), 0, PaintLift);
    const float inner = profile.median / 2;
    Shape white;
    if (profile.lanes > 1) {
        scenery.Add(Surface::Marking, Line(line, inner - LineWidth / 2, LineWidth).Tint(YellowPaint));
    } else if (way % 2 == 0) {
        // Both ways share this middle line, so only the even one paints it.
        white.Add(Dashes(line, 0, LineWidth, 3, 5));
    }
    for (int lane = 1; lane < profile.lanes; ++lane)
        white.Add(Dashes(line, inner + lane * RoadProfile::LaneWidth, LineWidth, 3.5f, 7));
    if (profile.shoulder > 1) white.Add(Line(line, profile.LanesEnd() + LineWidth, LineWidth));
    for (int lane = 0; lane < profile.lanes; ++lane) {
        // Centres an arrow in each lane, 9 m before the stop line; the first lane's middle lies 2
        // m beyond the median's edge.
        const Pose pose = Along(Offset(line, inner + (lane + 0.5f) * RoadProfile::LaneWidth), LengthOf(line) - 9);
        white.Add(Arrow().Turn(pose.rotation).Move(pose.position));
    }

    Shape crossing;
    const bool isHighway = profile.median > 1;
    // Bars 0.7 m wide, 1.4 m apart, beyond the stop line. A half width of 4 m takes three, at
    // 0.35, 1.75 and 3.15; a fourth would end at 5.25.
    for (float x = 0.35f; !isHighway && x + 0.7f < profile.HalfWidth(); x += 1.4f)
        crossing.Add(Patch({{x, 1.6f}, {x + 0.7f, 4.8f}}));
    // The stop line is added after the mirroring, so it crosses only the arriving lanes.
    crossing.Mirror().Add(Patch({{inner, 0}, {profile.LanesEnd(), 0.45f}}));
    white.Add(crossing.Turn(0, YawOf(-HeadingOf(Opposite(way))), 0).Move(line.back()));
    scenery.Add(Surface::Marking, white.Tint(WhitePaint));
}

}  // namespace kit
