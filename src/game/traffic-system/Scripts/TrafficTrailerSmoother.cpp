/*
 * Turns the trailer halfway towards its vehicle's rotation at each physics step and spreads that
 * turn over the following frames, while the position is taken straight from the tow vehicle's
 * couple point.
 */
#include "game/traffic-system/Scripts/TrafficTrailerSmoother.h"

#include "game/traffic-system/Scripts/TrafficVehicleAI.h"

using namespace engine;

namespace Dorvu {

void TrafficTrailerSmoother::OnStart() {
    newFrameRotation = trafficVehicleAI->transform().Rotation();
}

void TrafficTrailerSmoother::OnPhysicsStep() {
    if (!smoothRotation) return;
    previousFrameRotation = newFrameRotation;
    newFrameRotation = Slerp(previousFrameRotation, trafficVehicleAI->transform().Rotation(), 0.5f);
    transform().SetRotation(previousFrameRotation);
    // With three frames between steps the counter reaches 4, so the next frames show 1/4, 2/4 and
    // 3/4 of the turn.
    averageSteps = std::exchange(stepsCounter, 1);
}

void TrafficTrailerSmoother::OnUpdate() {
    if (const auto& towVehicle = trafficVehicleAI->towVehicle) {
        if (smoothPosition) transform().SetPosition(towVehicle->couplePoint->Position());
        if (smoothRotation && averageSteps > 0) {
            transform().SetRotation(Slerp(previousFrameRotation, newFrameRotation, stepsCounter / averageSteps));
        }
    }
    ++stepsCounter;
}

}  // namespace Dorvu
