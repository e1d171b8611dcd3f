// Keeps a trailer's visible body on its hitch, and evens out its rotation between physics steps.
#pragma once

#include "engine/core/Component.h"

namespace Dorvu {

class TrafficVehicleAI;

class TrafficTrailerSmoother : public engine::Component {
public:
    // After the tow vehicle has moved.
    static constexpr int ExecutionOrder = 10;

    engine::Ref<TrafficVehicleAI> trafficVehicleAI;  // the trailer
    bool smoothPosition = true;
    bool smoothRotation = true;

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

private:
    engine::Quat previousFrameRotation, newFrameRotation;
    // Frames since the last physics step, and between the last two.
    float stepsCounter = 0, averageSteps = 0;
};

}  // namespace Dorvu
