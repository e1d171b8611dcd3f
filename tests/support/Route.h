// A way for the autopilot to drive, and where it gets one from.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Quat.h"

namespace test {

struct Route {
    // In order. They may lie far apart; the corners between them are cut by a few metres.
    std::vector<engine::Vec3> points{};
    // Otherwise the autopilot stops at the last point.
    bool loop = false;
    // Takes the corners sideways.
    bool drift = false;
    float topSpeed = 60;  // m/s

    bool operator==(const Route&) const = default;
};

// Given the vehicle's pose, answers with a route, or one without points when it has none to offer.
using RouteSource = std::function<Route(const engine::Pose& vehicle)>;

// In order of precedence: the running event's route before the map's roads.
std::vector<RouteSource>& RouteSources();
// The route of the first source that has one.
Route FindRoute(const engine::Pose& vehicle);

// A route cut into even steps, with how sharply it bends and how fast it can be taken at each.
class RacingLine {
public:
    static constexpr float Spacing = 2;  // m

    struct Station {
        engine::Vec3 position{};
        float curvature = 0;  // 1/m, positive to the right
        float speed = 0;      // m/s
    };

    RacingLine() = default;
    // With the cornering and braking that the driver dares, in m/s^2.
    RacingLine(const Route& route, float cornering, float braking);

    bool IsEmpty() const { return stations.empty(); }
    // Indices go round a loop, and stop at the ends of anything else.
    const Station& At(int index) const;
    const Station& Ahead(int index, float metres) const { return At(index + engine::RoundToInt(metres / Spacing)); }
    bool IsEnd(int index) const { return !loop && index >= Count() - 2; }
    // The station to join at: near, and leading the way the vehicle points.
    int Join(const engine::Pose& vehicle) const;
    // The nearest one from `index` a short way on.
    int Advance(int index, engine::Vec3 position) const;

private:
    int Count() const { return static_cast<int>(stations.size()); }
    void Resample(const Route& route);
    void Smooth();

    std::vector<Station> stations;
    bool loop = false;
};

}  // namespace test
