/*
 * Turns control points into evenly spaced samples and answers questions about distance, position
 * and heading from them. Adding a point only marks the curve dirty; Refresh then traces the spans
 * finely and resamples the trace by length. The queries that need samples refresh first, so they
 * never answer from a stale curve. Points, samples and headings are in local space, and the
 * object's transform is applied on the way out.
 */
#include "packages/spline/Spline.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Lists.h"

using namespace engine;

namespace spline {
namespace {

constexpr int TraceStepsPerSpan = 24;
constexpr int FewestIntervals = 2;

}  // namespace

Vec3 ControlPoint::Position() const {
    return owner.transform().ToWorldPoint(position);
}

ControlPoint& Spline::AddPoint(Vec3 position, std::optional<Vec3> heading) {
    ControlPoint& point = *points.emplace_back(new ControlPoint(*this, position, heading));
    // Only the first of several additions schedules a refresh and raises the event; the rest find
    // the curve dirty already. While inactive nothing is scheduled, and the curve stays dirty
    // until it is refreshed or queried.
    if (!std::exchange(dirty, true)) {
        if (IsActiveAndEnabled()) CallAfter(0, [this] { Refresh(); });
        onChanged.Raise();
    }
    return point;
}

Ref<ControlPoint> Spline::FirstPoint() const {
    return points.empty() ? nullptr : points.front().get();
}

Ref<ControlPoint> Spline::LastPoint() const {
    return points.empty() ? nullptr : points.back().get();
}

void Spline::Refresh() {
    // The flag is cleared before listeners run, so their queries do not start another refresh. A
    // scheduled call that comes after a query finds it clear and does nothing.
    if (!std::exchange(dirty, false)) return;
    if (points.size() >= 2) Resample(Trace());
    onChanged.Raise();
}

Vec3 Spline::HeadingOfPoint(int index) const {
    const ControlPoint& point = *points[index];
    if (point.heading) return point.heading->Normalized();
    // At either end the clamped index gives the point itself, so that difference is zero and the
    // other chord decides. In between, both chords count equally, whatever their lengths.
    const Vec3 arriving = point.position - points[std::max(index - 1, 0)]->position;
    const Vec3 leaving = points[std::min(index + 1, Count(points) - 1)]->position - point.position;
    return (arriving.Normalized() + leaving.Normalized()).Normalized();
}

// Each span is a cubic Hermite curve. Tangents of chord / cos²(turn / 4) make a symmetric span a circular arc.
std::vector<Spline::Sample> Spline::Trace() const {
    std::vector<Sample> trace{{points[0]->position, HeadingOfPoint(0)}};
    for (int i = 0; i + 1 < Count(points); ++i) {
        const Vec3 start = points[i]->position, chord = points[i + 1]->position - start;
        const Vec3 from = HeadingOfPoint(i), to = HeadingOfPoint(i + 1);
        // For a quarter turn on a circle of radius 1 the chord is 1.414 and cos²(22.5°) is 0.854,
        // which gives tangents of 1.657.
        const float reach = chord.Length() / Square(std::cos(Angle(from, to) * DegToRad / 4));
        const Vec3 linear = from * reach;
        const Vec3 cubic = linear + to * reach - chord * 2;
        // The three coefficients add up to the chord, so t = 1 lands on the next point.
        const Vec3 quadratic = chord - linear - cubic;
        for (int step = 1; step <= TraceStepsPerSpan; ++step) {
            const float t = static_cast<float>(step) / TraceStepsPerSpan;
            trace.push_back({start + (linear + (quadratic + cubic * t) * t) * t,
                             (linear + (quadratic * 2 + cubic * (3 * t)) * t).Normalized()});
        }
    }
    return trace;
}

void Spline::Resample(const std::vector<Sample>& trace) {
    std::vector<float> distances{0};
    for (int i = 1; i < Count(trace); ++i) {
        distances.push_back(distances.back() + Distance(trace[i - 1].position, trace[i].position));
    }
    length = distances.back();

    // Rounded up, so the spacing is never exceeded: 5 m at 2 m gives 3 intervals of 1.67 m. A
    // short curve still gets 2 intervals, hence three samples.
    const int intervals = std::max(CeilToInt(length / sampleSpacing), FewestIntervals);
    samples.clear();
    // Distances only grow, so this index never has to go back and one pass over the trace is
    // enough.
    int next = 1;
    for (int i = 0; i <= intervals; ++i) {
        const float distance = length * i / intervals;
        while (next + 1 < Count(trace) && distances[next] < distance) ++next;
        const float t = InverseLerp(distances[next - 1], distances[next], distance);
        const Sample &a = trace[next - 1], &b = trace[next];
        samples.push_back({Lerp(a.position, b.position, t), Lerp(a.heading, b.heading, t)});
    }
}

float Spline::Length() {
    if (dirty) Refresh();
    return length;
}

std::vector<Vec3> Spline::Samples(Space space) {
    Refresh();
    std::vector<Vec3> positions;
    positions.reserve(samples.size());
    for (const Sample& sample : samples) {
        positions.push_back(space == Space::World ? transform().ToWorldPoint(sample.position) : sample.position);
    }
    return positions;
}

float Spline::NearestParameter(Vec3 worldPosition) {
    Refresh();
    const Vec3 target = transform().ToLocalPoint(worldPosition);
    const int intervals = Count(samples) - 1;
    float nearest = 0, nearestDistance = Infinity;
    for (int i = 0; i < intervals; ++i) {
        const Vec3 start = samples[i].position, along = samples[i + 1].position - start;
        // The share of this segment at which the target's perpendicular meets it.
        const float t = InverseLerp(0, along.LengthSquared(), Dot(target - start, along));
        const float distance = DistanceSquared(start + along * t, target);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            // Samples are evenly spaced, so an index converts straight to a parameter: halfway
            // along segment 2 of 4 is 2.5 / 4 = 0.625. Without samples the loop does not run and
            // the answer is 0.
            nearest = (i + t) / intervals;
        }
    }
    return nearest;
}

Spline::Sample Spline::SampleAt(float distance) {
    if (dirty) Refresh();
    // With fewer than two points there is no curve, only a place to stand and a default heading.
    if (samples.empty()) return {points.empty() ? Vec3{} : points[0]->position, Vec3::Forward};
    const int intervals = Count(samples) - 1;
    const float place = InverseLerp(0, length, distance) * intervals;
    // At the very end the place equals the number of intervals. Stopping one short keeps index + 1
    // valid, and the blend of 1 gives the last sample.
    const int index = Clamp(TruncateToInt(place), 0, intervals - 1);
    const Sample &a = samples[index], &b = samples[index + 1];
    return {Lerp(a.position, b.position, place - index), Lerp(a.heading, b.heading, place - index)};
}

Quat Spline::LookAlong(Vec3 heading) {
    if (std::memcmp(&heading, &lastHeading, sizeof(Vec3)) != 0) {
        lastHeading = heading;
        lastLook = Quat::LookRotation(heading);
    }
    return lastLook;
}

Pose Spline::PoseAt(float distance) {
    const Sample sample = SampleAt(distance);
    return {transform().ToWorldPoint(sample.position), transform().Rotation() * LookAlong(sample.heading)};
}

}  // namespace spline
