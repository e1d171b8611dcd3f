// A limited-slip differential.
#pragma once

#include <algorithm>
#include <cmath>

namespace vehicle_physics {

struct Differential {
    // The share of torque for the left wheel; in the centre differential, for the front axle.
    float bias = 0.5f;
    // The most that it can pass from the faster side to the slower, in N m.
    float slipTorque = 4000;
    // How firmly it locks under power and on the overrun: 0 is open, and at 1 either side can get all the torque.
    float powerStiffness = 1;
    float coastStiffness = 0.5f;

    // The torque that holds its sides together while that much goes in. A side without a share is never tied.
    float LockTorque(float inputTorque, bool underPower) const {
        const float smallerShare = std::max(0.0f, std::min(bias, 1 - bias));
        return std::min(slipTorque,
                        (underPower ? powerStiffness : coastStiffness) * std::abs(inputTorque) * smallerShare);
    }
};

}  // namespace vehicle_physics
