// A network of two-way streets, from which BuildLanes derives all that traffic drives on. Traffic keeps to the right.
#pragma once

#include "content/kit/Shape.h"
#include "engine/core/Object.h"

namespace content {

struct StreetPlan {
    static constexpr float LaneWidth = 4;  // m

    // Two streets that meet simply run on into each other; they must have the same number of lanes.
    struct Junction {
        // Without lights, vehicles take turns. But where a two-lane street runs through and the others have one lane,
        // it has priority and nothing crosses it: there are right turns only.
        bool lights = false;
    };

    // The direction of a street that has a guide line painted along it; There runs from `from` to `to`.
    enum class Guide { None, There, Back };

    struct Street {
        int from = 0, to = 0;  // junctions
        // The middle of the road surface, from one stop line to the other, with a point every 10 m or so in bends.
        // Keep stop lines 9 m or more from the edge of the crossing street, and a street 80 m long or more.
        kit::Path centreLine;
        int lanes = 1;          // each way: 1 or 2
        float median = 0;       // m between the two directions
        float shoulder = 0;     // m between the outer lane and the kerb
        float speedLimit = 50;  // km/h, 90 at most
        float density = 1;      // how busy it is for its length
        bool heavy = false;     // buses, semi-trucks and ambulances may use it; such streets must form loops
        Guide guide = Guide::None;

        float HalfWidth() const { return median / 2 + lanes * LaneWidth; }
    };

    std::vector<Junction> junctions;
    std::vector<Street> streets;
};

// Builds the lanes, the turns, the junctions' triggers and the traffic lights with their poles into a base chunk, and
// lists them in its ChunkController, which is added when missing.
void BuildLanes(engine::Object& chunk, const StreetPlan& plan);

}  // namespace content
