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

    // Replaces its vehicle, also while one is still on its way; that one is released when it comes.
    void Refresh();

    void OnStart() override { Refresh(); }
    void OnDestroy() override;

private:
    engine::Routine Initialize();

    engine::Ref<engine::Object> _cache;
    int requests = 0;  // the last one asked for is the one placed
};

}  // namespace Dorvu
