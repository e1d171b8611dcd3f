// A gearbox with its final drive, shifted on request or by itself. It starts in neutral.
#pragma once

#include <string>
#include <vector>

#include "packages/vehicle_physics/VehicleInput.h"

namespace vehicle_physics {

class Engine;

class Gearbox {
public:
    enum class Type { Manual, Automatic };

    Type type = Type::Automatic;
    float finalRatio = 3.7f;
    // Reverse (negative), 0 for neutral, then the forward gears with the top one last.
    std::vector<float> ratios{-3.2f, 0, 3.3f, 2.15f, 1.55f, 1.2f, 0.98f, 0.82f};
    float shiftDuration = 0.15f;  // s without drive
    // For the automatic type. With variableShiftPoint it shifts up sooner at part throttle and kicks down at full.
    float upshiftRpm = 6600;
    float downshiftRpm = 2200;
    bool variableShiftPoint = true;
    // The gear that follows neutral.
    int startingGear = 1;

    // -1 reverse, 0 neutral, 1 and up forward.
    int Gear() const { return gear; }
    int ForwardGearCount() const;
    // "R", "N", "1", "2"...
    std::string GearName() const;
    bool IsShifting() const { return shiftTimeLeft > 0; }
    // The rpm that the driven wheels would give the engine in this gear; in neutral, the engine's own.
    float ReferenceShiftRpm() const { return referenceRpm; }
    // Engine turns for each turn of the wheels.
    float TotalRatio() const { return TotalRatioOf(gear); }

    // Speeds at the driven wheels, in rad/s and negative backward.
    struct Speeds {
        float wheels = 0;
        float road = 0;  // as if they did not slip
        bool sliding = false;
    };
    void Update(const VehicleInput& input, Engine& engine, Speeds speeds, float dt);

private:
    float TotalRatioOf(int someGear) const;
    float RpmIn(int someGear, float wheelSpeed) const;
    int GearFromNeutral(float roadSpeed) const;
    bool SuitsLowerGear(Speeds speeds, float highestRpm) const;
    int RequestedGear(const VehicleInput& input, float engineRpm, Speeds speeds) const;
    int AutomaticGear(const VehicleInput& input, Speeds speeds) const;
    void ShiftTo(int newGear);

    int gear = 0;
    float shiftTimeLeft = 0, timeInGear = 0, timeOverRevving = 0, referenceRpm = 0;
};

}  // namespace vehicle_physics
