// The meshes and measurements of a traffic vehicle or of its trailer.
#pragma once

#include "content/vehicles/Catalogue.h"
#include "content/vehicles/WheelModel.h"

namespace content {

// A vehicle's origin is on the ground below it; a trailer's is its hitch.
struct TrafficModel {
    // Draw both with kit::materials::Gloss(), and tint the white `paint` by "_BaseColor".
    struct Lod {
        engine::MeshPtr paint, trim;
    };
    // Each covers its lamps as they look when lit: draw with kit::materials::Glow(). Only `beacon` may be null.
    struct Lamps {
        engine::MeshPtr night, flash, brake, left, right, beacon;
    };

    // One of TrafficIds or TrafficTrailerIds. It is made once, and kept.
    static const TrafficModel& Of(std::string_view id);

    std::array<Lod, 3> lods;  // nearest first; the two further ones have their wheels built in
    Lamps lamps;
    engine::MeshPtr wheel;           // about its centre, for either side: draw with kit::materials::Satin()
    std::vector<WheelPlace> wheels;  // left, then right, from the front axle on
    engine::Bounds body;
    engine::Color paint;  // a colour that suits it; bus and ambulance should keep theirs
    std::optional<engine::Vec3> hitch;
};

}  // namespace content
