// Makes the spline on its object a one-way road, whose lanes are whole metres to the right of the curve.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Lists.h"
#include "game/traffic-system/Scripts/TrafficTypes.h"

namespace spline {
class Spline;
}

namespace Dorvu {

class SplineRenderer;

class TrafficRoad : public engine::Component {
public:
    enum class RoadOrientation { Undefined, StartToEnd, EndToStart };

    engine::Ref<spline::Spline> spline;
    engine::Ref<SplineRenderer> navigation;
    float maxSpeed = 80;        // km/h
    bool isConnection = false;  // it leads through a junction, from lane offset `from` to `to`
    float density = 1;          // its weight when vehicles are placed, in steps of 0.1
    int from = 0, to = 0;
    bool allowOvertake = true;
    float waitSecondsAtEnd = 0;
    Direction direction = Direction::Straight;
    RightOfWay rightOfWay = RightOfWay::Default;
    bool spawnTraffic = true;
    std::vector<VehicleCategory> prohibitedVehicleCategories;
    std::vector<VehicleCategory> specialVehicleCategories;  // when there are any, only these may drive here
    std::vector<int> laneOffsets;                           // ascending
    RoadOrientation roadOrientation = RoadOrientation::Undefined;

    // Categories are compared whole, not flag by flag.
    bool Admits(VehicleCategory category) const {
        return !engine::Contains(prohibitedVehicleCategories, category) &&
               (specialVehicleCategories.empty() || engine::Contains(specialVehicleCategories, category));
    }
};

}  // namespace Dorvu
