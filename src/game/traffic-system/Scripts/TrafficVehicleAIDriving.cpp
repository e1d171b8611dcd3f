// A vehicle's tick: its speed, its wheels, its choice of road and of trailer.
#include <algorithm>
#include <numeric>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text3D.h"
#include "game/traffic-system/Scripts/TrafficAudioController.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/traffic-system/Scripts/TrafficRoad.h"
#include "game/traffic-system/Scripts/TrafficVehicleAI.h"
#include "game/traffic-system/Scripts/TrafficVehiclesBuilder.h"
#include "game/traffic-system/Scripts/TrafficWheelData.h"
#include "game/universal/Utils.h"
#include "packages/spline/Connection.h"
#include "packages/spline/Follower.h"
#include "packages/spline/Spline.h"

using namespace engine;

namespace Dorvu {
namespace {

// Moves a vehicle along its road through a per-frame update that saves up time and runs one tick
// once UPDATE_SPEED has gathered. The tick looks up the current road and sets the speed, and
// sensors, lanes, wheels and lights then work from that speed. The speed lives in the spline
// follower in m/s, while the limits are kept in km/h. At a road's end the follower is put on the
// next road, which was drawn beforehand from the connection at the end point. A vehicle with no
// next road, or with no detected player, is reset instead.
constexpr float ParkedBelowKph = 1;
constexpr float StopBelowSpeed = 0.1f;  // m/s
constexpr float HoldSeconds = 3.6f;     // of travel before a road's end, from which a hold brakes
constexpr float CurveLead = 0.1f;       // how far ahead of the present speed the two speed curves are read
constexpr float SmallestStep = 0.1f;

// At half the limit the curve is read at 0.6. The result stays between 0.1 and 1, so a curve that
// falls to 0 cannot leave the speed stuck, and one that rises above 1 cannot give more than the
// full configured step.
float StepShare(const Curve& curve, float shareOfLimit) {
    return Clamp(curve.Evaluate(shareOfLimit + CurveLead), SmallestStep, 1.0f);
}

}  // namespace

float TrafficVehicleAI::SpeedInKph() const {
    return splineController ? splineController->speed * Utils::MS_TO_KMH : 0;
}

// Velocity is taken from how far the body moved since the last physics step, not from the
// follower's speed. Moving 0.2 m in a step of 0.02 s gives 10 m/s.
void TrafficVehicleAI::OnPhysicsStep() {
    if (aiConfig.isStatic || aiConfig.isTrailer || !vehicleBody) return;
    const Vec3 position = vehicleBody->transform().Position();
    calculatedVelocity = (position - std::exchange(previousPositionForVelocity, position)) / Time::PhysicsStep;
}

void TrafficVehicleAI::OnUpdate() {
    const bool paused = Manager().enablePause;
    const bool drives = !aiConfig.isStatic && !aiConfig.isTrailer;
    // Most frames find it as it should be.
    if (drives && splineController && !aiState.crashed && splineController->IsEnabled() == paused) {
        // The follower is touched only when its state is the wrong one for the pause flag. Crashed
        // vehicles are left out, so the end of a pause does not set a wreck driving again.
        splineController->SetEnabled(!paused);
    }
    // Leaving before the clock is advanced keeps paused time from counting towards the next tick.
    if (paused) return;

    updateTime += Time::Delta();
    // Static vehicles get no Tick, so their lamps, hazard blinking and sound are served here at
    // the same interval.
    if (aiConfig.isStatic && updateTime >= UPDATE_SPEED) {
        updateTime = 0;
        UpdateLights();
        Hazard();
        UpdateAudio();
    }
    if (!drives || !aiEnabled) return;

    // This runs each frame and not each tick, because the wait is counted down with the frame's
    // own delta.
    HoldAtLaneEnd();
    // Until a physics step has run, no player's sphere can have reported a vehicle that was just placed.
    if (updateTime < UPDATE_SPEED || Time::StepCount() == placedAtStep) return;
    updateTime = 0;
    Tick();
}

void TrafficVehicleAI::HoldAtLaneEnd() {
    // Most vehicles hold nowhere, and then the follower need not be read every frame.
    waiting = false;
    // With no wait left, waiting stays false and the vehicle may drive on over the end.
    if (!(stopForSeconds > 0) || !aiState.currentSpline) return;
    const float speed = splineController->speed;
    // At 10 m/s the hold begins 3.6 * 11 = 39.6 m before the end, at 5 m/s 21.6 m. The added 1
    // leaves a zone of 3.6 m at standstill, so a vehicle stopped near the end still counts as
    // waiting.
    waiting = splineController->AbsolutePosition() > aiState.currentSpline->Length() - HoldSeconds * (speed + 1);
    // The wait runs down only once the speed rounds to 0. Time spent braking does not shorten it.
    if (waiting && Round(speed) == 0) stopForSeconds -= Time::Delta();
}

// The order matters. Acceleration sets the limit that the audio reads, and UpdateLights picks the
// signal direction and takes the brake sample that Signaling and Braking then use.
void TrafficVehicleAI::Tick() {
    if (aiState.detectedPlayers.empty()) {
        ResetVehicle();
        return;
    }
    GetCurrentRoadAndInitialize();
    // The steps below read the current road without another check, SwitchLanes among them.
    if (!currentTrafficRoad) return;

    Acceleration();
    UpdateAudio();
    UpdateSensors();
    Alert();
    SwitchLanes();
    RotateWheels();
    UpdateLights();
    Signaling(signalDirection);
    Braking();
    Flashing();
    Hazard();
    CheckEndReached();
    // UpdateSensors reads this in the next tick and stops aiming the front sensor of a parked
    // vehicle. Waiting at a road's end or a forced brake does not count as parked.
    aiState.parked = aiState.braking && SpeedInKph() < ParkedBelowKph;
    if (Manager().enableDebug && vehicleText) UpdateDebugText();
}

void TrafficVehicleAI::UpdateAudio() {
    if (aiAudio.audioController) aiAudio.audioController->UpdateAudios(SpeedInKph(), aiConfig.maxSpeed);
}

void TrafficVehicleAI::UpdateDebugText() {
    // This is a reference, so a camera found here is stored in the manager and later calls need no
    // new search.
    Ref<Camera>& camera = Manager().mainCamera;
    if (!camera) camera = Camera::Main();
    if (camera) vehicleText->transform().SetRotation(camera->transform().Rotation());
    if (aiState.crashed) {
        vehicleText->SetText(std::string(CRASHED_TEXT));
        return;
    }
    std::string text = Utils::GetStringFromPool(std::trunc(SpeedInKph()));
    text += SPEED_TEXT;
    if (aiState.braking || Manager().enableForcedBrake) text += BRAKING_TEXT;
    if (nextTrafficRoad && nextTrafficRoad->direction != Direction::Straight) {
        text += nextTrafficRoad->direction == Direction::Right ? DIRECTION_RIGHT_TEXT : DIRECTION_LEFT_TEXT;
    }
    vehicleText->SetText(text + additionalText);
}

// Acceleration and the brake lamps go by all three reasons. SwitchLanes leaves out waiting, so a
// vehicle held at a road's end may still move sideways.
bool TrafficVehicleAI::IsHeld() const {
    return aiState.braking || waiting || Manager().enableForcedBrake;
}

// The sensor looks at the lane ahead, so this measures the coming bend.
float TrafficVehicleAI::FrontSensorYaw() const {
    const Vec3 aim = aiSensors.frontSensor->transform().LocalRotation() * Vec3::Forward;
    // The angle is signed, positive to the right: an aim of x 0.5 and z 0.87 gives about 30
    // degrees.
    return std::atan2(aim.x, aim.z) * RadToDeg;
}

void TrafficVehicleAI::Acceleration() {
    if (aiState.crashed) return;
    const VehicleConfigClass& config = Manager().vehicleConfig;
    // During a lane change the sensor points at the new lane, and that angle would be taken for a
    // bend. The last limit is kept until the change is over.
    if (!IsChangingLanes()) {
        const float bend = std::min(std::abs(FrontSensorYaw()), MAX_ANGLE);
        // The limit is worked out from targetSpeed, so slowdowns do not pile up from tick to tick.
        // A target of 80 and a curve value of 2 give 40 km/h.
        aiConfig.maxSpeed = aiState.targetSpeed / config.roadCurveSlowDown.Evaluate(bend);
    }
    // Clamp01 turns a downhill slope into 0, so only climbing changes the acceleration. A forward
    // y of 0.5 is a climb of 30 degrees.
    const float climb = std::asin(Clamp01((transform().LocalRotation() * Vec3::Forward).y)) * RadToDeg;
    aiConfig.accelerationSpeed = originalAccelerationSpeed / config.roadCurveSlowDown.Evaluate(climb);

    float& speed = splineController->speed;
    const float share = SpeedInKph() / aiConfig.maxSpeed;
    if (IsHeld()) {
        const float loss = aiConfig.decelerationSpeed * StepShare(config.decelerationCurve, share);
        // Steps alone could shrink towards 0 without a clean stop, so anything below 0.1 m/s
        // becomes 0. The max keeps a large step from driving the vehicle backwards.
        speed = speed < StopBelowSpeed ? 0 : std::max(speed - loss, 0.0f);
    } else if (SpeedInKph() < aiConfig.maxSpeed) {
        // One step may carry the speed past the limit. The next tick then sets it back to exactly
        // the limit.
        speed += aiConfig.accelerationSpeed * accelerationModifier * StepShare(config.accelerationCurve, share);
    } else {
        // There is no gradual slowing here: when a bend lowers the limit, the speed drops to it
        // within one tick.
        speed = aiConfig.maxSpeed * Utils::KMH_TO_MS;
    }
    Announce(aiEvents.onSpeedChanged, speed, splineController->AbsolutePosition());
}

// A custom speed takes the place of both the road's limit and the vehicle's own, of which
// otherwise the lower counts. With a road at 80, a vehicle at 120, a draw of 0.9 and a modifier of
// 1, the target is 72 km/h. The draw is made anew at each call, so the pace can change after a
// lane change.
void TrafficVehicleAI::UpdateMaxSpeed() {
    if (aiConfig.customSpeed != 0) {
        aiState.targetSpeed = aiConfig.customSpeed;
    } else if (currentTrafficRoad) {
        aiState.targetSpeed = std::min(currentTrafficRoad->maxSpeed, resetOriginalMaxSpeed);
    }
    aiState.targetSpeed *= RandomIn(Manager().vehicleConfig.randomDefaultSpeedRange) * maxSpeedModifier;
}

void TrafficVehicleAI::RotateWheels() {
    if (!rotateWheels) return;
    const VehicleConfigClass& config = Manager().vehicleConfig;
    const float yaw = FrontSensorYaw();
    for (const auto& wheel : aiConfig.steerableWheels) {
        // A yaw of 10 degrees and a ratio of 1.5 steer the wheel by 15, as long as
        // maxWheelRotation allows it.
        const float lock = Clamp(yaw * wheel->ratio, -config.maxWheelRotation, config.maxWheelRotation);
        Transform& node = *wheel->steerableChild;
        // UPDATE_SPEED serves as the share of the remaining turn made in this tick, so the wheel
        // eases into its angle instead of jumping.
        node.SetLocalRotation(Lerp(node.LocalRotation(), Quat::AngleAxis(lock, Vec3::Up), UPDATE_SPEED));
    }

    const bool rolls = splineController->speed >= MINIMUM_SPEED;
    // The number of km/h is used as degrees per tick, so at 50 km/h a wheel turns 50 degrees each
    // time.
    if (rolls) wheelRotationAmount = {SpeedInKph(), 0, 0};
    const Quat roll = Quat::AngleAxis(wheelRotationAmount.x, Vec3::Right);
    // Trailers run no tick of their own, so the towing vehicle turns their wheels with its own
    // speed and crash state.
    for (const TrafficVehicleAI* vehicle : {this, trailer.Get()}) {
        if (!vehicle) continue;
        for (const auto& wheel : vehicle->aiConfig.wheels) {
            Transform& node = *wheel->rollableChild;
            if (aiState.crashed && wheel->wheelCollider) {
                wheel->wheelCollider->brakeTorque = config.brakeTorqueAfterCrash;
                node.SetPose(wheel->wheelCollider->WorldPose());
            }
            // Normalizing keeps rounding errors from adding up, as the rotation is multiplied onto
            // itself tick after tick.
            if (rolls) node.SetLocalRotation((node.LocalRotation() * roll).Normalized());
        }
    }
}

// A follower that has a speed and yet stands still has missed its road's end.
void TrafficVehicleAI::CheckEndReached() {
    checkEndTime += UPDATE_SPEED;
    if (checkEndTime < CHECK_END_REACHED_SPEED) return;
    // The timer is not cleared here, so the check is made up on the first tick in which the
    // vehicle drives again.
    if (splineController->speed <= 0 || aiState.braking || aiState.crashed) return;
    checkEndTime = 0;
    if (previousSplinePosition == splineController->AbsolutePosition()) OnEndReached();
    // The position is read again because OnEndReached may have put the follower at the start of
    // another road.
    previousSplinePosition = splineController->AbsolutePosition();
}

void TrafficVehicleAI::OnEndReached() {
    if (aiConfig.isStatic) return;
    if (currentTrafficRoad) stopForSeconds = currentTrafficRoad->waitSecondsAtEnd;
    if (!aiState.nextSpline || aiState.nextSpline == aiState.currentSpline) {
        ResetVehicle();
        return;
    }
    splineController->SetSpline(aiState.nextSpline);
    splineController->SetAbsolutePosition(0);
    // The checks below compare the previous road with the current one, so the lookup has to come
    // first.
    GetCurrentRoadAndInitialize();

    // A vehicle in lane 4 that enters a road with lanes -4 and 0 has lost its lane and must merge,
    // here to the left into 0. Coming off a junction road does not count as losing a lane.
    const bool laneEnded = previousTrafficRoad && !previousTrafficRoad->isConnection &&
                           !Contains(currentTrafficRoad->laneOffsets, TruncateToInt(aiState.targetOffset));
    if (!laneEnded || (!returnOffset && !overtakeOffset)) return;
    aiState.returnDelay = 0;
    BeginLaneChange(returnOffset ? Direction::Right : Direction::Left);
}

// The draw depends on targetOffset, so it is repeated whenever that lane changes. At a dead end
// both the next spline and the next road stay null, and OnEndReached then resets the vehicle.
void TrafficVehicleAI::GetNextRoad() {
    aiState.nextSpline = nullptr;
    nextTrafficRoad = nullptr;
    const auto end = aiState.currentSpline ? aiState.currentSpline->LastPoint() : nullptr;
    if (!end || !end->GetConnection()) return;

    // A junction lane that starts from another lane than its own is a last resort.
    segments.clear();
    backupSegments.clear();
    for (const auto& point : end->GetConnection()->ControlPoints()) {
        // A connection also holds the points of roads that end here. A road can be entered only
        // where the point is not its last.
        if (point == point->Owner().LastPoint()) continue;
        const auto road = point->Owner().Get<TrafficRoad>();
        if (road == currentTrafficRoad || !road->Admits(aiConfig.category)) continue;
        // For a vehicle bound for lane 2, a junction road from -2 to 2 goes to the backups. One
        // from -2 to -2 is a first choice whatever the vehicle's lane.
        const bool fromOtherLane =
            road->isConnection && road->from != road->to && road->from != TruncateToInt(aiState.targetOffset);
        (fromOtherLane ? backupSegments : segments).push_back(point);
    }
    const auto& candidates = segments.empty() ? backupSegments : segments;
    if (candidates.empty()) return;

    nextTrafficRoad = Random::Stream().Pick(candidates)->Owner().Get<TrafficRoad>();
    aiState.nextSpline = nextTrafficRoad->spline;
    Announce(aiEvents.onRoadChanged, currentTrafficRoad, nextTrafficRoad);
}

// True when self is the one ahead. Each side measures how far the other lies before it: with both
// heading along z, self at 10 and target at 0, it compares 10 with -10. Two vehicles facing each
// other head-on give equal values and so false.
bool TrafficVehicleAI::HasVehicleInFront(const Transform& self, const Transform& target) {
    const Vec3 toSelf = self.Position() - target.Position();
    return Dot(toSelf, target.Forward()) > Dot(-toSelf, self.Forward());
}

// A delay of 0 lets SwitchLanes move this vehicle to the right as soon as that lane is free. An
// emergency vehicle gives way only if flashOrHorn is set.
void TrafficVehicleAI::WarnTrafficVehicleInFront(bool flashOrHorn) {
    if (!IsChangingLanes() && (flashOrHorn || !aiState.emergencyVehicle)) aiState.returnDelay = 0;
}

void TrafficVehicleAI::ResetTrailer() {
    if (!_resetTrailerCoroutine) _resetTrailerCoroutine = Start(ResetTrailerRoutine());
}

// The loader lets go of a trailer at once and makes the next inside the call, so this ends where it starts.
Routine TrafficVehicleAI::ResetTrailerRoutine() {
    ReleaseTrailer();
    // The test for more than 0 keeps a vehicle with no possibility from towing when the draw is
    // exactly 0. The Contains test guards the lookup in ChooseTrailer.
    const bool tows = aiConfig.trailerPossibility > 0 && Manager().trafficTrailers.Contains(aiConfig.category) &&
                      Random::Value() <= aiConfig.trailerPossibility;
    if (tows) {
        ChooseTrailer();
        Manager().CoupleTrailer(this, trailer);
    } else if (trailerSafeArea) {
        trailerSafeArea->Get<BoxCollider>()->SetEnabled(false);
    }
    _resetTrailerCoroutine = {};
    co_return;
}

// Draws a model by weight. With weights 1 and 3 the draw lies between 0 and 4, and 2.5 falls into
// the second span, from 1 to 4.
void TrafficVehicleAI::ChooseTrailer() {
    TrafficManager& manager = Manager();
    const TrafficManager::VehiclePossibility& models = manager.trafficTrailers.At(aiConfig.category);
    const std::vector<float>& weights = models.possibilities;
    trailerPossibilityCounter = 0;
    trailerRandomNumber = Random::Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
    for (int model = 0; model < Count(weights); ++model) {
        const float next = trailerPossibilityCounter + weights[model];
        // A span includes its start but not its end, so a model of weight 0 has an empty span and
        // is never chosen.
        if (trailerRandomNumber < trailerPossibilityCounter || trailerRandomNumber >= next) {
            trailerPossibilityCounter = next;
            continue;
        }
        const auto& assets = TrafficVehiclesBuilder::Instance()->buildedAssets.At(aiConfig.category);
        const InstanceHandle handle =
            Loader::Instantiate(assets.at(models.indices[model]).assetReference, {manager.object()});
        manager.handles.push_back(handle);
        if (handle.Result()) trailer = handle.Result()->Get<TrafficVehicleAI>();
        return;
    }
}

// Does nothing without a trailer, so repeated calls do no harm. The pointer is cleared last, and
// code that tests it then passes the trailer over.
void TrafficVehicleAI::ReleaseTrailer() {
    if (!trailer) return;
    trailer->object().SetActive(false);
    Loader::ReleaseInstance(trailer->object());
    trailer = nullptr;
}

void TrafficVehicleAI::RemoveTrailer() {
    ReleaseTrailer();
    _resetTrailerCoroutine = {};
}

}  // namespace Dorvu
