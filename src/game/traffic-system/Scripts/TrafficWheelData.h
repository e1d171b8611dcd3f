// One wheel of a traffic vehicle. Its first child steers, and the first child of that rolls.
#pragma once

#include "engine/physics/WheelCollider.h"

namespace Dorvu {

class TrafficWheelData : public engine::Component {
public:
    engine::Ref<engine::WheelCollider> wheelCollider;
    bool steerable = false;
    float ratio = 1;  // of its steering angle to the bend ahead
    // Found by the vehicle's InitializeVehicle.
    engine::Ref<engine::Transform> rollableChild, steerableChild;

    // The collider's values when they were first read, so that scaling it always starts from the authored ones.
    float Mass() { return FirstReading(_mass, &engine::WheelCollider::mass); }
    float Spring() { return FirstReading(_spring, &engine::WheelCollider::spring); }
    float Damper() { return FirstReading(_damper, &engine::WheelCollider::damper); }

private:
    float FirstReading(float& kept, float engine::WheelCollider::*field) {
        if (kept == 0 && wheelCollider) kept = *wheelCollider.*field;
        return kept;
    }

    float _mass = 0, _spring = 0, _damper = 0;
};

}  // namespace Dorvu
