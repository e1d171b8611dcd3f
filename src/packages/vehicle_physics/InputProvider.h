// Input providers stand anywhere in a scene; every enabled vehicle obeys the sum of the enabled ones.
#pragma once

#include "engine/core/Component.h"
#include "packages/vehicle_physics/VehicleInput.h"

namespace vehicle_physics {

class InputProvider : public engine::Component {
public:
    // Asks each provider once a frame.
    static const DriverInput& Merged();

    virtual DriverInput Read() { return {}; }

    void OnEnable() override;
    void OnDisable() override;
};

// The keyboard: arrows or WASD, Space for the handbrake, H horn, L and K beams, Z and X blinkers.
class InputSystemProvider : public InputProvider {
public:
    // While set, the keys leave `throttle` alone and the value written there counts.
    bool manualThrottle = false;
    float throttle = 0;

    DriverInput Read() override;
};

}  // namespace vehicle_physics
