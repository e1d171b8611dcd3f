/*
 * Adds profiles together, passes them through an Archive, and derives a car's summary figures. One
 * table of float members drives both the sum and the archive, while the other members are handled
 * by name. The summary figures are worked out from the members at each call, so they follow
 * whatever AddProfile has summed.
 */
#include "game/vehicle/handling/CarPhysicsProfile.h"
#include "game/vehicle/look/WheelsHelper.h"

using namespace engine;

namespace {

struct Number {
    const char* name;
    float CarPhysicsProfile::*field;
};

// Every float of a profile: these are read from data, and summed by upgrades.
// clang-format off
#define NUMBER(field) Number{#field, &CarPhysicsProfile::field}
// A float left out of this table is neither summed nor archived. The member's spelling becomes its
// archive key, so renaming a member also changes the key its data is found by.
constexpr Number Numbers[] = {
    NUMBER(maxSteeringAngle), NUMBER(drag), NUMBER(angularDrag), NUMBER(powerMultiplier),
    NUMBER(frontBackDifferentialRatio), NUMBER(finalGearRatio), NUMBER(shiftDuration), NUMBER(shiftUpRPM),
    NUMBER(shiftDownRPM), NUMBER(frontLenght), NUMBER(frontMaxForce), NUMBER(backLenght), NUMBER(backMaxForce),
    NUMBER(frontForwardSlipMultipler), NUMBER(frontForwardSlipPowerMultipler), NUMBER(frontForwardLoad),
    NUMBER(frontSideSlipMultipler), NUMBER(frontSideSlipPowerMultipler), NUMBER(frontSideLoad),
    NUMBER(backForwardSlipMultipler), NUMBER(backForwardSlipPowerMultipler), NUMBER(backForwardLoad),
    NUMBER(backSideSlipMultipler), NUMBER(backSideSlipPowerMultipler), NUMBER(backSideLoad),
    NUMBER(breakingTorque), NUMBER(frontBackBrakeRatio), NUMBER(HandBrakeDownSlipMultipler),
    NUMBER(handBrakeTorqueMultipler), NUMBER(frontBackHandRatio), NUMBER(frontDownForcePower),
    NUMBER(frontDownForcePowerAlways), NUMBER(backDownForcePower), NUMBER(backDownForcePowerAlways),
    NUMBER(maxSpeedForDownForce),
};
// clang-format on

#undef NUMBER

constexpr float RadiansPerSecondPerRpm = 0.10471976f;
constexpr double MostRearDriveShare = 0.3, LeastFrontDriveShare = 0.7;

}  // namespace

void CarPhysicsProfile::AddProfile(const CarPhysicsProfile& addProfile) {
    for (const Number& number : Numbers) this->*number.field += addProfile.*number.field;
    centerOfMass += addProfile.centerOfMass;
    mass += addProfile.mass;
    maxPower += addProfile.maxPower;
    maxRpm += addProfile.maxRpm;
    // A tier without ratios leaves the gears alone. Otherwise it needs at least as many ratios as
    // this profile, because at() throws on a shorter list.
    if (addProfile.gearRatios.empty()) return;
    for (std::size_t i = 0; i < gearRatios.size(); ++i) gearRatios[i] += addProfile.gearRatios.at(i);
}

float CarPhysicsProfile::TopSpeed() const {
    const float radius = WheelsHelper::GetWheelRadius(frontTiresAndRims, backTiresAndRims);
    // Top gear is the last ratio, so the list must not be empty. With 7000 rpm, a top ratio of 1
    // and a final ratio of 3.5 the wheels turn at 2000 rpm, and a radius of 0.3 m gives about 62.8
    // m/s, or 226 km/h.
    const float wheelRpm = static_cast<float>(maxRpm) / (gearRatios.at(gearRatios.size() - 1) * finalGearRatio);
    return wheelRpm * (radius * RadiansPerSecondPerRpm) * KmhPerMetrePerSecond;
}

float CarPhysicsProfile::Dynamic() const {
    return frontDownForcePower + frontDownForcePowerAlways + backDownForcePower + backDownForcePowerAlways;
}

std::string CarPhysicsProfile::GetDriveType() const {
    const double frontShare = frontBackDifferentialRatio;
    // Both limits are exclusive: a front share of 0.2 is RWD, 0.8 is FWD, and anything from 0.3 to
    // 0.7 is AWD.
    return frontShare < MostRearDriveShare ? "RWD" : frontShare > LeastFrontDriveShare ? "FWD" : "AWD";
}

void CarPhysicsProfile::Fields(Archive& a) {
    for (const Number& number : Numbers) a(number.name, this->*number.field);
    a("driftMode", driftMode)("driftHelper", driftHelper)("dynamicAWD", dynamicAWD)("useRawInput", useRawInput);
    a("speedSteeringAngle", speedSteeringAngle)("centerOfMass", centerOfMass)("mass", mass);
    a("maxPower", maxPower)("maxRpm", maxRpm)("powerGraph", powerGraph)("forcedInductionType", forcedInductionType);
    a("gearRatios", gearRatios)("frontForceGraph", frontForceGraph)("backForceGraph", backForceGraph);
    a("frontTiresAndRims", frontTiresAndRims)("frontSlipGraph", frontSlipGraph);
    a("backTiresAndRims", backTiresAndRims)("backSlipGraph", backSlipGraph);
    a("HandBrakeDownSlipMultiplerActive", HandBrakeDownSlipMultiplerActive);
}
