// A vehicle's lane changes, and where its front sensor looks.
#include <algorithm>

#include "engine/physics/Collider.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/traffic-system/Scripts/TrafficRoad.h"
#include "game/traffic-system/Scripts/TrafficVehicleAI.h"
#include "game/universal/Utils.h"
#include "packages/spline/Follower.h"
#include "packages/spline/Spline.h"

using namespace engine;

namespace Dorvu {
namespace {

// Shifts a vehicle sideways between lanes and aims its front sensor at the lane it is heading for.
// Lanes are offsets from the road's curve, smaller to the left for overtaking and larger to the
// right for returning. A change sets a target offset and draws the next road again, and each tick
// then eases the current offset towards the target. On arrival the offset snaps into place, the
// speed modifiers go back to 1 and the neighbouring lanes are looked up afresh.
constexpr float StandingBelowSpeed = 1;  // m/s
// Easing closes only a share of the gap each time and would never quite arrive, so the last 5 cm
// are skipped.
constexpr float InLaneWithin = 0.05f;    // m

// A range of -5 to 15 gives a box 20 long with its centre at 5. The two lengths are added, so the
// range has to reach from 0 or behind to 0 or ahead.
void Stretch(BoxCollider& box, Vec2 range) {
    box.SetSize({box.Size().x, box.Size().y, std::abs(range.x) + std::abs(range.y)});
    box.SetCenter({box.Center().x, box.Center().y, (range.x + range.y) / 2});
}

}  // namespace

void TrafficVehicleAI::InitializeSideSensors() {
    Stretch(*aiSensors.rightSideSensor, Manager().vehicleOvertaking.returnLaneCheckRange);
    Stretch(*aiSensors.leftSideSensor, Manager().vehicleOvertaking.overtakeLaneCheckRange);
}

// Relies on laneOffsets rising: the last lane below the current offset and the first above it are
// the nearest ones. With lanes -6, -2, 2 and 6 and an offset of 2, they are -2 and 6. In an
// outermost lane one side stays empty.
void TrafficVehicleAI::GetSideLanes() {
    overtakeOffset = returnOffset = std::nullopt;
    for (const int lane : currentTrafficRoad->laneOffsets) {
        const auto offset = static_cast<float>(lane);
        if (offset < aiState.currentOffset) overtakeOffset = offset;
        if (offset > aiState.currentOffset && !returnOffset) returnOffset = offset;
    }
}

// The offset on the chosen side must exist, as it is read unchecked. The start is kept in
// previousOffset, from which MoveSideways measures progress, and the target must be set before
// GetNextRoad, which chooses by it.
void TrafficVehicleAI::BeginLaneChange(Direction side) {
    aiState.overtaking = side == Direction::Left;
    aiState.returning = side == Direction::Right;
    aiState.previousOffset = aiState.currentOffset;
    aiState.targetOffset = aiState.overtaking ? *overtakeOffset : *returnOffset;
    GetNextRoad();
}

void TrafficVehicleAI::ForceOvertakeLane() {
    if (!initialized || !overtakeOffset) return;
    // Both modifiers last until FinishLaneChange. They are set before UpdateMaxSpeed, which
    // multiplies the new target speed by one of them.
    accelerationModifier = Manager().vehicleOvertaking.overtakeAccelerationIncrease;
    maxSpeedModifier = Manager().vehicleOvertaking.overtakeSpeedIncrease;
    UpdateMaxSpeed();
    BeginLaneChange(Direction::Left);
}

void TrafficVehicleAI::ForceReturnLane() {
    if (initialized && returnOffset) BeginLaneChange(Direction::Right);
}

// Turns a running change around from where the vehicle is. Halfway from 2 to -2, it now heads for
// 2 again and overtaking becomes returning.
void TrafficVehicleAI::ForceContinueLane() {
    if (!initialized) return;
    std::swap(aiState.previousOffset, aiState.targetOffset);
    std::swap(aiState.overtaking, aiState.returning);
    GetNextRoad();
}

void TrafficVehicleAI::SwitchLanes() {
    // The timer starts again from 0 whenever neither side is free.
    returnTimer = IsLeftLaneFree() || IsRightLaneFree() ? returnTimer + UPDATE_SPEED : 0;
    const TrafficRoad& road = *currentTrafficRoad;
    if (!road.allowOvertake && IsChangingLanes()) {
        AbandonLaneChange();
    } else {
        if (road.allowOvertake) PassStandingObstruction();
        const auto exitOffset = static_cast<float>(road.to);
        if (road.isConnection && road.from != road.to && aiState.targetOffset != exitOffset &&
            splineController->RelativePosition() > START_SWITCH_POSITION) {
            // In a junction that changes lanes, the vehicle drifts to the exit lane without the
            // overtaking or returning flag being set, so it keeps its normal speed modifiers.
            aiState.targetOffset = exitOffset;
        } else if (road.allowOvertake && !IsChangingLanes() && IsRightLaneFree() &&
                   returnTimer >= aiState.returnDelay) {
            ForceReturnLane();
        }
    }
    const bool frozen = aiState.crashed || aiState.braking || Manager().enableForcedBrake;
    // A frozen vehicle keeps its current offset, so a change that was interrupted goes on later
    // from the same place.
    if (!frozen && aiState.currentOffset != aiState.targetOffset) MoveSideways();
}

// Settles for the lane nearest to where the vehicle is now: at 1.2 with lanes -2 and 2 it takes 2.
// On a tie the first lane in the list wins, and without lanes the vehicle goes to the middle.
void TrafficVehicleAI::AbandonLaneChange() {
    const std::vector<int>& lanes = currentTrafficRoad->laneOffsets;
    const auto nearest = std::min_element(lanes.begin(), lanes.end(), [this](int a, int b) {
        return std::abs(a - aiState.currentOffset) < std::abs(b - aiState.currentOffset);
    });
    aiState.targetOffset = lanes.empty() ? 0 : static_cast<float>(*nearest);
    aiState.overtaking = aiState.returning = false;
    GetNextRoad();
}

// This only picks the lane, left before right. SwitchLanes moves nothing while braking is set, so
// the sideways movement starts once braking has ended.
void TrafficVehicleAI::PassStandingObstruction() {
    if (splineController->speed > StandingBelowSpeed || !aiState.braking || IsChangingLanes()) return;
    if (IsLeftLaneFree() && aiState.targetOffset != *overtakeOffset) {
        ForceOvertakeLane();
    } else if (IsRightLaneFree() && aiState.targetOffset != *returnOffset) {
        ForceReturnLane();
    }
}

void TrafficVehicleAI::MoveSideways() {
    const VehicleConfigClass& config = Manager().vehicleConfig;
    switchSpeed = UPDATE_SPEED / config.laneChangeSpeed.Evaluate(SpeedInKph());
    // Outside a lane change the share grows with the speed, so a standing vehicle does not slide
    // sideways.
    const float share = IsChangingLanes() ? switchSpeed : SpeedInKph() * SWITCH_SPEED_MODIFIER * UPDATE_SPEED;
    aiState.currentOffset = Lerp(aiState.currentOffset, aiState.targetOffset, share);

    if (std::abs(aiState.targetOffset - aiState.currentOffset) < InLaneWithin) {
        FinishLaneChange();
    } else if (IsChangingLanes()) {
        // Progress runs from -1 at the old lane through 0 halfway to 1 at the new one, and the
        // curve turns it into the body's yaw.
        const float progress =
            Utils::ScaleRange(aiState.currentOffset, aiState.previousOffset, aiState.targetOffset, -1, 1);
        const float turn = config.laneChangeRotationMultiplier * config.laneChangeRotation.Evaluate(progress);
        vehicleContainer->SetLocalEuler(transform().Up() *
                                        Utils::FixRotationDegrees(aiState.overtaking ? -turn : turn));
    }
    PlaceInLane();
}

// The modifiers go back to 1 before UpdateMaxSpeed uses them, and the current offset is settled
// before GetSideLanes compares lanes with it. Junction drifts and abandoned changes end here too.
void TrafficVehicleAI::FinishLaneChange() {
    aiState.currentOffset = aiState.targetOffset;
    aiState.overtaking = aiState.returning = false;
    aiState.returnDelay = RandomIn(Manager().vehicleOvertaking.returnDelayRange);
    vehicleContainer->SetLocalRotation(Quat::Identity);
    accelerationModifier = maxSpeedModifier = 1;
    returnTimer = 0;
    UpdateMaxSpeed();
    GetNextRoad();
    GetSideLanes();
}

void TrafficVehicleAI::PlaceInLane() {
    vehicleContainer->SetLocalPosition(Manager().vehicleConfig.pivotOffset + Vec3::Right * aiState.currentOffset);
    Announce(aiEvents.onLaneChanged, vehicleContainer->LocalPosition(), vehicleContainer->LocalRotation());
}

void TrafficVehicleAI::UpdateSensors() {
    if (aiState.crashed) return;
    // A parked vehicle keeps its last aim, unless it is about to pull out and has to look into the
    // new lane.
    if (!aiState.parked || IsChangingLanes()) AimFrontSensor();

    // It stays short while the vehicle pulls out, or what it is passing would hold it back.
    const TrafficManager& manager = Manager();
    const bool pullingOut =
        IsChangingLanes() && Utils::ScaleRange(aiState.currentOffset, aiState.previousOffset, aiState.targetOffset, 0,
                                               1) <= manager.vehicleOvertaking.minSensorSizeDuringLaneSwitch;
    Vec3 factor = minimumFrontSensorScale;
    if (!pullingOut) {
        // With a multiplier of 2, driving at 40 with a target of 80 adds 1 to the length factor.
        factor.z += manager.vehicleSensors.frontSensorSizeBySpeedMultiplier * SpeedInKph() / aiState.targetSpeed;
    }
    Transform& sensor = aiSensors.frontSensor->transform();
    // Scaling starts from the original size, so the sensor does not grow from tick to tick.
    const Vec3 scale = Scale(originalFrontSensorScale, factor);
    if (scale != sensor.LocalScale()) sensor.SetLocalScale(scale);
}

void TrafficVehicleAI::AimFrontSensor() {
    Transform& sensor = aiSensors.frontSensor->transform();
    const float reach = sensor.LocalPosition().z + sensor.LocalScale().z;
    lookTargetAbsolutePosition = splineController->AbsolutePosition() + reach;
    // At 90 m on a road of 100 m, a reach of 20 m goes past the end, and the sensor then looks
    // along the next road.
    const bool onThisRoad = aiState.currentSpline && lookTargetAbsolutePosition < aiState.currentSpline->Length();
    const Ref<spline::Spline>& curve = onThisRoad ? aiState.currentSpline : aiState.nextSpline;
    // With no road beyond the end, the sensor keeps the direction it had.
    if (!curve) {
        targetLookRotation = Vec3::Zero;
        return;
    }
    const Vec3 point = curve->transform().ToWorldPoint(curve->PointAt(onThisRoad ? lookTargetAbsolutePosition : reach));
    // Using the target offset turns the sensor towards the new lane before the vehicle gets there.
    targetLookRotation = point + sensor.Right() * aiState.targetOffset;
    sensor.LookAt(targetLookRotation);
}

}  // namespace Dorvu
