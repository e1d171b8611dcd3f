/*
 * Picks a route from the sources and turns it into stations 2 m apart, each with a curvature and a
 * speed. The constructor's order matters: resampling gives the even spacing that the later
 * formulas assume, smoothing rounds the corners before they are measured, and braking limits need
 * the cornering speeds. Join then finds a first station, and Advance moves on from it.
 */
#include "support/Route.h"

#include <algorithm>

#include "support/EventRoutes.h"
#include "support/MapRoutes.h"

using namespace engine;

namespace test {
namespace {

constexpr int SmoothingRounds = 6;
constexpr int CurvatureReach = 3;  // stations either way
// At 2 m a station, one call to Advance looks at most 30 m ahead.
constexpr int AdvanceReach = 15;
// A station that leads the other way counts as this much further off, in m.
constexpr float WrongWayPenalty = 20;

}  // namespace

std::vector<RouteSource>& RouteSources() {
    static std::vector<RouteSource> sources{RouteOfEvent, RouteOnMap};
    return sources;
}

Route FindRoute(const Pose& vehicle) {
    for (const RouteSource& source : RouteSources()) {
        if (Route route = source(vehicle); !route.points.empty()) return route;
    }
    return {};
}

RacingLine::RacingLine(const Route& route, float cornering, float braking) : loop(route.loop) {
    if (route.points.empty()) return;
    Resample(route);
    Smooth();
    for (int i = 0; i < Count(); ++i) {
        const Vec3 in = (At(i).position - At(i - CurvatureReach).position).WithY(0);
        const Vec3 out = (At(i + CurvatureReach).position - At(i).position).WithY(0);
        Station& station = stations[i];
        // Turning angle over distance: 0.3 rad between two 6 m chords is 0.05 per metre, a 20 m
        // radius. At a cornering of 6.5 that allows about 11.4 m/s.
        station.curvature = SignedAngle(in, out, Vec3::Up) * DegToRad / (CurvatureReach * Spacing);
        station.speed =
            std::min(route.topSpeed, std::sqrt(cornering / std::max(std::abs(station.curvature), TinyLength)));
    }
    if (!loop) stations.back().speed = 0;
    // Runs backwards so that each station can still brake for the next: before one at 10 m/s,
    // braking at 6 allows about 11.1. A loop goes round twice, to carry a slow corner near the
    // start back across the seam.
    for (int i = (loop ? 2 * Count() : Count()) - 2; i >= 0; --i) {
        float& speed = stations[i % Count()].speed;
        speed = std::min(speed, std::sqrt(Square(At(i + 1).speed) + 2 * braking * Spacing));
    }
}

void RacingLine::Resample(const Route& route) {
    std::vector<Vec3> points = route.points;
    if (loop) points.push_back(points.front());
    float along = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const float length = Distance(points[i], points[i + 1]);
        for (; along < length; along += Spacing) stations.push_back({Lerp(points[i], points[i + 1], along / length)});
        // Carries the remainder over the corner: a 5 m leg has stations at 0, 2 and 4, and the
        // next leg starts at 1.
        along -= length;
    }
    if (!loop || stations.empty()) stations.push_back({points.back()});
}

void RacingLine::Smooth() {
    for (int round = 0; round < SmoothingRounds; ++round) {
        // Written to a copy, so each average reads neighbours from the same round.
        std::vector<Station> smoothed = stations;
        for (int i = loop ? 0 : 1; i < Count() - (loop ? 0 : 1); ++i) {
            smoothed[i].position = (At(i - 1).position + At(i).position * 2 + At(i + 1).position) / 4;
        }
        stations = std::move(smoothed);
    }
}

const RacingLine::Station& RacingLine::At(int index) const {
    return stations[loop ? Wrap(index, Count()) : Clamp(index, 0, Count() - 1)];
}

int RacingLine::Join(const Pose& vehicle) const {
    const auto cost = [&](int i) {
        const bool wrongWay = Dot(At(i + 1).position - At(i - 1).position, vehicle.rotation * Vec3::Forward) < 0;
        return Distance(At(i).position, vehicle.position) + (wrongWay ? WrongWayPenalty : 0);
    };
    int best = 0;
    for (int i = 1; i < Count(); ++i) {
        // Of two passes over one place, the first.
        if (cost(i) < cost(best) - Spacing) best = i;
    }
    return best;
}

int RacingLine::Advance(int index, Vec3 position) const {
    // Never steps back, and on a loop the index isn't wrapped, so it keeps growing lap after lap.
    int best = index;
    for (int i = index + 1; i <= index + AdvanceReach; ++i) {
        if (DistanceSquared(At(i).position, position) < DistanceSquared(At(best).position, position)) best = i;
    }
    return best;
}

}  // namespace test
