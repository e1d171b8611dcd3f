// How a vehicle reacts to what its sensors report: braking, giving way, overtaking and crashing.
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/traffic-system/Scripts/PlayerInTraffic.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/traffic-system/Scripts/TrafficRoad.h"
#include "game/traffic-system/Scripts/TrafficSensor.h"
#include "game/traffic-system/Scripts/TrafficVehicleAI.h"
#include "game/traffic-system/Scripts/TrafficWheelData.h"
#include "game/universal/Utils.h"
#include "packages/spline/Follower.h"

using namespace engine;

namespace Dorvu {

// Records what a sensor met, then brakes if anything is listed. A player's object is entered
// before its other tags are looked at. Braking depends on the whole list, so it is announced again
// even when this call added nothing.
void TrafficVehicleAI::Stop(Collider& collider, const Ref<TrafficVehicleAI>& detectedAI) {
    // The current road decides below who gives way and who may overtake, so it is looked up before
    // the first report is judged.
    if (!initialized) GetCurrentRoadAndInitialize();
    const TrafficTagsLayersClass& tags = Manager().tagsAndLayers;
    Object& other = collider.object();
    if (tags.IsAnyPlayer(other)) {
        AddOnce(aiState.detectedObstructions, &other);
        alertPlayerDetected = other.Get<PlayerInTraffic>();
    } else if (other.HasTag(tags.trafficObstructionTag)) {
        NoticeObstruction(other);
    } else if (other.HasTag(tags.trafficVehicleTag) && detectedAI && detectedAI != this && detectedAI != trailer) {
        // The condition above leaves out this vehicle and its own trailer. Without that, a truck
        // would brake for the trailer it pulls.
        NoticeVehicle(*detectedAI);
    }
    // NoticeObstruction may have decided against giving way, and then the list can still be empty
    // and the vehicle drives on.
    if (aiState.detectedObstructions.empty()) return;
    aiState.braking = true;
    Announce(aiEvents.onBrakeChanged, true);
}

// The counterpart of Stop: it has to remove the same object that Stop listed, together with the
// links left in other vehicles.
void TrafficVehicleAI::Move(Collider& collider, const Ref<TrafficVehicleAI>& detectedAI) {
    const TrafficTagsLayersClass& tags = Manager().tagsAndLayers;
    Ref<Object> gone = collider.object();
    if (tags.IsAnyPlayer(*gone)) {
        alertPlayerDetected = nullptr;
    } else if (!gone->HasTag(tags.trafficVehicleTag)) {
        const auto sensor = gone->Get<TrafficSensor>();
        if (sensor && sensor->trafficVehicleAI) RemoveFirst(sensor->trafficVehicleAI->yieldingVehicles, this);
    } else if (detectedAI) {
        // NoticeVehicle listed the vehicle's object and not the collider's, so that is the entry
        // to forget.
        gone = detectedAI->object();
        RemoveFirst(detectedAI->aiState.detectedByObstructions, &object());
    } else {
        // Without the vehicle there is no telling which entry was its own, so entries that have
        // become null are cleared instead.
        std::erase(aiState.detectedObstructions, nullptr);
    }
    ForgetObstruction(gone);
}

// Either something that simply stands in the lane, or another vehicle's sensor: the stretch it is about to drive.
void TrafficVehicleAI::NoticeObstruction(Object& obstruction) {
    const auto sensor = obstruction.Get<TrafficSensor>();
    if (sensor && sensor->trafficVehicleAI) {
        TrafficVehicleAI& other = *sensor->trafficVehicleAI;
        // GivesWayTo also stores its two flags in this vehicle, so calling it before the filter
        // can change them even for a sensor that is then ignored.
        const bool givesWay = GivesWayTo(other, obstruction.transform());
        if (sensor->sensorType != SensorTypes::FrontSensor || &other == this || !givesWay) return;
        AddOnce(other.yieldingVehicles, this);
    }
    // For a sensor, the entry is the sensor's own object and not its vehicle. Move gets the same
    // object from the collider and so finds it.
    AddOnce(aiState.detectedObstructions, &obstruction);
}

bool TrafficVehicleAI::GivesWayTo(const TrafficVehicleAI& other, const Transform& otherSensor) {
    if (other.aiState.parked || other.aiState.emergencyVehicle) return false;
    const TrafficRoad *mine = currentTrafficRoad.Get(), *theirs = other.currentTrafficRoad.Get();
    // On a turning road, this vehicle yields to one on a straight road if its own right of way is
    // equal or lower. With the roads swapped, this rule does not apply.
    giveWayForStraightRoad = !aiState.emergencyVehicle && mine && theirs && mine->direction != Direction::Straight &&
                             theirs->direction == Direction::Straight && mine->rightOfWay <= theirs->rightOfWay;

    // If just one of the two roads is known, the vehicles are not alike; if neither is, they are.
    const bool alike = mine && theirs ? mine->direction == theirs->direction || mine->rightOfWay == theirs->rightOfWay
                                      : mine == theirs;
    const bool shared =
        (mine && mine->rightOfWay == RightOfWay::Same) || (theirs && theirs->rightOfWay == RightOfWay::Same);
    // The search for a vehicle in front runs only when one of the three rules applies. For the
    // straight road rule it affects just this flag, since the result is true already.
    giveWayForVehiclesInFront = (giveWayForStraightRoad || alike || shared) &&
                                HasVehicleInFront(otherSensor, aiSensors.frontSensor->Child(0).transform());
    return giveWayForStraightRoad || giveWayForVehiclesInFront;
}

void TrafficVehicleAI::NoticeVehicle(TrafficVehicleAI& detectedAI) {
    // The link back is written only with a new entry. A vehicle sensed through several colliders
    // thus gets one link, and the single removal in Move is enough.
    if (AddOnce(aiState.detectedObstructions, &detectedAI.object())) {
        detectedAI.aiState.detectedByObstructions.emplace_back(object());
    }
    if (!currentTrafficRoad || !currentTrafficRoad->allowOvertake) return;
    // A trailer is judged by the vehicle that tows it, as that one sets the speed and changes
    // lanes.
    TrafficVehicleAI& leader = detectedAI.towVehicle ? *detectedAI.towVehicle : detectedAI;
    if (aiState.emergencyVehicle) leader.MakeWayForEmergency();

    // The last test covers a vehicle that is already in the overtaking lane.
    if (IsChangingLanes() || !IsLeftLaneFree() || aiState.targetOffset == *overtakeOffset) return;
    // With a maxSpeed of 50 and a setting of 0.2 the margin is 10 km/h: a leader in the same lane
    // is overtaken at 40, but not at 41.
    const float margin = aiConfig.maxSpeed * Manager().vehicleOvertaking.overtakeAtSpeedDifference;
    const bool holdsItUp =
        leader.aiState.currentOffset == aiState.currentOffset && aiConfig.maxSpeed - leader.SpeedInKph() >= margin;
    // A leader without a spline controller is passed whatever its speed or lane offset.
    if (!leader.splineController || holdsItUp) ForceOvertakeLane();
}

// Runs on the vehicle ahead, not on the emergency vehicle. It moves right if nothing is detected
// there, and otherwise drives faster to clear the lane.
void TrafficVehicleAI::MakeWayForEmergency() {
    if (IsChangingLanes()) return;
    const VehicleOvertakingClass& settings = Manager().vehicleOvertaking;
    if (aiState.detectedVehiclesRightSide.empty()) {
        ForceReturnLane();
    } else if (maxSpeedModifier <= settings.overtakeSpeedIncrease) {
        accelerationModifier = settings.overtakeAccelerationIncrease;
        // The square also ends the branch: an increase of 1.2 gives 1.44, which is above 1.2, so
        // further calls do not raise it again.
        maxSpeedModifier = Square(settings.overtakeSpeedIncrease);
        UpdateMaxSpeed();
    }
}

void TrafficVehicleAI::Crashed(const Collision& collision) {
    // Later contacts of a wreck are ignored, so its velocities and timers stay those of the first
    // crash.
    if (aiState.crashed) return;
    Object& other = collision.object();
    // Raised before any state changes, so listeners still see the vehicle as it was driving.
    Announce(aiEvents.onCrashedBefore, other);
    aiState.crashed = true;
    splineController->SetEnabled(false);
    aiSensors.sensors->SetActive(false);
    WithdrawFrontSensor();
    if (enableCrashEffects) ShowCrashEffects(collision.relativeVelocity.Length());
    if (vehicleBody) {
        BecomeWreck();
        PushOutOf(*collision.collider);
    }

    _player = other.Get<PlayerInTraffic>();
    // BecomeWreck has just zeroed the body's velocity, so the one to restore comes from the
    // calculated value.
    _vehicleVelocity = calculatedVelocity;
    if (_player) _playerVelocity = _player->currentVelocity;
    // A listener may keep this action and run it later. It therefore checks that the vehicle and
    // the player still exist.
    const auto restoreMotion = [self = Ref<TrafficVehicleAI>(this)] {
        if (!self) return;
        if (self->vehicleBody) self->vehicleBody->SetVelocity(self->_vehicleVelocity);
        if (self->_player && self->_player->body) self->_player->body->SetVelocity(self->_playerVelocity);
    };
    Announce(aiEvents.onCrashed, other, restoreMotion);
}

void TrafficVehicleAI::ShowCrashEffects(float impactSpeed) {
    hazard = true;
    // Marking the trailer as crashed makes its own Crashed return at once.
    if (trailer) trailer->aiState.crashed = trailer->hazard = true;
    // The hazard state applies at any impact speed, the smoke only from the configured minimum
    // upwards.
    if (!crashEffect || impactSpeed < Manager().vehicleConfig.minimumCrashVelocityForSmoke) return;
    Start(Utils::WaitAndDo([this] { crashEffect->object().SetActive(true); },
                           WaitOptions::After(CRASH_EFFECT_AFTER_SECONDS)));
}

void TrafficVehicleAI::BecomeWreck() {
    // A kinematic body ignores forces, so physics can take over the wreck only after this.
    vehicleBody->SetKinematic(false);
    vehicleBody->continuous = true;
    for (TrafficVehicleAI* vehicle : {this, trailer.Get()}) {
        if (!vehicle) continue;
        Rigidbody& body = *vehicle->vehicleBody;
        body.SetVelocity({});
        body.SetAngularVelocity({});
        body.interpolate = true;
        body.SetIncludeLayers(Manager().tagsAndLayers.trafficCollisionIncludeLayers);
        body.SetExcludeLayers(Utils::clearLayerMask);
        // The wreck collides with its original box. PushOutOf measures the overlap with that box,
        // so it has to run after this.
        vehicle->vehicleCollider->SetCenter(vehicle->originalColliderCenter);
        vehicle->vehicleCollider->SetSize(vehicle->originalColliderSize);
    }
    for (const auto& wheel : aiConfig.wheels) {
        if (wheel->wheelCollider) wheel->wheelCollider->SetEnabled(true);
    }
    if (trailer && trailer->coupling) trailer->coupling->settings.bodiesCollide = true;

    // Must be set before the timers start, as they count from it.
    wreckedAt = Time::Now();
    StartWreckTimers();
}

// Each waits only for what is left of its time, and one that is still running is left as it is.
void TrafficVehicleAI::StartWreckTimers() {
    // Called 3 seconds after the crash for a time of 10, this waits 7 seconds; once the time is
    // over it waits 0.
    const auto after = [this](float seconds) {
        return WaitOptions::After(std::max(0.0f, wreckedAt + seconds - Time::Now()));
    };
    const auto letPlayersThrough = [this] {
        const LayerMask players = Manager().tagsAndLayers.playerLayers;
        vehicleBody->SetExcludeLayers(players);
        if (trailer) trailer->vehicleBody->SetExcludeLayers(players);
    };
    // This timer is not started once its time has passed, whereas an overdue removal below still
    // runs, with no wait.
    if (!_letPlayersThroughRoutine && Time::Now() < wreckedAt + DRIVE_THROUGH_AFTER_SECONDS) {
        _letPlayersThroughRoutine = Start(Utils::WaitAndDo(letPlayersThrough, after(DRIVE_THROUGH_AFTER_SECONDS)));
    }
    if (!_removeWreckRoutine) {
        _removeWreckRoutine = Start(Utils::WaitAndDo([this] { ResetVehicle(); }, after(REMOVE_AFTER_SECONDS)));
    }
}

// Moves the whole body by the shortest way out of the other collider, so that the now dynamic
// wreck does not start inside it.
void TrafficVehicleAI::PushOutOf(const Collider& other) {
    const auto overlap = Physics::ComputePenetration(*vehicleCollider, vehicleCollider->transform().WorldPose(), other,
                                                     other.transform().WorldPose());
    if (!overlap) return;
    Transform& body = vehicleBody->transform();
    // With direction (0, 0, -1) and distance 0.3 the body moves 0.3 m towards negative z.
    body.SetPosition(body.Position() + overlap->direction * overlap->distance);
    // The position was written to the transform, and this passes it to physics now and not at the
    // next step.
    Physics::SyncTransforms();
}

}  // namespace Dorvu
