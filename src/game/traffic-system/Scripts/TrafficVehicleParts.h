// The groups of settings, parts and state that make up a TrafficVehicleAI.
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/traffic-system/Scripts/TrafficTypes.h"
#include "game/universal/SerializableDictionary.h"

namespace engine {
class BoxCollider;
class MeshRenderer;
class Renderer;
}  // namespace engine
namespace spline {
class Spline;
}

namespace Dorvu {

class TrafficAudioController;
class TrafficIntersection;
class TrafficSensor;
class TrafficWheelData;

using ObjectList = std::vector<engine::Ref<engine::Object>>;

struct AIConfig {
    bool isStatic = false;  // parked: it neither drives nor raises events
    bool isTrailer = false;
    bool forceRepaint = true;  // a static vehicle takes random looks too
    VehicleCategory category{};
    float possibility = 1;         // spawn weight, above 0
    float trailerPossibility = 0;  // chance
    float mass = 1625;             // kg
    float customSpeed = 0;         // km/h; unless 0 it replaces the road's limit
    // The tick overwrites the next two with what the present bend and slope allow.
    float maxSpeed = 50;              // km/h
    float accelerationSpeed = 0.15f;  // m/s per tick
    float decelerationSpeed = 0.75f;  // m/s per tick
    std::vector<engine::Ref<TrafficWheelData>> wheels;
    std::vector<engine::Ref<TrafficWheelData>> steerableWheels;  // filled by InitializeVehicle
};

struct AIDecalsAndPaints {
    std::vector<engine::Ref<engine::Renderer>> paintRenderers;
    ObjectList decals;  // filled by InitializeVehicle
    // The paints that suit each decal. The vehicle's own object stands for no decal.
    SerializableDictionary<engine::Ref<engine::Object>, std::vector<engine::Color>> decalsAndPaints;
};

struct AISensors {
    engine::Ref<engine::Object> sensors;
    // Turned and scaled by the tick. Its first child is the volume, and that one's first child shows it for debugging.
    engine::Ref<engine::Object> frontSensor;
    engine::Ref<engine::BoxCollider> rightSideSensor, leftSideSensor;
    engine::Ref<engine::Object> audioSensor;
    engine::Ref<TrafficSensor> crashSensor;
};

struct AILights {
    // A lamp shines while its renderer is enabled.
    using Lamps = std::vector<engine::Ref<engine::MeshRenderer>>;

    bool disallowNightLights = false;
    Lamps nightLights, flashLights, brakeLights, leftSignalLights, rightSignalLights;
};

struct AIAudio {
    engine::Ref<TrafficAudioController> audioController;
};

struct AIState {
    bool emergencyVehicle = false;
    bool crashed = false;
    bool braking = false;  // something is in its way
    bool parked = false;   // braking, and all but standing
    engine::Ref<spline::Spline> currentSpline, nextSpline;
    float targetSpeed = 0;  // km/h
    // Metres right of the road's curve: now, when the lane change began, and where it ends.
    float currentOffset = 0, previousOffset = 0, targetOffset = 0;
    float returnDelay = 0;                       // s in a left lane before it returns
    bool overtaking = false, returning = false;  // changing lanes to the left, or to the right

    ObjectList detectedPlayers;    // whose traffic sphere it is in
    ObjectList detectedByPlayers;  // whose front sensor it is in
    // What is in its way, and the vehicles whose way it is in.
    ObjectList detectedObstructions, detectedByObstructions;
    ObjectList detectedVehiclesLeftSide, detectedVehiclesRightSide;
    ObjectList detectedByVehiclesLeftSide, detectedByVehiclesRightSide;
    engine::Ref<TrafficIntersection> detectedByIntersection;

    engine::Ref<engine::Object> selectedDecal;
    engine::Color selectedPaint{0, 0, 0, 0};
};

struct LodData {
    std::string name;
    ObjectList detectedPlayers{};  // whose sphere of this level the vehicle is in
    ObjectList objects{};          // shown at this level
};

}  // namespace Dorvu
