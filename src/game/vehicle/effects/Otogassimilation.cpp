/*
 * A routine and the frame update work together through gas: Rev writes random blips into it from
 * the start, and OnLateUpdate hands it to the input provider while the engine runs and OtoGas is
 * set. Nothing is handed on before the ready event has brought a car.
 */
#include "game/vehicle/effects/Otogassimilation.h"

#include "engine/math/Random.h"
#include "game/vehicle/loading/SceneCarLoader.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;
using namespace vehicle_physics;

namespace {

constexpr float HoldGas = 0.5f;
constexpr float PauseAfterBurst = 1;  // s

}  // namespace

void Otogassimilation::OnCreate() {
    SceneCarLoader::OnReadyCar.Subscribe(this, &Otogassimilation::TakeCar);
}

void Otogassimilation::TakeCar(Object& car) {
    vc = car.Get<VehicleController>();
    vc->gearbox.type = Gearbox::Type::Manual;
    carInput->manualThrottle = true;
}

void Otogassimilation::OnLateUpdate() {
    if (!vc) return;
    if (vc->engine.IsRunning()) {
        // With OtoGas off the throttle is held at 0 in each frame, not left to others.
        carInput->throttle = OtoGas ? gas : 0;
    } else if (otoStart) {
        vc->engine.Start();
    }
}

Routine Otogassimilation::Rev() {
    while (true) {
        co_await Seconds(Random::Range(minWaitTime, maxWaitTime));
        const bool endsWithHold = Random::Value() < kesiciChance;
        // The count is drawn once for a burst; the defaults give 2 to 5 blips.
        for (int blips = Random::Range(minBlips, maxBlips); blips > 0; --blips) {
            gas = Random::Range(minRevGas, maxRevGas);
            co_await Seconds(Random::Range(minBlipDuration, maxBlipDuration));
            gas = 0;
            co_await Seconds(Random::Range(minBlipInterval, maxBlipInterval));
        }
        if (endsWithHold) {
            gas = HoldGas;
            co_await Seconds(Random::Range(kesiciMinDuration, kesiciMaxDuration));
            gas = 0;
        }
        // Adds to the wait at the top of the loop, so by default the next burst is 3 to 9 s away.
        co_await Seconds(PauseAfterBurst);
    }
}
