// Makes a player's vehicle known to traffic. It sits beside the vehicle's body; the sensors below fill its lists.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Rigidbody;
}

namespace Dorvu {

class TrafficSensor;
class TrafficVehicleAI;

class PlayerInTraffic : public engine::Component {
public:
    float speedInKph = 0;  // as traffic sees it, for horns and pass-by sounds; authored, not measured
    std::vector<engine::Ref<PlayerInTraffic>> detectedPlayers;
    engine::Ref<TrafficSensor> trafficSensor;
    std::vector<engine::Ref<TrafficSensor>> lodSensors;
    std::vector<engine::Ref<TrafficVehicleAI>> trafficVehiclesInFront;
    engine::Ref<TrafficVehicleAI> availableResponderForAlert;  // an oncoming vehicle
    engine::Ref<engine::Rigidbody> body;
    engine::Vec3 currentVelocity;

    // Has the vehicles ahead return to the right as soon as they can.
    void WarnTrafficVehiclesInFront();
    void StopAtCrash(TrafficVehicleAI& vehicle, engine::Object& player, const engine::Action& callback);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
};

}  // namespace Dorvu
