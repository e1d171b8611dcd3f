// Which of a vehicle's lamps are lit. Showing them is left to the game.
#pragma once

#include "packages/vehicle_physics/VehicleInput.h"

namespace vehicle_physics {

class Lights {
public:
    struct Blinker {
        bool on = false;
        bool lit = false;  // at this moment of the cycle
    };

    bool brake = false, reverse = false, lowBeam = false, highBeam = false;
    Blinker leftBlinker, rightBlinker;

    // High beam brings low beam with it, and goes out with it.
    void Press(const DriverInput& presses);
    void Update(bool braking, bool reversing, float dt);

private:
    float blinkTime = 0;
};

}  // namespace vehicle_physics
