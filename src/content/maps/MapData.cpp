/*
 * Measures along a map's routes and looks up routes and places by name. A route is treated as a
 * chain of straight segments, with one more from the last point to the first on a loop. Length,
 * PoseAt and MetresTo all walk that chain, so metres mean the same in each.
 */
#include "content/maps/MapData.h"

#include <stdexcept>

using namespace engine;

namespace content {
namespace {

template <class T>
const T& Named(const std::vector<T>& list, std::string_view name) {
    for (const T& entry : list) {
        if (entry.name == name) return entry;
    }
    throw std::out_of_range("The map has no " + std::string(name));
}

int SegmentCount(const MapRoute& route) {
    return static_cast<int>(route.points.size()) - (route.loop ? 0 : 1);
}

Vec3 Segment(const MapRoute& route, int index) {
    return route.points[(index + 1) % route.points.size()] - route.points[index];
}

}  // namespace

float MapRoute::Length() const {
    float length = 0;
    for (int i = 0; i < SegmentCount(*this); ++i) length += Segment(*this, i).Length();
    return length;
}

Pose MapRoute::PoseAt(float metres) const {
    if (loop) metres = Repeat(metres, Length());
    int index = 0;
    // Stops at the last segment, where Clamp01 holds what is left over: on an open route of two 4
    // m segments, 6 gives the middle of the second and 20 its end. Neighbouring points have to
    // differ, as the step's length is a divisor.
    while (index + 1 < SegmentCount(*this) && metres > Segment(*this, index).Length())
        metres -= Segment(*this, index++).Length();
    const Vec3 step = Segment(*this, index);
    return {points[index] + step * Clamp01(metres / step.Length()), Quat::LookRotation(step)};
}

float MapRoute::MetresTo(Vec3 position) const {
    float travelled = 0, best = 0, nearest = Infinity;
    for (int i = 0; i < SegmentCount(*this); ++i) {
        const Vec3 step = Segment(*this, i);
        const float share = Clamp01(Dot(position - points[i], step) / step.LengthSquared());
        const float distance = Distance(position, points[i] + step * share);
        // Strictly nearer, so that of two equal distances the one earlier on the route counts.
        if (distance < nearest) {
            nearest = distance;
            best = travelled + share * step.Length();
        }
        travelled += step.Length();
    }
    return best;
}

const MapRoute& MapData::Route(std::string_view name) const {
    return Named(routes, name);
}

const MapPlace& MapData::Place(std::string_view name) const {
    return Named(places, name);
}

std::vector<Pose> MapData::Poses(std::string_view name) const {
    std::vector<Pose> poses;
    for (const MapPlace& place : places) {
        if (place.name == name) poses.push_back(place.pose);
    }
    return poses;
}

}  // namespace content
