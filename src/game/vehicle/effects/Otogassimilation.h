// Revs the announced car by itself, as a show car does, through the keyboard provider's throttle.
#pragma once

#include "game/vehicle/VehicleFwd.h"
#include "packages/vehicle_physics/InputProvider.h"

// Times are in seconds.
class Otogassimilation : public vehicle_physics::InputProvider {
public:
    float gas = 0;
    float minWaitTime = 2, maxWaitTime = 8;
    float minBlipDuration = 0.08f, maxBlipDuration = 0.18f;
    float minBlipInterval = 0.1f, maxBlipInterval = 0.25f;
    int minBlips = 2, maxBlips = 6;  // the top is never reached
    float minRevGas = 0.6f, maxRevGas = 0.9f;
    float kesiciChance = 0.5f;  // that a burst ends with a hold at half throttle
    float kesiciMinDuration = 1, kesiciMaxDuration = 2.5f;
    bool OtoGas = false, otoStart = false;
    engine::Ref<vehicle_physics::VehicleController> vc;
    engine::Ref<vehicle_physics::InputSystemProvider> carInput;

    void OnCreate() override;
    void OnStart() override { Start(Rev()); }
    void OnLateUpdate() override;

private:
    void TakeCar(engine::Object& car);
    engine::Routine Rev();
};
