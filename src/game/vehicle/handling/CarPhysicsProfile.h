// How one classic car drives. An upgrade tier is a profile too, whose numbers are added.
#pragma once

#include "engine/math/Curve.h"
#include "engine/storage/Assets.h"
#include "game/vehicle/look/TiresAndRimSpec.h"

class CarPhysicsProfile : public engine::Asset {
public:
    enum class ForcedInductionType { None, Turbo, Supercharger };

    bool driftMode = false;
    engine::Curve driftHelper;  // steering input added, over the drift angle / 90
    bool dynamicAWD = false;
    float maxSteeringAngle = 0;  // degrees
    bool useRawInput = false;
    engine::Curve speedSteeringAngle;  // acts twice: on the input and on the wheels
    engine::Vec3 centerOfMass;
    int mass = 0;  // kg
    float drag = 0, angularDrag = 0;

    int maxPower = 0;  // hp
    int maxRpm = 0;
    engine::Curve powerGraph;
    ForcedInductionType forcedInductionType = ForcedInductionType::None;
    float powerMultiplier = 0;             // unused
    float frontBackDifferentialRatio = 0;  // the front's share of the torque
    float finalGearRatio = 0;
    std::vector<float> gearRatios;  // reverse, 0, then forward
    float shiftDuration = 0;        // s
    float shiftUpRPM = 0, shiftDownRPM = 0;

    float frontLenght = 0, frontMaxForce = 0;  // m, N
    engine::Curve frontForceGraph;
    float backLenght = 0, backMaxForce = 0;
    engine::Curve backForceGraph;

    // For each direction: stiffness, grip and load factor.
    TiresAndRimSpec frontTiresAndRims;
    float frontForwardSlipMultipler = 0, frontForwardSlipPowerMultipler = 0, frontForwardLoad = 0;
    float frontSideSlipMultipler = 0, frontSideSlipPowerMultipler = 0, frontSideLoad = 0;
    engine::Curve frontSlipGraph;
    TiresAndRimSpec backTiresAndRims;
    float backForwardSlipMultipler = 0, backForwardSlipPowerMultipler = 0, backForwardLoad = 0;
    float backSideSlipMultipler = 0, backSideSlipPowerMultipler = 0, backSideLoad = 0;
    engine::Curve backSlipGraph;

    float breakingTorque = 0;       // N m
    float frontBackBrakeRatio = 0;  // the front's share
    bool HandBrakeDownSlipMultiplerActive = false;
    float HandBrakeDownSlipMultipler = 0;  // of the rear's side grip, after the handbrake
    float handBrakeTorqueMultipler = 0;    // the handbrake's strength against the foot brake's
    float frontBackHandRatio = 0;

    // N for each m/s, and N at any speed.
    float frontDownForcePower = 0, frontDownForcePowerAlways = 0;
    float backDownForcePower = 0, backDownForcePowerAlways = 0;
    float maxSpeedForDownForce = 0;  // m/s

    // Curves, flags and tyre sizes stay as they are.
    void AddProfile(const CarPhysicsProfile& addProfile);

    // km/h at the limiter in top gear.
    float TopSpeed() const;
    float Acceleration() const { return static_cast<float>(maxPower) / static_cast<float>(mass); }
    float Dynamic() const;
    // "RWD", "FWD" or "AWD".
    std::string GetDriveType() const;
    int Mass() const { return mass; }
    int MaxPower() const { return maxPower; }
    float Breaking() const { return breakingTorque; }
    float ShiftDuration() const { return shiftDuration; }

    void Fields(engine::Archive& a) override;
};
ENUM_NAMES(CarPhysicsProfile::ForcedInductionType, None, Turbo, Supercharger)
