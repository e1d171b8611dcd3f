// What is known of a map without building it: where to start, where to drive, and what lies where.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quat.h"

namespace content {

// A way to drive: points on the road's surface, a few metres apart, along the middle of the road.
struct MapRoute {
    std::string name;
    std::vector<engine::Vec3> points{};
    bool loop = false;  // the last point leads back to the first, which is not repeated
    float width = 12;   // m between the kerbs, where the road is widest

    float Length() const;
    // Facing along the route. Goes round a loop, also backwards, and stops at the ends of anything else.
    engine::Pose PoseAt(float metres) const;
    engine::Pose PoseAtShare(float share) const { return PoseAt(share * Length()); }
    // How far along it the point nearest to `position` lies.
    float MetresTo(engine::Vec3 position) const;
};

// A spot on the ground, or the middle of an area that is free of obstacles.
struct MapPlace {
    std::string name;
    engine::Pose pose{};
    engine::Vec2 size{};  // m, across and along; zero for a spot
};

struct MapData {
    engine::Pose spawn{};  // on the ground
    std::vector<MapRoute> routes{};
    std::vector<MapPlace> places{};
    // The key of a square sprite, north up, and the part of the world (x, z) that it shows.
    std::string minimap{};
    engine::Rect bounds{};

    // Both throw for an unknown name.
    const MapRoute& Route(std::string_view name) const;
    const MapPlace& Place(std::string_view name) const;
    // All of that name, in a fixed order.
    std::vector<engine::Pose> Poses(std::string_view name) const;
};

}  // namespace content
