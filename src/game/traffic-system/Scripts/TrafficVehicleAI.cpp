// A vehicle's life cycle: preparation, placement, parking and the return to the pool.
#include "game/traffic-system/Scripts/TrafficVehicleAI.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Text3D.h"
#include "game/traffic-system/Scripts/PlayerInTraffic.h"
#include "game/traffic-system/Scripts/TrafficAudioController.h"
#include "game/traffic-system/Scripts/TrafficIntersection.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/traffic-system/Scripts/TrafficRoad.h"
#include "game/traffic-system/Scripts/TrafficSensor.h"
#include "game/traffic-system/Scripts/TrafficVehicleAIReferencer.h"
#include "game/traffic-system/Scripts/TrafficWheelData.h"
#include "game/universal/Utils.h"
#include "packages/spline/Follower.h"
#include "packages/spline/Spline.h"

using namespace engine;

namespace Dorvu {
namespace {

// So much drag makes a trailer follow its hitch instead of swinging out.
constexpr float TrailerDrag = 20, TrailerAngularDrag = 0.1f;

// Takes a copy, since listeners may change the list.
template <class T>
void ForEachWith(ObjectList objects, const auto& action) {
    for (const Ref<Object>& object : objects) {
        // An entry that is null or has no T is skipped.
        if (const Ref<T> component = object ? object->Get<T>() : nullptr) action(*component);
    }
}

void ResetLocalPose(Transform& node) {
    node.SetLocalPosition({});
    node.SetLocalRotation(Quat::Identity);
}

}  // namespace

TrafficManager& TrafficVehicleAI::Manager() {
    return *TrafficManager::Instance();
}

float TrafficVehicleAI::RandomIn(Vec2 range) {
    return Random::Range(range.x, range.y);
}

void TrafficVehicleAI::OnCreate() {
    segments.reserve(SegmentsCapacity);
    backupSegments.reserve(SegmentsCapacity);
    TakeUpRole();
}

void TrafficVehicleAI::OnStart() {
    Announce(aiEvents.onCreate);
}

void TrafficVehicleAI::OnEnable() {
    placedAtStep = Time::StepCount();
    if (aiState.crashed && !aiConfig.isTrailer && vehicleBody) StartWreckTimers();
    Announce(aiEvents.onEnable);
}

void TrafficVehicleAI::OnDisable() {
    RemoveFromDetectedByObjects();
    Announce(aiEvents.onDisable);
}

void TrafficVehicleAI::OnDestroy() {
    RemoveFromDetectedByObjects();
    Loader::ReleaseInstance(driver);
    if (trailer) Loader::ReleaseInstance(trailer->object());
    const auto& manager = TrafficManager::Instance();
    // The manager may be gone by now. A parked vehicle then takes the other branch and is released
    // to the loader like moving traffic.
    if (aiConfig.isStatic && manager) {
        RemoveFirst(manager->spawnedStaticTrafficVehicles, this);
    } else {
        Loader::ReleaseInstance(object());
    }
    Announce(aiEvents.onDestroy);
}

// Moving traffic that reaches a parked vehicle disappears instead of hitting it.
void TrafficVehicleAI::OnTriggerEnter(Collider& other) {
    if (!aiConfig.isStatic) return;
    const auto vehicle =
        TrafficVehicleAIReferencer::VehicleOf(other.object(), Manager().tagsAndLayers.trafficVehicleTag);
    // Other parked vehicles, trailers and wrecks are left alone. A trailer is dealt with through
    // its tow vehicle, whose ResetVehicle calls RemoveTrailer.
    if (vehicle && !vehicle->aiConfig.isStatic && !vehicle->aiConfig.isTrailer && !vehicle->aiState.crashed) {
        vehicle->ResetVehicle();
    }
}

// Runs at creation and again at each switch between parked and moving, so it has to bear
// repetition: AddOnce keeps a single entry in the parked list, and unsubscribing before
// subscribing keeps a single listener. isStatic must be set before the call, because it picks the
// branch.
void TrafficVehicleAI::TakeUpRole() {
    TrafficManager& manager = Manager();
    // Only a parked vehicle heeds its own trigger, and one that moved would cost time in every step.
    if (const auto parkedTrigger = Get<BoxTrigger>()) parkedTrigger->SetEnabled(aiConfig.isStatic);
    if (aiConfig.isStatic) {
        AddOnce(manager.spawnedStaticTrafficVehicles, this);
        if (aiConfig.forceRepaint) ForceRepaint(manager.enableSkins);
        return;
    }
    if (aiConfig.isTrailer) return;

    InitializeDebugInfo();
    aiState.targetSpeed = resetOriginalMaxSpeed = aiConfig.maxSpeed;
    originalAccelerationSpeed = aiConfig.accelerationSpeed;
    splineController->speed = 0;
    const float spread = manager.vehicleSensors.randomFrontSensorSize;
    originalFrontSensorScale = aiSensors.frontSensor->transform().LocalScale();
    // With a spread of 1.5 the draw lies between -0.5 and 2.5, so a sensor can come out shorter as
    // well as longer than authored, and vehicles of one kind differ in reach.
    originalFrontSensorScale.z += Random::Range(1 - spread, 1 + spread);
    aiState.returnDelay = RandomIn(manager.vehicleOvertaking.returnDelayRange);
    splineController->onEndReached.Unsubscribe(this);
    splineController->onEndReached.Subscribe(this, &TrafficVehicleAI::OnEndReached);
}

void TrafficVehicleAI::InitializeDebugInfo() {
    if (vehicleText) vehicleText->object().SetActive(Manager().enableDebug);
    // The nesting is relied upon: the sensor's first child is what other vehicles list as an
    // obstruction, and the child below that is shown for debugging.
    aiSensors.frontSensor->Child(0).Child(0).SetActive(Manager().enableDebug);
}

// A second run on the same object would take the enlarged collider for the authored one, and would
// append the decals and steerable wheels again.
void TrafficVehicleAI::InitializeVehicle() {
    const TrafficManager& manager = Manager();
    object().SetLayerWithChildren(manager.tagsAndLayers.trafficVehiclesLayer);
    // Comes after the call for the whole object, which would otherwise put sensors that hang below
    // it back on the vehicles' layer.
    if (aiSensors.sensors) aiSensors.sensors->SetLayerWithChildren(manager.tagsAndLayers.trafficSensorsLayer);
    if (!aiConfig.isStatic) InitializeBody();

    if (vehicleCollider) {
        originalColliderCenter = vehicleCollider->Center();
        originalColliderSize = vehicleCollider->Size();
        // Half of the missing height goes into the centre, so the underside stays where it was. A
        // box 1.5 high with a minimum of 3.5 lacks 2: it grows to 3.5 and its centre rises by 1.
        const float lacking = manager.vehicleConfig.minimumColliderHeightBeforeCrash - originalColliderSize.y;
        if (lacking > 0) {
            vehicleCollider->SetSize(originalColliderSize + Vec3::Up * lacking);
            vehicleCollider->SetCenter(originalColliderCenter + Vec3::Up * (lacking / 2));
        }
    }
    InitializeWheels();
    for (const auto& entry : aiDecalsAndPaints.decalsAndPaints) aiDecalsAndPaints.decals.push_back(entry.first);
}

void TrafficVehicleAI::InitializeBody() {
    const TrafficManager& manager = Manager();
    vehicleBody->SetConstraints(Freeze::None);
    vehicleCollider->SetExcludeLayers(manager.ExcludedLayers());
    // A trailer returns before the body is made kinematic, since a kinematic body would not yield
    // to the pull of its coupling.
    if (aiConfig.isTrailer) {
        vehicleBody->SetMass(aiConfig.mass * manager.vehicleConfig.trailerMassMultiplier);
        vehicleBody->drag = TrailerDrag;
        vehicleBody->angularDrag = TrailerAngularDrag;
        return;
    }
    InitializeSideSensors();
    vehicleBody->SetKinematic(true);
    vehicleBody->SetMass(aiConfig.mass * manager.vehicleConfig.vehicleMassMultiplier);
    // Every flag of the category has to be an emergency one: Police alone qualifies, Police
    // combined with Car does not.
    aiState.emergencyVehicle = LiesWithin(aiConfig.category, manager.trafficConfig.emergencyVehicles);
}

void TrafficVehicleAI::InitializeWheels() {
    const VehicleConfigClass& config = Manager().vehicleConfig;
    for (const auto& wheel : aiConfig.wheels) {
        if (const auto& collider = wheel->wheelCollider) {
            collider->excludeLayers = Manager().ExcludedLayers();
            collider->suspensionDistance = config.wheelSuspensionDistance;
            collider->mass = wheel->Mass() * config.trailerMassMultiplier;
            collider->spring = wheel->Spring() * config.trailerMassMultiplier;
            collider->damper = wheel->Damper() * config.trailerMassMultiplier;
            // A driving vehicle is carried along the spline by its kinematic body and needs no
            // wheel physics, whereas a trailer keeps its wheel colliders on.
            if (!aiConfig.isTrailer) collider->SetEnabled(false);
        }
        // Each wheel needs two nested children, the outer one for steering and the inner one for
        // rolling, so that the two rotations do not disturb each other.
        Object& steering = wheel->object().Child(0);
        wheel->rollableChild = steering.Child(0).transform();
        if (wheel->steerable) {
            wheel->steerableChild = steering.transform();
            aiConfig.steerableWheels.push_back(wheel);
        }
    }
}

// Does its work only when the follower has moved to another spline, so repeated calls on the same
// road cost little. ResetState clears both currentSpline and initialized, which lets a reused
// vehicle be set up afresh even on the road it drove last.
void TrafficVehicleAI::GetCurrentRoadAndInitialize() {
    if (aiState.crashed || !splineController->GetSpline() || splineController->GetSpline() == aiState.currentSpline) {
        return;
    }
    aiState.currentSpline = splineController->GetSpline();
    if (currentTrafficRoad) previousTrafficRoad = currentTrafficRoad;
    currentTrafficRoad = aiState.currentSpline->Get<TrafficRoad>();
    stopForSeconds = currentTrafficRoad->waitSecondsAtEnd;

    if (!std::exchange(initialized, true)) {
        if (const std::vector<int>& lanes = currentTrafficRoad->laneOffsets; !lanes.empty()) {
            // The last offset counts as the right lane. A category such as SemiTruck is put there,
            // while others draw any lane; a road without offsets leaves targetOffset as it is.
            const bool keepsRight = LiesWithin(aiConfig.category, Manager().trafficSpawning.rightLaneVehicleCategories);
            aiState.targetOffset = static_cast<float>(keepsRight ? lanes.back() : Random::Stream().Pick(lanes));
        }
        // Equal offsets make the vehicle appear in its lane instead of drifting over from the
        // middle.
        aiState.currentOffset = aiState.targetOffset;
        PlaceInLane();
        if (aiAudio.audioController) aiAudio.audioController->Play();
        ForceRepaint(Manager().enableSkins);
        ResetTrailer();
    }
    UpdateMaxSpeed();
    GetNextRoad();
    GetSideLanes();
}

void TrafficVehicleAI::ResetVehicle() {
    TrafficManager& manager = Manager();
    // A second return would list the vehicle twice and lower the count of enabled vehicles twice.
    if (Contains(manager.disabledTrafficVehicles, this)) return;
    // Switching off comes first, because OnDisable works through the detectedBy lists that
    // ResetState empties further down.
    object().SetActive(false);
    // A vehicle of a pool that has been released must not enter the books of the next.
    if (Contains(manager.spawnedTrafficVehicles, this)) {
        manager.disabledTrafficVehicles.emplace_back(this);
        --manager.totalEnabledTrafficVehicles;
    }
    RemoveTrailer();
    if (aiAudio.audioController) aiAudio.audioController->Stop();
    ResetBody();
    ResetState();
    ResetLights();
}

void TrafficVehicleAI::ResetBody() {
    const VehicleConfigClass& config = Manager().vehicleConfig;
    vehicleBody->SetKinematic(true);
    vehicleBody->SetMass(aiConfig.mass *
                         (aiConfig.isTrailer ? config.trailerMassMultiplier : config.vehicleMassMultiplier));
    vehicleBody->SetExcludeLayers(Utils::clearLayerMask);
    vehicleBody->interpolate = vehicleBody->continuous = false;
    // Undoes the sideways shift into a lane and whatever a crash did to the pose, so the next
    // placement starts from the road's curve.
    ResetLocalPose(*vehicleContainer);
    ApplyExclusion();
    for (const auto& wheel : aiConfig.wheels) {
        if (!wheel->wheelCollider) continue;
        wheel->wheelCollider->SetEnabled(false);
        ResetLocalPose(*wheel->rollableChild);
    }
    splineController->SetEnabled(true);
    if (aiSensors.sensors) aiSensors.sensors->SetActive(true);
    if (crashEffect) crashEffect->object().SetActive(false);
}

void TrafficVehicleAI::ResetState() {
    // Whatever is not named here falls back to its default, so a new field of AIState is cleared
    // on reuse unless it is added. The names must keep the order of their declaration. Paint,
    // decal, target speed and the roles survive, while the return delay is drawn anew.
    aiState = {.emergencyVehicle = aiState.emergencyVehicle,
               .parked = aiState.parked,
               .targetSpeed = aiState.targetSpeed,
               .returnDelay = RandomIn(Manager().vehicleOvertaking.returnDelayRange),
               .selectedDecal = aiState.selectedDecal,
               .selectedPaint = aiState.selectedPaint};
    initialized = false;
    for (LodData& level : lodData) level.detectedPlayers.clear();
    // No computed level equals -1, so the next UpdateLOD switches the parts even if the level is
    // the same as before.
    previousLowestLOD = -1;
    returnTimer = 0;
    accelerationModifier = maxSpeedModifier = 1;
    previousTrafficRoad = currentTrafficRoad = nextTrafficRoad = nullptr;
}

// With destroyComponents the change is final, since MakeUnstatic refuses a vehicle without its
// spline controller. Otherwise the parts are merely switched off and can be revived. As isStatic
// is set first, the vehicle raises no events from here on.
void TrafficVehicleAI::MakeStatic(bool destroyComponents, bool disableAudio) {
    aiConfig.isStatic = true;
    TakeUpRole();
    const auto& audio = aiAudio.audioController;
    if (destroyComponents) {
        if (splineController) splineController->DestroyComponent();
        if (vehicleBody) vehicleBody->DestroyComponent();
        if (vehicleText) vehicleText->object().Destroy();
        if (audio) audio->object().Destroy();
        if (aiSensors.sensors) aiSensors.sensors->Destroy();
        if (aiSensors.crashSensor) aiSensors.crashSensor->DestroyComponent();
        return;
    }
    if (vehicleText) vehicleText->object().SetActive(false);
    if (audio && disableAudio) audio->object().SetActive(false);
    SetDrivingPartsEnabled(false);
    vehicleBody->SetKinematic(true);
}

void TrafficVehicleAI::MakeUnstatic() {
    // The spline controller stands for all the parts that MakeStatic may have destroyed. The test
    // has to precede TakeUpRole, which writes to the controller once the vehicle is no longer
    // static.
    if (!splineController) {
        Log::Error(
            "This vehicle cannot be made unstatic, required components are destroyed! Use MakeStatic(false) to just "
            "disable the components instead");
        return;
    }
    aiConfig.isStatic = false;
    RemoveFirst(Manager().spawnedStaticTrafficVehicles, this);
    TakeUpRole();
    if (aiAudio.audioController) aiAudio.audioController->object().SetActive(true);
    SetDrivingPartsEnabled(true);
}

void TrafficVehicleAI::SetDrivingPartsEnabled(bool enabled) {
    if (aiSensors.sensors) aiSensors.sensors->SetActive(enabled);
    if (aiSensors.crashSensor) aiSensors.crashSensor->SetEnabled(enabled);
    if (splineController) splineController->SetEnabled(enabled);
    // Vehicles that wait for the front sensor would get no exit from one that is switched off, and
    // would go on braking.
    if (!enabled) WithdrawFrontSensor();
}

void TrafficVehicleAI::UpdateLOD(int forceLOD) {
    // The search takes the first level that has detected a player and stops at the last one if
    // none has. With three levels, a player known to level 1 alone gives 1, and no player at all
    // gives 2.
    lowestLOD = 0;
    while (lowestLOD + 1 < Count(lodData) && lodData[lowestLOD].detectedPlayers.empty()) ++lowestLOD;
    if (forceLOD != NoForcedLOD) lowestLOD = forceLOD;
    // The debug setting comes last and so overrides a forced level too.
    if (Manager().forceDebugLOD0) lowestLOD = 0;
    // Parts are touched only when the level changes, as this may be called for each player that a
    // sensor detects or loses.
    if (std::exchange(previousLowestLOD, lowestLOD) == lowestLOD) return;

    for (int level = 0; level < Count(lodData); ++level) {
        for (const Ref<Object>& part : lodData[level].objects) {
            part->SetActive(level == lowestLOD);
            part->SetLayer(Manager().tagsAndLayers.trafficVehiclesLayer);
        }
    }
    rotateWheels = lowestLOD == 0;
}

void TrafficVehicleAI::UpdateExcludeCollision() {
    ApplyExclusion();
    if (trailer) trailer->ApplyExclusion();
}

void TrafficVehicleAI::ApplyExclusion() {
    const LayerMask excluded = Manager().ExcludedLayers();
    vehicleCollider->SetExcludeLayers(excluded);
    for (const auto& wheel : aiConfig.wheels) {
        if (wheel->wheelCollider) wheel->wheelCollider->excludeLayers = excluded;
    }
}

// A collider that is switched off leaves sensors without an exit, so the vehicle takes itself off their lists.
void TrafficVehicleAI::RemoveFromDetectedByObjects() {
    const Ref<Object> self = object();
    ForEachWith<PlayerInTraffic>(aiState.detectedByPlayers,
                                 [&](auto& player) { RemoveFirst(player.trafficVehiclesInFront, this); });
    // A plain removal would not do here, because losing its last obstruction must also release the
    // other vehicle's brakes.
    ForEachWith<TrafficVehicleAI>(aiState.detectedByObstructions, [&](auto& other) { other.ForgetObstruction(self); });
    ForEachWith<TrafficVehicleAI>(aiState.detectedByVehiclesLeftSide,
                                  [&](auto& other) { RemoveFirst(other.aiState.detectedVehiclesLeftSide, self); });
    ForEachWith<TrafficVehicleAI>(aiState.detectedByVehiclesRightSide,
                                  [&](auto& other) { RemoveFirst(other.aiState.detectedVehiclesRightSide, self); });
    // Others list the front sensor under its child object rather than under this vehicle, so the
    // loops above do not reach those entries.
    WithdrawFrontSensor();
    if (aiState.detectedByIntersection) aiState.detectedByIntersection->Withdraw(*this);
}

void TrafficVehicleAI::WithdrawFrontSensor() {
    // The list is emptied before the first call, so a repeated or nested withdrawal finds nothing
    // left to do. The sensor itself may be missing on a vehicle whose parts were destroyed.
    for (const auto& other : std::exchange(yieldingVehicles, {})) {
        if (other && aiSensors.frontSensor) other->ForgetObstruction(aiSensors.frontSensor->Child(0));
    }
}

// Braking lasts until the final obstruction is gone: of two, the first to leave changes nothing,
// and the second clears the flag and raises the event. A call that finds the list already empty
// raises it as well, so listeners must accept a repeated false.
void TrafficVehicleAI::ForgetObstruction(const Ref<Object>& obstruction) {
    RemoveFirst(aiState.detectedObstructions, obstruction);
    if (!aiState.detectedObstructions.empty()) return;
    aiState.braking = false;
    Announce(aiEvents.onBrakeChanged, false);
}

}  // namespace Dorvu
