// A junction without lights. Its trigger holds the vehicles that enter and lets them cross one stream at a time.
#pragma once

#include "engine/core/Component.h"
#include "game/universal/SerializableDictionary.h"

namespace spline {
class Spline;
}

namespace Dorvu {

class TrafficRoad;
class TrafficVehicleAI;

// Size the trigger by the object's scale: that also keeps new vehicles away.
class TrafficIntersection : public engine::Component {
public:
    using Vehicles = std::vector<engine::Ref<TrafficVehicleAI>>;

    static constexpr float UPDATE_SPEED = 1;  // s between releases

    // Parts of the names of the roads that it manages. Until one of those has been seen it manages all.
    std::vector<std::string> allowedRoadNames;
    std::vector<engine::Ref<TrafficRoad>> allowedRoads;

    int totalVehicles = 0;
    engine::Ref<TrafficVehicleAI> allowedVehicle;                  // none while the junction is closed
    std::vector<engine::Ref<spline::Spline>> allowedVehicleRoads;  // whose vehicles may follow it through
    SerializableDictionary<engine::Ref<TrafficRoad>, Vehicles> roadVehiclesQueue;  // by the road of arrival
    Vehicles allVehicles;

    // Takes a vehicle off the books, whichever road it is on by now. False when it was not on them.
    bool Withdraw(TrafficVehicleAI& vehicle);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool Manages(TrafficVehicleAI& vehicle);
    void ReleaseNext();
    void Open(TrafficVehicleAI& vehicle);
    void Close();
    void LetGo(TrafficVehicleAI& vehicle) const;

    float updateTime = 0;
};

}  // namespace Dorvu
