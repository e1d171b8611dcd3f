/*
 * Samples the traffic each time Look is called and keeps the worst it has seen of each kind, with
 * a description of where. Look compares the manager's vehicles with the tracks left by earlier
 * looks to tell which came or went, then has Follow bring the track of each one on the road up to
 * date. Follow calls CheckSignal when a vehicle enters a junction. What happens and ends between
 * two looks goes unseen. IsSound and Summary only read the results.
 */
#include "support/TrafficWatch.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/traffic-system/Scripts/PlayerInTraffic.h"
#include "game/traffic-system/Scripts/TrafficLights.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/traffic-system/Scripts/TrafficRoad.h"
#include "packages/spline/Follower.h"
#include "packages/spline/Spline.h"

using namespace engine;
using namespace Dorvu;

namespace test {
namespace {

std::string Describe(const TrafficVehicleAI& vehicle) {
    const Vec3 at = vehicle.vehicleContainer->Position();
    std::string text = fmt::format("{} at {:.1f},{:.1f} on {} at {:.0f} s, lane {:.1f} to {}", vehicle.object().Name(),
                                   at.x, at.z, vehicle.currentTrafficRoad->object().Name(), Time::Now(),
                                   vehicle.aiState.currentOffset, vehicle.aiState.targetOffset);
    for (const auto& obstruction : vehicle.aiState.detectedObstructions) {
        text += obstruction ? ", held by " + obstruction->Path() : ", held by nothing";
    }
    return text;
}

void Note(TrafficWatch::Worst& worst, float value, const TrafficVehicleAI& vehicle) {
    if (value > worst.value) worst = {value, Describe(vehicle)};
}

float Overlap(const TrafficVehicleAI& a, const TrafficVehicleAI& b) {
    const auto depth = Physics::ComputePenetration(*a.vehicleCollider, a.vehicleContainer->WorldPose(),
                                                   *b.vehicleCollider, b.vehicleContainer->WorldPose());
    return depth ? depth->distance : 0;
}

}  // namespace

void TrafficWatch::Look() {
    const TrafficManager& traffic = *TrafficManager::Instance();
    const Vec3 player = traffic.managingPlayer->transform().Position();
    std::vector<TrafficVehicleAI*> driving;
    float kph = 0;
    for (const auto& vehicle : traffic.spawnedTrafficVehicles) {
        const bool placed = vehicle->currentTrafficRoad && vehicle->object().IsActive();
        const Vec3 position = vehicle->transform().Position();
        const auto known = tracks.find(vehicle->Id());
        // A wreck is cleared on time, wherever the player is.
        if (looks > 0 && (known == tracks.end() ? placed : !placed && !known->second.crashed)) {
            // One that went is judged by the place its track last recorded, since its transform
            // may have been moved in the meantime.
            const Vec3 spot = placed ? position : known->second.position;
            // The inverse of the distance, so that the nearest change has the greatest value, as a
            // Worst needs: 100 m gives 0.01 and 130 m about 0.0077.
            if (const float closeness = 1 / Distance(spot, player); closeness > closestChange.value) {
                closestChange = {closeness, fmt::format("{:.0f},{:.0f} {}", spot.x, spot.z, placed ? "came" : "went")};
            }
        }
        if (!placed) tracks.erase(vehicle->Id());
        if (!placed) continue;
        const auto [entry, isNew] = tracks.try_emplace(vehicle->Id(), Track{.movedAt = Time::Now()});
        trailersSeen += isNew && vehicle->trailer;
        Follow(*vehicle, entry->second);
        // Holds only the vehicles gone through before this one, so each pair is tested once. The
        // 15 m limit spares distant pairs the collider test.
        for (const TrafficVehicleAI* other : driving) {
            if (Distance(position, other->transform().Position()) < 15) {
                if (const float depth = Overlap(*vehicle, *other); depth > deepestOverlap.value) {
                    deepestOverlap = {depth, Describe(*vehicle) + " and " + Describe(*other)};
                }
            }
        }
        driving.push_back(vehicle.Get());
        kph += vehicle->SpeedInKph();
    }
    ++looks;
    fewestVehicles = std::min(fewestVehicles, Count(driving));
    // A running mean that needs no history: 40 and then 44 vehicles give 40 + (44 - 40) / 2 = 42.
    // The count of looks has to be raised first, or the first look would divide by zero.
    meanVehicles += (Count(driving) - meanVehicles) / looks;
    meanKph += (kph / std::max(Count(driving), 1) - meanKph) / looks;
}

void TrafficWatch::Follow(TrafficVehicleAI& vehicle, Track& track) {
    const TrafficRoad& road = *vehicle.currentTrafficRoad;
    const Vec3 position = vehicle.transform().Position();
    // Measured from the last recorded place and not from the last look, so slow creeping adds up
    // to a move, while trembling within a metre stays a standstill.
    if (Distance(position, track.position) > 1) {
        track.position = position;
        track.movedAt = Time::Now();
    }
    Note(longestStandstill, Time::Now() - track.movedAt, vehicle);
    if (!road.isConnection) {
        const float offset = vehicle.aiState.currentOffset;
        // Relies on laneOffsets running from least to greatest. With lanes at 2 and 6, an offset
        // of 7.5 is max(-5.5, 1.5) = 1.5 off; between the lanes the value is negative.
        Note(furthestOffLane, std::max(road.laneOffsets.front() - offset, offset - road.laneOffsets.back()), vehicle);
    }
    if (vehicle.trailer) {
        Note(trailerOffHitch, Distance(vehicle.trailer->transform().Position(), vehicle.couplePoint->Position()),
             vehicle);
    }
    const bool changingLanes = vehicle.aiState.overtaking || vehicle.aiState.returning;
    // Counts the moment it begins, so overtaking that passes straight into returning is one
    // change.
    laneChanges += changingLanes && !track.changingLanes;
    track.changingLanes = changingLanes;
    turns += track.road != &road && road.direction != Direction::Straight;
    // Takes the follower's position as the vehicle's middle. On a road of 100 m that leads into a
    // connection, a vehicle 4.4 m long at 98 has its nose at 100.2 and so is in the junction.
    const float nose = vehicle.splineController->AbsolutePosition() + vehicle.vehicleCollider->Size().z / 2;
    const bool inJunction = road.isConnection || (vehicle.nextTrafficRoad && vehicle.nextTrafficRoad->isConnection &&
                                                  nose > road.spline->Length());
    if (!std::exchange(track.inJunction, inJunction) && inJunction) CheckSignal(vehicle);
    // Kept for the next look, which has to know whether a vehicle that has gone was a wreck.
    track.crashed = vehicle.aiState.crashed;
    track.road = vehicle.currentTrafficRoad;
}

// For a vehicle whose nose has just crossed a stop line. One that could not stop for yellow is through before red.
void TrafficWatch::CheckSignal(const TrafficVehicleAI& vehicle) {
    constexpr float OwnSignalWithin = 10;  // m
    for (const auto& lights : FindAllInScene<TrafficLights>()) {
        for (const auto& group : lights->lightGroups) {
            const auto& signal = group.lights.front();
            const Transform& blocker = signal.properties.obstruction->transform();
            if (Distance(blocker.Position().XZ(), vehicle.transform().Position().XZ()) > OwnSignalWithin) continue;
            // A dot product of 0.7 allows about 45 degrees, which leaves out nearby signals that
            // face cross or oncoming traffic.
            if (Dot(blocker.Forward(), vehicle.transform().Forward()) < 0.7f) continue;
            ++signalsPassed;
            if (!signal.properties.red->IsActiveSelf()) continue;
            ++redLightsRun;
            lastRedLightRun = fmt::format("{}, at {:.0f} km/h", Describe(vehicle), vehicle.SpeedInKph());
        }
    }
}

bool TrafficWatch::IsSound() const {
    // The closeness is an inverse, so this fails once a vehicle has come or gone within 130 m of
    // the player.
    return longestStandstill.value < 100 && deepestOverlap.value < 0.3f && furthestOffLane.value < 2 &&
           trailerOffHitch.value < 2 && closestChange.value < 1 / 130.0f && redLightsRun == 0;
}

std::string TrafficWatch::Summary() const {
    return fmt::format(
        "vehicles {:.1f} (fewest {}) at {:.0f} km/h; {} turns, {} lane changes, {} trailers; {} of {} signals at red "
        "{}\n"
        "standstill {:.0f} s: {}\noverlap {:.2f} m: {}\noff lane {:.2f} m: {}\noff hitch {:.2f} m: {}\n"
        "closest change {:.0f} m: {}",
        meanVehicles, fewestVehicles, meanKph, turns, laneChanges, trailersSeen, redLightsRun, signalsPassed,
        lastRedLightRun, longestStandstill.value, longestStandstill.where, deepestOverlap.value, deepestOverlap.where,
        furthestOffLane.value, furthestOffLane.where, trailerOffHitch.value, trailerOffHitch.where,
        1 / closestChange.value, closestChange.where);
}

}  // namespace test
