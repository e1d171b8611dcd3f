// One of the volumes through which traffic perceives the world. It belongs to a player or to a traffic vehicle.
#pragma once

#include "engine/core/Component.h"
#include "game/traffic-system/Scripts/TrafficTypes.h"

namespace Dorvu {

class PlayerInTraffic;
class TrafficVehicleAI;

// In a scene without a TrafficManager it does nothing.
class TrafficSensor : public engine::Component {
public:
    engine::Ref<TrafficVehicleAI> trafficVehicleAI;
    engine::Ref<PlayerInTraffic> vehicleController;
    SensorTypes sensorType = SensorTypes::LodSensor;

    // Taken from its object when it is created.
    int lodNumber = 0;
    engine::Ref<engine::Collider> triggerCollider;
    bool rightSideSensor = false;

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override { Sense(other, true); }
    void OnTriggerExit(engine::Collider& other) override { Sense(other, false); }
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    // What a collider turned out to be.
    struct Sighting {
        engine::Collider& collider;
        engine::Ref<TrafficVehicleAI> vehicle;
        bool isPlayer;
        bool entered;
    };

    void FitToPlayer();
    void Sense(engine::Collider& other, bool entered);
    void SenseForPlayer(const Sighting& sighting);
    void SenseOtherPlayer(const Sighting& sighting);
    void SenseForVehicle(const Sighting& sighting);
    void SenseBeside(const Sighting& sighting);
};

}  // namespace Dorvu
