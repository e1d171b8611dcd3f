/*
 * Builds, measures and reshapes paths, which are lists of points, and skins them into flat shapes.
 * A closed path repeats its first point as its last, and Offset and Encloses rely on that. Along
 * finds a pose by distance, and Spread, Slice and Resampled are built on it. Offset shifts a path
 * sideways; Ribbon spans two such copies, Line narrows a ribbon and Dashes cuts lines from slices.
 * Angles are in degrees from +z towards +x, so positive turns go right.
 */
#include "content/kit/road/Paths.h"

#include <algorithm>

using namespace engine;

namespace kit {
namespace {

constexpr float SamePoint = 0.01f;  // m
constexpr float DegreesPerArcStep = 5;

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 step = to - from;
    // For a segment without length the share comes to 0, and the distance is that to `from`.
    const float share = Dot(point - from, step) / std::max(step.LengthSquared(), TinyLength);
    return Distance(point, Lerp(from, to, share));
}

Pose Between(Vec3 from, Vec3 to, float metres) {
    // Negative metres count as 0, so the pose never lies before `from`.
    return {MoveTowards(from, to, std::max(metres, 0.0f)), Quat::LookRotation(to - from)};
}

}  // namespace

Path RoundedLoop(const std::vector<Bend>& bends) {
    const int count = static_cast<int>(bends.size());
    Path path;
    for (int i = 0; i < count; ++i) {
        const Vec3 corner = OnGround(bends[i].corner);
        const Vec3 in = corner - OnGround(bends[Wrap(i - 1, count)].corner);
        const Vec3 out = OnGround(bends[Wrap(i + 1, count)].corner) - corner;
        const float turn = DeltaAngle(YawOf(in), YawOf(out));
        // How far before the corner the arc begins, per metre of radius: 1 for a right angle, less
        // for gentler turns.
        const float reachPerRadius = std::tan(std::abs(turn) * DegToRad / 2);
        // Each arc takes at most 0.49 of its shorter leg, so the arcs at both ends of a leg can't
        // overlap. A right angle with a 20 m leg gets a radius of 9.8 m at most.
        const float radius = std::min(bends[i].radius, std::min(in.Length(), out.Length()) * 0.49f / reachPerRadius);
        const Vec3 start = corner - in.Normalized() * (radius * reachPerRadius);
        const Vec3 centre = start + RightOf(in) * (radius * Sign(turn));
        const float from = YawOf(start - centre);
        Append(path, Arc(centre, radius, from, from + turn, CeilToInt(std::abs(turn) / DegreesPerArcStep)));
    }
    path.push_back(path.front());
    return path;
}

Path RoundedRectangle(Rect area, float radius) {
    // Runs clockwise seen from above, so a positive offset to the right moves it inward.
    return RoundedLoop({{area.min, radius},
                        {{area.min.x, area.max.y}, radius},
                        {area.max, radius},
                        {{area.max.x, area.min.y}, radius}});
}

// Gives steps + 1 points, both ends included, so steps must be at least 1. It runs anticlockwise
// when toDegrees is the smaller.
Path Arc(Vec3 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    Path path;
    for (int i = 0; i <= steps; ++i) {
        const float angle = Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps) * DegToRad;
        path.push_back(centre + Vec3{std::sin(angle), 0, std::cos(angle)} * radius);
    }
    return path;
}

Path Curve(Vec3 from, Vec3 corner, Vec3 to, int steps) {
    Path path;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        // A quadratic Bézier curve: it leaves towards the corner and arrives from it, but passes
        // the corner by.
        path.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
    }
    return path;
}

Path FigureOfEight(const Pose& centre, float radius) {
    constexpr int Steps = 36;
    // Both circles start and end at the crossing and head along +z there, the first turning right
    // and the second left, so the path goes through without a kink.
    Path path = Arc({radius, 0, 0}, radius, -90, 270, Steps);
    Append(path, Arc({-radius, 0, 0}, radius, 90, -270, Steps));
    for (Vec3& point : path) point = centre.position + centre.rotation * point;
    return path;
}

float LengthOf(const Path& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    return length;
}

Pose Along(const Path& path, float metres) {
    std::size_t i = 1;
    // Stops at the last segment whatever is left. With points at 0, 10 and 20 m, 14 metres leaves
    // 4 for the second segment. The path needs at least two points.
    for (; i + 1 < path.size() && metres > Distance(path[i - 1], path[i]); ++i)
        metres -= Distance(path[i - 1], path[i]);
    return Between(path[i - 1], path[i], metres);
}

std::vector<Pose> Spread(const Path& path, float spacing) {
    const float length = LengthOf(path);
    // The spacing is stretched to fit: 27 m at 10 gives 3 poses 9 m apart, at 4.5, 13.5 and 22.5.
    // Half a gap at each end keeps the rhythm across the seam of a loop. Paths much shorter than
    // the spacing get none.
    const int count = RoundToInt(length / spacing);
    std::vector<Pose> poses;
    poses.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) poses.push_back(Along(path, (i + 0.5f) * length / count));
    return poses;
}

Path Slice(const Path& path, float fromMetres, float toMetres) {
    constexpr float ShortestStep = 0.25f;
    Path slice{Along(path, fromMetres).position};
    float travelled = 0;
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        travelled += Distance(path[i - 1], path[i]);
        // Points within 0.25 m of a cut are left out, since a tiny step there would give Offset an
        // unreliable direction.
        if (travelled > fromMetres + ShortestStep && travelled < toMetres - ShortestStep) slice.push_back(path[i]);
    }
    slice.push_back(Along(path, toMetres).position);
    return slice;
}

Path Resampled(const Path& path, float spacing) {
    const float length = LengthOf(path);
    const int count = std::max(1, RoundToInt(length / spacing));
    Path even;
    for (int i = 0; i < count; ++i) even.push_back(Along(path, i * length / count).position);
    // The exact last point, not a measured one, so that a closed path stays closed.
    even.push_back(path.back());
    return even;
}

Path Thinned(const Path& path, float tolerance) {
    Path thin{path.front()};
    std::size_t anchor = 0;
    for (std::size_t end = 2; end < path.size(); ++end) {
        const auto strays = [&](Vec3 point) { return DistanceToSegment(point, path[anchor], path[end]) > tolerance; };
        // The chord from the anchor grows until a point between strays from it; the point before
        // the chord's end is then kept and becomes the next anchor.
        if (std::none_of(path.begin() + anchor + 1, path.begin() + end, strays)) continue;
        anchor = end - 1;
        thin.push_back(path[anchor]);
    }
    thin.push_back(path.back());
    return thin;
}

Path Reversed(Path path) {
    std::ranges::reverse(path);
    return path;
}

Path Offset(const Path& path, float right, float up) {
    const std::size_t last = path.size() - 1;
    const bool closed = Distance(path.front(), path.back()) < SamePoint;
    const auto rightOfStep = [&](std::size_t from) { return RightOf(path[from + 1] - path[from]); };
    Path moved;
    for (std::size_t i = 0; i <= last; ++i) {
        // A closed path takes its neighbours from across the seam, so both ends move alike. An
        // open one uses its end step twice.
        const Vec3 before = rightOfStep(i > 0 ? i - 1 : closed ? last - 1 : 0);
        const Vec3 after = rightOfStep(i < last ? i : closed ? 0 : last - 1);
        // The divisor makes a mitre that keeps the full distance from both steps: 1 times `right`
        // on a straight, 1.41 times at a right angle. The path must not double straight back,
        // where the divisor is 0.
        moved.push_back(path[i] + (before + after) * (right / (1 + Dot(before, after))) + Vec3::Up * up);
    }
    return moved;
}

void Append(Path& path, const Path& more) {
    const bool repeats = !path.empty() && Distance(path.back(), more.front()) < SamePoint;
    // Skips the first new point when it repeats the last one, as a step without length has no
    // direction.
    path.insert(path.end(), more.begin() + repeats, more.end());
}

float DistanceTo(const Path& path, Vec3 point) {
    // Stays infinite for a path with fewer than two points. Heights are ignored.
    float nearest = Infinity;
    for (std::size_t i = 1; i < path.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(point.WithY(0), path[i - 1].WithY(0), path[i].WithY(0)));
    return nearest;
}

bool Encloses(const Path& outline, Vec3 point) {
    bool inside = false;
    for (std::size_t i = 1; i < outline.size(); ++i) {
        const Vec3 a = outline[i - 1], b = outline[i];
        // Counts the edges crossed on the way to +x; an odd number means inside. Comparing with >
        // on both ends counts a shared corner once and skips edges of constant z, which would
        // divide by zero.
        if ((a.z > point.z) != (b.z > point.z) && point.x < Lerp(a.x, b.x, InverseLerp(a.z, b.z, point.z)))
            inside = !inside;
    }
    return inside;
}

Shape Strip(const Path& left, const Path& right) {
    Shape strip;
    // Pairs points by index, so `right` needs at least as many as `left`.
    for (std::size_t i = 1; i < left.size(); ++i) strip.AddQuad(left[i - 1], left[i], right[i], right[i - 1]);
    return strip;
}

Shape Ribbon(const Path& path, float left, float right) {
    const Path lefts = Offset(path, left), rights = Offset(path, right);
    Shape ribbon;
    float travelled = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float step = Distance(path[i - 1], path[i]);
        ribbon.Add(Shape().AddQuad(lefts[i - 1], lefts[i], rights[i], rights[i - 1]).ForEachVertex([&](Vertex& v) {
            // The uv are metres: across from the path's line, and along the path itself, so both
            // edges share one measure in bends and textures keep their scale.
            v.uv = {Lerp(left, right, v.uv.x), travelled + step * v.uv.y};
        }));
        travelled += step;
    }
    return ribbon;
}

Shape Line(const Path& path, float offset, float width) {
    return Ribbon(path, offset - width / 2, offset + width / 2);
}

Shape Dashes(const Path& path, float offset, float width, float dash, float gap) {
    Shape dashes;
    const float length = LengthOf(path);
    // Splits what is left over between both ends: 20 m with dashes of 3 and gaps of 5 starts at
    // 0.5, then 8.5 and 16.5, and ends at 19.5.
    for (float from = Repeat(length + gap, dash + gap) / 2; from + dash <= length; from += dash + gap)
        dashes.Add(Line(Slice(path, from, from + dash), offset, width));
    return dashes;
}

Shape Patch(Rect area, float height) {
    return Shape().AddQuad(OnGround(area.min, height), {area.min.x, height, area.max.y}, OnGround(area.max, height),
                           {area.max.x, height, area.min.y});
}

Shape Fan(const Path& outline, Vec3 centre) {
    Shape fan;
    // The outline must be closed, and the centre must see all of it, or triangles overlap.
    for (std::size_t i = 1; i < outline.size(); ++i) fan.AddTriangle(centre, outline[i - 1], outline[i]);
    return fan.FaceTowards(Vec3::Up);
}

Shape Upright(Vec3 left, Vec3 right, float height, Rect uv) {
    const Vec3 up = Vec3::Up * height;
    return Shape().AddQuad(left, left + up, right + up, right).ForEachVertex([&](Vertex& v) {
        // Fits the quad's 0 to 1 into the given part of a texture.
        v.uv = uv.min + Scale(v.uv, uv.Size());
    });
}

}  // namespace kit
