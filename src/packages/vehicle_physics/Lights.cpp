/*
 * Turns momentary presses into lamp states that last, and blinks both sides from one shared clock.
 */
#include "packages/vehicle_physics/Lights.h"

#include <initializer_list>

namespace vehicle_physics {
namespace {

constexpr float BlinkSeconds = 0.8f;

}  // namespace

void Lights::Press(const DriverInput& presses) {
    if (presses.lowBeam) {
        lowBeam = !lowBeam;
        highBeam = false;
    }
    if (presses.highBeam) {
        highBeam = !highBeam;
        lowBeam = lowBeam || highBeam;
    }
    if (presses.leftBlinker || presses.rightBlinker) {
        // A press toggles its own side and puts the other out. Both pressed together from dark
        // light both.
        leftBlinker.on = presses.leftBlinker && !leftBlinker.on;
        rightBlinker.on = presses.rightBlinker && !rightBlinker.on;
        blinkTime = 0;
    }
}

void Lights::Update(bool braking, bool reversing, float dt) {
    brake = braking;
    reverse = reversing;
    // Lit for the first 0.4 s of each 0.8 s, so the reset in Press makes a new blinker light up
    // promptly.
    blinkTime = engine::Repeat(blinkTime + dt, BlinkSeconds);
    for (Blinker* blinker : {&leftBlinker, &rightBlinker}) blinker->lit = blinker->on && blinkTime < BlinkSeconds / 2;
}

}  // namespace vehicle_physics
