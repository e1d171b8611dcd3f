#include "packages/vehicle_physics/Clutch.h"

#include <algorithm>

#include "packages/vehicle_physics/Engine.h"
#include "packages/vehicle_physics/Gearbox.h"

using namespace engine;

namespace vehicle_physics {
namespace {

// Against the engine's rated torque.
constexpr float Strength = 1.7f;
constexpr float EngageSeconds = 0.08f;
// Against the limiter's rpm: however it is set, the engine must be able to get there.
constexpr float HighestBite = 0.75f;
// It slips within this many rpm of idle, whoever works it, so that the engine cannot be dragged down.
constexpr float StallMargin = 150;

}  // namespace

void Clutch::Update(const Engine& engine, const Gearbox& gearbox, float throttle, bool holding, float dt) {
    const float rpm = std::max(engine.OutputRpm(), gearbox.ReferenceShiftRpm());
    if (controlType == ControlType::Automatic) {
        const float bite = std::min(engagementRpm + throttleOffset * Square(throttle), HighestBite * engine.limiterRpm);
        // Only pulling away needs it to slip, and so does coasting down to idle, or the idling engine would drive the
        // vehicle on. Under power in a higher gear it stays in, and leaves low revs to a downshift.
        const bool slips = gearbox.Gear() <= gearbox.startingGear || throttle <= 0;
        const float target = slips ? InverseLerp(bite, bite + std::max(engagementRange, 1.0f), rpm) : 1;
        input = std::min(holding ? 0 : target, input + dt / EngageSeconds);
    }
    const bool connected = engine.IsRunning() && gearbox.TotalRatio() != 0 && !gearbox.IsShifting();
    capacity = connected ? Strength * engine.RatedTorque() * Clamp01(input) : 0;
}

float Clutch::DriveCapacity(const Engine& engine) const {
    return capacity * InverseLerp(engine.idleRpm, engine.idleRpm + StallMargin, engine.OutputRpm());
}

}  // namespace vehicle_physics
