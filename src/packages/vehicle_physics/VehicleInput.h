// What the driver asks of a vehicle.
#pragma once

#include "engine/math/Scalar.h"

namespace vehicle_physics {

// One provider's answer for a frame.
struct DriverInput {
    float steering = 0;  // -1 left .. 1 right
    float throttle = 0, brake = 0, handbrake = 0;
    bool horn = false;
    // Presses, true for one frame.
    bool lowBeam = false, highBeam = false, leftBlinker = false, rightBlinker = false;
};

// Early in every frame the providers overwrite steering, pedals and handbrake. Whatever stands here at the end of the
// frame drives the physics steps that follow, so an assist writes in OnLateUpdate.
class VehicleInput {
public:
    // The pedals as pressed, 0..1. In reverse gear the brake drives and the throttle brakes.
    float throttle = 0, brake = 0, handbrake = 0;
    bool horn = false;
    // Requests: the next step acts on each once, or drops it, and lowers it.
    bool shiftUp = false, shiftDown = false;
    bool engineStartStop = false;  // starts the engine; never stops it
    bool trailerAttachDetach = false;

    float Steering() const { return steering; }
    void SetSteering(float value) { steering = engine::Clamp(value, -1.0f, 1.0f); }

private:
    float steering = 0;
};

}  // namespace vehicle_physics
