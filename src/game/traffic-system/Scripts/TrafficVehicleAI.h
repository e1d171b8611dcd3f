// One vehicle of traffic: a moving one that thinks on a fixed tick, a parked one, or a trailer.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "game/traffic-system/Scripts/TrafficVehicleParts.h"
#include "game/traffic-system/Scripts/VehicleEvents.h"

namespace engine {
class Joint;
class Rigidbody;
namespace ui {
class Text3D;
}
}  // namespace engine
namespace spline {
class ControlPoint;
class Follower;
}  // namespace spline

namespace Dorvu {

class PlayerInTraffic;
class TrafficManager;

// Its own object rides on the road's curve; the container below holds the body, shifted sideways into a lane.
class TrafficVehicleAI : public engine::Component {
public:
    using AIEvents = VehicleEventsClass;
    enum class ResponseType { Horn, FlashLght };

    static constexpr float UPDATE_SPEED = 0.03f;         // s between ticks, and what each adds to the tick's timers
    static constexpr float CHECK_END_REACHED_SPEED = 1;  // s
    static constexpr int FLASH_AMOUNT = 2;
    static constexpr float FLASH_SPEED = 0.25f, HAZARD_SPEED = 0.5f;  // s
    static constexpr std::string_view SPEED_TEXT = " KM/H", BRAKING_TEXT = "<color=#f74b00>\nBRAKING</color>",
                                      CRASHED_TEXT = "<color=#870000>CRASHED</color>", DIRECTION_LEFT_TEXT = "\n<<<",
                                      DIRECTION_RIGHT_TEXT = "\n>>>";
    static constexpr float MAX_ANGLE = 90;                 // degrees
    static constexpr float START_SWITCH_POSITION = 0.3f;   // of a junction lane
    static constexpr float SWITCH_SPEED_MODIFIER = 0.01f;  // per km/h
    static constexpr float MINIMUM_SPEED = 0.01f;          // m/s
    static constexpr float HORN_BELOW_SPEED = 15;          // km/h
    static constexpr float CRASH_EFFECT_AFTER_SECONDS = 5, DRIVE_THROUGH_AFTER_SECONDS = 10, REMOVE_AFTER_SECONDS = 15;
    static constexpr int NoForcedLOD = -1;
    static constexpr int SegmentsCapacity = 16;

    bool aiEnabled = true;
    engine::Ref<spline::Follower> splineController;
    engine::Ref<engine::BoxCollider> vehicleCollider;
    engine::Ref<engine::Rigidbody> vehicleBody;  // kinematic while it drives
    engine::Ref<engine::Transform> vehicleContainer;
    // These five are optional.
    engine::Ref<engine::ui::Text3D> vehicleText;
    engine::Ref<engine::Transform> couplePoint;  // a direct child of the container
    engine::Ref<engine::Object> cargoContainer;
    engine::Ref<engine::Transform> driverPosition;
    engine::Ref<engine::Transform> crashEffect;
    std::vector<LodData> lodData{{"LOD 0"}, {"LOD 1"}, {"LOD 2"}};
    bool enableCrashEffects = true;
    std::string additionalText;  // for the debug text

    AIConfig aiConfig;
    AIDecalsAndPaints aiDecalsAndPaints;
    AISensors aiSensors;
    AILights aiLights;
    AIAudio aiAudio;
    AIState aiState;
    AIEvents aiEvents;

    engine::Ref<TrafficVehicleAI> trailer, towVehicle;
    engine::Ref<engine::Object> trailerSafeArea;
    engine::Ref<engine::Object> driver;   // an instance of the loader, released with the vehicle
    engine::Ref<engine::Joint> coupling;  // on a trailer
    engine::Ref<TrafficRoad> previousTrafficRoad, currentTrafficRoad, nextTrafficRoad;
    std::optional<float> overtakeOffset, returnOffset;  // the lanes to its left and right

    // A template calls this once, after the catalogue's InitializeMod.
    void InitializeVehicle();
    void InitializeDebugInfo();
    void InitializeSideSensors();
    // Returns it to the pool.
    void ResetVehicle();
    void MakeStatic(bool destroyComponents, bool disableAudio);
    void MakeUnstatic();
    void UpdateLOD(int forceLOD = NoForcedLOD);
    void UpdateExcludeCollision();

    float SpeedInKph() const;
    void RotateWheels();
    // Draws whether it tows a trailer from here on, and which.
    void ResetTrailer();
    // An emergency vehicle heeds only a flash or a horn.
    void WarnTrafficVehicleInFront(bool flashOrHorn);
    void ForceReturnLane();
    // Turns a lane change back.
    void ForceContinueLane();

    void UpdateLights();
    void SetBrakeLights(bool status);
    void PlayHorn();
    void FlashLights() { flashing = true; }
    void ResponseToPlayer(ResponseType responseType);
    void ForceRepaint(bool enableSkins);
    void SetDecal(const engine::Ref<engine::Object>& decal, bool callEvent);
    void SetColor(engine::Color color, bool callEvent);

    // Something entered or left the front sensor; `detectedAI` is its vehicle, if it has one.
    void Stop(engine::Collider& collider, const engine::Ref<TrafficVehicleAI>& detectedAI);
    void Move(engine::Collider& collider, const engine::Ref<TrafficVehicleAI>& detectedAI);
    void Crashed(const engine::Collision& collision);

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    enum class BrakeSample { None, Braking, NotBraking };

    static TrafficManager& Manager();
    static float RandomIn(engine::Vec2 range);
    // A static vehicle stays silent.
    template <class Event, class... Args>
    void Announce(const Event& event, Args&&... args) {
        if (!aiConfig.isStatic) event.Raise(*this, std::forward<Args>(args)...);
    }

    // Life cycle.
    void TakeUpRole();
    void InitializeBody();
    void InitializeWheels();
    void ResetBody();
    void ResetState();
    void ApplyExclusion();
    void SetDrivingPartsEnabled(bool enabled);
    void GetCurrentRoadAndInitialize();
    void RemoveFromDetectedByObjects();
    void WithdrawFrontSensor();
    void ForgetObstruction(const engine::Ref<engine::Object>& obstruction);

    // Driving.
    void HoldAtLaneEnd();
    void Tick();
    void UpdateAudio();
    void UpdateDebugText();
    bool IsHeld() const;
    float FrontSensorYaw() const;
    void Acceleration();
    void UpdateMaxSpeed();
    void CheckEndReached();
    void OnEndReached();
    void GetNextRoad();
    static bool HasVehicleInFront(const engine::Transform& self, const engine::Transform& target);
    engine::Routine ResetTrailerRoutine();
    void ChooseTrailer();
    void ReleaseTrailer();
    void RemoveTrailer();

    // Lanes.
    bool IsChangingLanes() const { return aiState.overtaking || aiState.returning; }
    bool IsLeftLaneFree() const { return overtakeOffset && aiState.detectedVehiclesLeftSide.empty(); }
    bool IsRightLaneFree() const { return returnOffset && aiState.detectedVehiclesRightSide.empty(); }
    void GetSideLanes();
    void BeginLaneChange(Direction side);
    void ForceOvertakeLane();
    void SwitchLanes();
    void AbandonLaneChange();
    void PassStandingObstruction();
    void MoveSideways();
    void FinishLaneChange();
    void PlaceInLane();
    void UpdateSensors();
    void AimFrontSensor();

    // Lamps and alerts.
    bool IsSignalOver() const;
    void StartSignalIfDue();
    void SetSignalLights(bool on);
    void ResetLights();
    void Signaling(std::optional<Direction> direction);
    void Braking();
    void Flashing();
    void Hazard();
    void Alert();

    // Reactions.
    // Weighs both reasons to give way to another vehicle's sensor; whether either holds.
    bool GivesWayTo(const TrafficVehicleAI& other, const engine::Transform& otherSensor);
    void NoticeObstruction(engine::Object& obstruction);
    void NoticeVehicle(TrafficVehicleAI& detectedAI);
    void MakeWayForEmergency();
    void ShowCrashEffects(float impactSpeed);
    void BecomeWreck();
    void StartWreckTimers();
    void PushOutOf(const engine::Collider& other);

    // As authored.
    engine::Vec3 originalColliderCenter, originalColliderSize, originalFrontSensorScale;
    float resetOriginalMaxSpeed = 0, originalAccelerationSpeed = 0;

    bool initialized = false;  // set up on a road since it was last placed
    std::int64_t placedAtStep = 0;
    bool waiting = false;  // held at the road's end
    float stopForSeconds = 0;
    float accelerationModifier = 1, maxSpeedModifier = 1;
    float updateTime = 0, signalTime = 0, brakeTime = 0, checkEndTime = 0, flashTime = 0, hazardTime = 0;
    float returnTimer = 0, switchSpeed = 0;
    engine::Vec3 targetLookRotation;       // the point the front sensor looks at; zero when there is none
    float lookTargetAbsolutePosition = 0;  // along the road, of that point
    float previousSplinePosition = 0;
    engine::Vec3 previousPositionForVelocity, calculatedVelocity;
    engine::Vec3 minimumFrontSensorScale{1, 1, 0.5f};
    int previousLowestLOD = -1, lowestLOD = 0;
    bool rotateWheels = false;
    engine::Vec3 wheelRotationAmount;  // degrees the rolling wheels turned in the last tick that they rolled
    // The lanes that may follow this one; the second only for when the first is empty. Their room is kept.
    std::vector<engine::Ref<spline::ControlPoint>> segments, backupSegments;
    float trailerPossibilityCounter = 0, trailerRandomNumber = 0;  // of the last trailer choice
    std::vector<engine::Ref<TrafficVehicleAI>> yieldingVehicles;   // those that wait for its front sensor

    std::optional<bool> nightLightsShown;  // what its own night lamps were last switched to
    bool signaling = false, flashing = false, hazard = false;
    bool braking = false;  // a sample for the brake lights is pending
    BrakeSample previousBrakeState = BrakeSample::None;
    std::optional<Direction> signalDirection;
    engine::Ref<TrafficRoad> roadBeforeTurn;  // where the signal began; none for that of a lane change
    int flashState = 0;
    engine::Ref<PlayerInTraffic> alertPlayerDetected;
    float previousHornTime = 0, randomHornDelay = 0;
    bool giveWayForStraightRoad = false, giveWayForVehiclesInFront = false;  // at the last sensor met
    // The lamp that the hazard lights follow, and how it was.
    engine::Ref<engine::MeshRenderer> _anyLight;
    bool _anyLightEnabled = false;
    // What the last crash hit, and how both moved then, for whoever gives them their motion back.
    engine::Ref<PlayerInTraffic> _player;
    engine::Vec3 _playerVelocity, _vehicleVelocity;
    engine::RoutineHandle _alertResponseRoutine, _resetTrailerCoroutine;
    // A wreck's timers stop with the vehicle; one that is switched on again while still a wreck starts what is left.
    float wreckedAt = 0;
    engine::RoutineHandle _letPlayersThroughRoutine, _removeWreckRoutine;
};

}  // namespace Dorvu
