// Follows every vehicle of the running scene's traffic and keeps the worst that it sees.
#pragma once

#include <map>
#include <string>

#include "game/traffic-system/Scripts/TrafficVehicleAI.h"

namespace test {

class TrafficWatch {
public:
    struct Worst {
        float value = 0;
        std::string where;
    };

    Worst longestStandstill;  // s
    Worst deepestOverlap;     // m, of two vehicles' bodies
    Worst furthestOffLane;    // m beyond its road's outer lanes, outside junctions
    Worst trailerOffHitch;    // m
    Worst closestChange;      // 1 / m from the player, of a vehicle that appeared or vanished
    int redLightsRun = 0, signalsPassed = 0, turns = 0, laneChanges = 0, trailersSeen = 0;
    std::string lastRedLightRun;
    int fewestVehicles = 1000;
    float meanVehicles = 0, meanKph = 0;

    // Call about five times a second.
    void Look();
    // Whether traffic flowed, kept to its lanes and lights, and came and went only far from the player.
    bool IsSound() const;
    std::string Summary() const;

private:
    struct Track {
        engine::Ref<Dorvu::TrafficRoad> road;
        engine::Vec3 position;
        float movedAt = 0;
        bool changingLanes = false, inJunction = false, crashed = false;
    };

    void Follow(Dorvu::TrafficVehicleAI& vehicle, Track& track);
    void CheckSignal(const Dorvu::TrafficVehicleAI& vehicle);

    std::map<std::uint64_t, Track> tracks;
    int looks = 0;
};

}  // namespace test
