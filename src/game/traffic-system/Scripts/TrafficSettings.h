// The tunable values of traffic, in the groups that TrafficManager holds. A Vec2 is a range from x to y.
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Curve.h"
#include "game/traffic-system/Scripts/TrafficTypes.h"
#include "game/universal/FieldMarkers.h"

namespace Dorvu {

struct TrafficTagsLayersClass {
    static constexpr engine::LayerMask GroundLayers = 0xFE00;  // 9 to 15

    TagAttribute playerTag = "Player";
    TagAttribute otherPlayerTag = "Other Player";
    TagAttribute trafficVehicleTag = "Traffic Vehicle";
    TagAttribute trafficObstructionTag = "Traffic Obstruction";
    engine::LayerMask playerLayers = engine::LayerBit(8);
    LayerAttribute trafficLayer = 19;
    LayerAttribute trafficVehiclesLayer = 7;
    LayerAttribute trafficReflectionLayer = 26;
    LayerAttribute trafficSensorsLayer = 21;
    engine::LayerMask trafficTrailerIncludeLayers = GroundLayers;
    engine::LayerMask trafficCollisionIncludeLayers = GroundLayers | engine::LayerBit(20);  // of a wreck

    bool IsAnyPlayer(const engine::Object& object) const {
        return object.HasTag(playerTag) || object.HasTag(otherPlayerTag);
    }
};

struct TrafficRoadsClass {
    float autoRoadConnectionRadius = 1;  // m
    float greenLightTime = 10;           // s, the yellow included
    float yellowLightTime = 2;           // s
    EnumFlagsField<VehicleCategory> emergencyVehicles =
        VehicleCategory::Police | VehicleCategory::Ambulance | VehicleCategory::FireTruck;
};

// Vehicles live inside one sphere ahead of each player, and appear only outside a smaller one.
struct TrafficSpawningClass {
    float spawnArea = 600;               // m, radius
    float noSpawnArea = 400;             // m, radius
    float spawnAreaOffset = 300;         // m ahead
    float noSpawnAreaOffset = 200;       // m ahead
    float distanceBetweenVehicles = 30;  // m
    int maxVehicles = 25;
    EnumFlagsField<VehicleCategory> rightLaneVehicleCategories =
        VehicleCategory::SemiTruck | VehicleCategory::MultiTrailerTruck;
};

struct VehicleConfigClass {
    engine::Vec3 pivotOffset{0, 0, 2};  // of the body from its place on the lane
    engine::Vec2 randomDefaultSpeedRange{0.9f, 1.2f};
    // Both give the share of a full step by the share of the speed limit.
    engine::Curve accelerationCurve{{{0, 1, -1, -1}, {1, 0, -1, -1}}};
    engine::Curve decelerationCurve{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
    // The divisor of speed by the degrees of a bend, and of acceleration by those of a slope.
    engine::Curve roadCurveSlowDown = engine::Curve::Linear({{0, 1}, {45, 3}, {90, 5}});
    float maxWheelRotation = 40;  // degrees
    // The body's turn over a lane change, from -1 to 1.
    engine::Curve laneChangeRotation{{{-1, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}}};
    float laneChangeRotationMultiplier = 5;  // degrees
    // The time constant of a lane change in seconds, by km/h.
    engine::Curve laneChangeSpeed{
        {{0, 0.5f, 0.06f, 0.033333335f}, {15, 1, 0.033333335f, 0.005882353f}, {100, 1.5f, 0.005882353f, 0.005882353f}}};
    float vehicleMassMultiplier = 1;
    float trailerMassMultiplier = 1;
    float wheelSuspensionDistance = 0.1f;           // m
    float minimumColliderHeightBeforeCrash = 3.5f;  // m, so that sensors cannot pass over a low car
    float minimumCrashVelocityForSmoke = 13;        // m/s
    float brakeTorqueAfterCrash = 1000;             // N m
};

struct VehicleSensorsClass {
    float frontSensorMinimumSize = 10;   // m
    float randomFrontSensorSize = 1.5f;  // m
    float frontSensorSizeBySpeedMultiplier = 10;
    std::vector<int> vehicleLODDistances{150, 300, 450};  // m
};

struct VehicleOvertakingClass {
    float minSensorSizeDuringLaneSwitch = 0.5f;    // the share of a change for which the front sensor stays short
    engine::Vec2 returnLaneCheckRange{-25, 35};    // m
    engine::Vec2 overtakeLaneCheckRange{-50, 70};  // m
    float overtakeAtSpeedDifference = 0.1f;        // as a share of the own limit
    float overtakeSpeedIncrease = 1.2f;
    float overtakeAccelerationIncrease = 5;
    engine::Vec2 returnDelayRange{3, 7};  // s
};

// In both pairs x is for the lane after a turn and y for the lane before it.
struct VehicleLightsClass {
    engine::Vec2 signalingRange{0.35f, 0.7f};      // shares of the lane where a signal ends and starts
    engine::Vec2 signalingMaximumLengths{60, 30};  // m
    float signalingSpeed = 0.5f;                   // s for each half of a blink
    float brakeCheckInterval = 0.25f;              // s
};

struct VehicleAudioClass {
    float passByAudioMinimumSpeed = 90;            // km/h
    float passByAudioMinimumSpeedDifference = 10;  // km/h
    bool enableEngineAudio = true;
    engine::Vec2 engineVolumeRange{0.1f, 0.5f};
};

struct VehicleAlertClass {
    engine::Vec2 randomAlertDelayRange{10, 30};  // s
    float alertWithHornOverFlash = 0.5f;         // chance
    float alertResponseDelay = 0.5f;             // s
    float alertResponseChance = 0.3f;
};

}  // namespace Dorvu
