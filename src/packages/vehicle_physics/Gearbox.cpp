#include "packages/vehicle_physics/Gearbox.h"

#include <algorithm>

#include "packages/vehicle_physics/Engine.h"

using namespace engine;

namespace vehicle_physics {
namespace {

// At the wheels, in rad/s: about 0.3 m/s on a car, and about 2 m/s.
constexpr float Standing = 1, Crawling = 6;
constexpr float PedalDown = 0.05f;
// The automatic type stays in a gear at least this long, in s.
constexpr float Dwell = 0.6f;
// It sits out wheelspin for this long before it shifts up anyway.
constexpr float WheelspinPatience = 1.2f;
// Against upshiftRpm: the upshift at the lightest throttle, and the most that a downshift may bring.
constexpr float GentleUpshift = 0.55f, HighestLanding = 0.82f, HighestRequestedLanding = 0.92f;
// A slide needs the wheels to outrun the road by this factor.
constexpr float SlideWheelspin = 1.45f;
constexpr float FreeRevving = 0.6f;

}  // namespace

int Gearbox::ForwardGearCount() const {
    return static_cast<int>(std::count_if(ratios.begin(), ratios.end(), [](float ratio) { return ratio > 0; }));
}

std::string Gearbox::GearName() const {
    return gear < 0 ? "R" : gear == 0 ? "N" : std::to_string(gear);
}

float Gearbox::TotalRatioOf(int someGear) const {
    int forwardGear = 0;
    for (const float ratio : ratios) {
        if (ratio < 0 ? someGear < 0 : ratio > 0 && ++forwardGear == someGear) return ratio * finalRatio;
    }
    return 0;
}

float Gearbox::RpmIn(int someGear, float wheelSpeed) const {
    return TotalRatioOf(someGear) * wheelSpeed * RpmPerRadianPerSecond;
}

int Gearbox::GearFromNeutral(float roadSpeed) const {
    int chosen = std::min(std::max(startingGear, 1), ForwardGearCount());
    while (chosen < ForwardGearCount() && RpmIn(chosen, roadSpeed) > upshiftRpm * HighestLanding) ++chosen;
    return chosen;
}

// By the road, since locked wheels look like low revs.
bool Gearbox::SuitsLowerGear(Speeds speeds, float highestRpm) const {
    const float needed = speeds.road * (speeds.sliding ? SlideWheelspin : 1);
    return RpmIn(gear - 1, std::max(needed, speeds.wheels)) < highestRpm;
}

int Gearbox::RequestedGear(const VehicleInput& input, float engineRpm, Speeds speeds) const {
    if (input.shiftUp) {
        if (gear == 0) return GearFromNeutral(speeds.road);
        // Revs with the clutch out, as under the handbrake, are no reason for a higher gear.
        const bool revvingFreely = gear > 0 && RpmIn(gear, speeds.wheels) < FreeRevving * engineRpm;
        return revvingFreely ? gear : std::min(gear + 1, ForwardGearCount());
    }
    if (!input.shiftDown || gear < 0) return gear;
    if (gear == 0) return speeds.road < Crawling ? -1 : 0;
    if (std::abs(speeds.road) < Standing) return 0;
    return gear == 1 || SuitsLowerGear(speeds, upshiftRpm * HighestRequestedLanding) ? gear - 1 : gear;
}

int Gearbox::AutomaticGear(const VehicleInput& input, Speeds speeds) const {
    const bool forward = input.throttle > PedalDown;
    const bool backward = input.brake > PedalDown;
    if (gear <= 0 && forward && !backward && (gear == 0 || speeds.road > -Standing))
        return GearFromNeutral(speeds.road);
    if (gear >= 0 && backward && !forward && speeds.road < Standing) return -1;
    if (gear <= 0 || timeInGear < Dwell) return gear;

    const float eagerness = variableShiftPoint ? Lerp(GentleUpshift, 1, input.throttle) : 1;
    const bool outgrown = RpmIn(gear, speeds.road) > upshiftRpm * eagerness || timeOverRevving > WheelspinPatience;
    const bool gripping = RpmIn(gear, speeds.road) > upshiftRpm * HighestLanding;
    if (outgrown || (gripping && timeOverRevving > 0)) return std::min(gear + 1, ForwardGearCount());
    if (gear <= std::max(startingGear, 1)) return gear;

    const bool wanted = (variableShiftPoint && forward) || RpmIn(gear, speeds.road) < downshiftRpm;
    return wanted && SuitsLowerGear(speeds, upshiftRpm * eagerness * HighestLanding) ? gear - 1 : gear;
}

void Gearbox::ShiftTo(int newGear) {
    if (newGear == gear) return;
    // Neutral and reverse are only a matter of pulling away, which should not keep the driver waiting.
    shiftTimeLeft = gear > 0 && newGear > 0 ? shiftDuration : 0;
    gear = newGear;
    timeInGear = timeOverRevving = 0;
}

void Gearbox::Update(const VehicleInput& input, Engine& engine, Speeds speeds, float dt) {
    gear = std::min(gear, ForwardGearCount());
    timeInGear += dt;
    timeOverRevving = RpmIn(gear, speeds.wheels) > upshiftRpm ? timeOverRevving + dt : 0;
    if (IsShifting()) {
        // The revs are matched while the gear goes in, so that it does not jolt the tyres.
        const float matched =
            Clamp(RpmIn(gear, speeds.wheels), engine.idleRpm, engine.limiterRpm) / RpmPerRadianPerSecond;
        if (engine.IsRunning()) engine.speed = Lerp(engine.speed, matched, dt / shiftTimeLeft);
        shiftTimeLeft -= dt;
    } else {
        ShiftTo(RequestedGear(input, engine.OutputRpm(), speeds));
        if (type == Type::Automatic && !IsShifting()) ShiftTo(AutomaticGear(input, speeds));
    }
    referenceRpm = gear == 0 ? engine.OutputRpm() : std::abs(RpmIn(gear, speeds.wheels));
}

}  // namespace vehicle_physics
