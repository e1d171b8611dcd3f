// A marker where a parked vehicle stands. Restarting traffic takes the vehicle away, so markers belong in sectors.
#pragma once

#include "engine/core/Component.h"
#include "game/traffic-system/Scripts/TrafficTypes.h"

namespace Dorvu {

class StaticSpawnTrafficVehicle : public engine::Component {
public:
    using VehicleType = ParkedVehicleType;

    VehicleCategory vehicleCategory{};
    VehicleType vehicleType = VehicleType::Random;
    bool crashed = false;
    bool allowNightLights = false;

    // Replaces its vehicle.
    void Refresh();

    void OnStart() override { Refresh(); }
    void OnDestroy() override;

private:
    engine::Routine Initialize();

    engine::Ref<engine::Object> _cache;
    engine::RoutineHandle request;
};

}  // namespace Dorvu
