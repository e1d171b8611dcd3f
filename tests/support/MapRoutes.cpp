/*
 * Recognises the open map by the name of a root object and offers one of its looped routes with
 * that map's speed and style.
 */
#include "support/MapRoutes.h"

#include "content/maps/Maps.h"

using namespace engine;
using namespace content;

namespace test {
namespace {

struct KnownMap {
    std::string_view root;
    // A function rather than the data, so the table stays constexpr and only the map that is found
    // gets asked.
    const MapData& (*data)();
    float topSpeed;  // m/s
    bool drift;
};

constexpr KnownMap Maps[]{{"City", CityData, 24, false},
                          {"Drift Track", DriftTrackData, 22, true},
                          {"Racing Track", RacingTrackData, 60, false},
                          {"Hangar", HangarData, 4, false}};

Route LoopFor(const KnownMap& map, Vec3 position) {
    const MapRoute* best = nullptr;
    float nearest = Infinity;
    for (const MapRoute& route : map.data().routes) {
        const float distance = Distance(route.PoseAt(route.MetresTo(position)).position, position);
        if (!route.loop || distance >= nearest) continue;
        best = &route;
        nearest = distance;
        // Close enough to be on this road, so later routes aren't tried. At 30, 8 and 2 m from
        // three loops 10 m wide, the second wins.
        if (distance < route.width) break;
    }
    return {.points = best->points, .loop = true, .drift = map.drift, .topSpeed = map.topSpeed};
}

}  // namespace

Route RouteOnMap(const Pose& vehicle) {
    for (const Ref<Object>& root : RootObjects()) {
        for (const KnownMap& map : Maps) {
            if (root->Name() == map.root) return LoopFor(map, vehicle.position);
        }
    }
    return {};
}

}  // namespace test
