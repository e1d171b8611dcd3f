/*
 * Holds vehicles at a junction by entering the junction itself among their obstructions, and frees
 * them by taking it out. A trigger entry files the vehicle under its road and either lets it
 * follow the open stream or makes it brake. About once a second the update opens a closed junction
 * for one waiting vehicle. The junction closes when the last vehicle allowed through leaves, is
 * withdrawn or is parked.
 */
#include "game/traffic-system/Scripts/TrafficIntersection.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/traffic-system/Scripts/TrafficRoad.h"
#include "game/traffic-system/Scripts/TrafficVehicleAI.h"
#include "game/traffic-system/Scripts/TrafficVehicleAIReferencer.h"
#include "game/universal/Utils.h"
#include "packages/spline/Connection.h"
#include "packages/spline/Spline.h"

using namespace engine;

namespace Dorvu {
namespace {

Ref<TrafficVehicleAI> VehicleOf(const Collider& collider) {
    const auto& manager = TrafficManager::Instance();
    if (!manager) return nullptr;
    return TrafficVehicleAIReferencer::VehicleOf(collider.object(), manager->tagsAndLayers.trafficVehicleTag);
}

}  // namespace

void TrafficIntersection::OnCreate() {
    if (const auto& manager = TrafficManager::Instance()) manager->intersections.emplace_back(object());
}

void TrafficIntersection::OnDestroy() {
    if (const auto& manager = TrafficManager::Instance()) RemoveFirst(manager->intersections, &object());
}

// Also learns roads: a road whose name contains one of the parts joins the allowed list before the
// vehicle itself is judged, so even a parked vehicle or a trailer can end the time in which all
// roads are managed.
bool TrafficIntersection::Manages(TrafficVehicleAI& vehicle) {
    const Ref<TrafficRoad>& road = vehicle.currentTrafficRoad;
    if (!road) return false;
    if (FindIf(allowedRoadNames, [&](const std::string& part) { return Contains(road->object().Name(), part); })) {
        allowedRoads.push_back(road);
    }
    if (vehicle.aiConfig.isStatic || vehicle.aiConfig.isTrailer || allowedVehicle == &vehicle) return false;
    return allowedRoads.empty() || Contains(allowedRoads, road);
}

void TrafficIntersection::OnTriggerEnter(Collider& other) {
    const Ref<TrafficVehicleAI> vehicle = VehicleOf(other);
    // AddOnce comes last, so that only managed vehicles are booked, and a second entry of a booked
    // one changes nothing.
    if (!vehicle || !Manages(*vehicle) || !AddOnce(allVehicles, vehicle)) return;
    roadVehiclesQueue[vehicle->currentTrafficRoad].push_back(vehicle);
    if (allowedVehicle && Contains(allowedVehicleRoads, vehicle->currentTrafficRoad->spline)) {
        // The newest follower takes over as the allowed vehicle, so the junction stays open until
        // that one has left, not just the first.
        allowedVehicle = vehicle;
    } else {
        AddOnce(vehicle->aiState.detectedObstructions, &object());
        vehicle->aiState.braking = true;
    }
    ++totalVehicles;
    vehicle->aiState.detectedByIntersection = this;
}

void TrafficIntersection::OnTriggerExit(Collider& other) {
    const Ref<TrafficVehicleAI> vehicle = VehicleOf(other);
    if (!vehicle || !Withdraw(*vehicle)) return;
    // A vehicle that leaves without having been released would otherwise go on braking for this
    // junction.
    LetGo(*vehicle);
    // Another junction may have claimed the vehicle meanwhile, and its claim must stay.
    if (vehicle->aiState.detectedByIntersection == this) vehicle->aiState.detectedByIntersection = nullptr;
}

bool TrafficIntersection::Withdraw(TrafficVehicleAI& vehicle) {
    if (!RemoveFirst(allVehicles, &vehicle)) return false;
    for (auto& entry : roadVehiclesQueue) RemoveFirst(entry.second, &vehicle);
    if (allowedVehicle == &vehicle) Close();
    --totalVehicles;
    return true;
}

void TrafficIntersection::OnUpdate() {
    updateTime += Time::Delta();
    // With no vehicles the time is not reset and keeps growing, so the first to arrive after a
    // quiet spell is considered at the next update.
    if (updateTime < UPDATE_SPEED || totalVehicles == 0) return;
    updateTime = 0;
    if (allowedVehicle && allowedVehicle->aiState.parked) Close();
    if (!allowedVehicle) ReleaseNext();
}

void TrafficIntersection::ReleaseNext() {
    std::vector<std::pair<Ref<TrafficRoad>, Vehicles>> queues;
    for (const auto& entry : roadVehiclesQueue) {
        if (entry.first && !entry.second.empty()) queues.push_back(entry);
    }
    Utils::Shuffle(queues);
    // The sort is stable, so roads of equal right of way keep their shuffled order and none of
    // them is favoured. With values 0, 1 and 0, the two zeros come first in random order, then the
    // 1.
    std::stable_sort(queues.begin(), queues.end(),
                     [](const auto& a, const auto& b) { return a.first->rightOfWay < b.first->rightOfWay; });

    const auto heldByJunctionAlone = [this](const Ref<TrafficVehicleAI>& vehicle) {
        // The list must hold this junction and nothing else; a vehicle that is also stuck behind
        // another would open the junction without being able to move.
        return vehicle && vehicle->aiState.detectedObstructions == ObjectList{object()};
    };
    for (const auto& entry : queues) {
        if (const auto* vehicle = FindIf(entry.second, heldByJunctionAlone)) return Open(**vehicle);
    }
}

void TrafficIntersection::Open(TrafficVehicleAI& vehicle) {
    allowedVehicle = vehicle;
    const Ref<spline::Spline> lane = vehicle.currentTrafficRoad->spline;
    // Every spline joined at the lane's first point shares the opening, so vehicles arriving on
    // those may follow. An unconnected lane opens alone.
    if (const auto& connection = lane->FirstPoint()->GetConnection()) {
        for (const auto& point : connection->ControlPoints()) allowedVehicleRoads.emplace_back(point->Owner());
    } else {
        allowedVehicleRoads.push_back(lane);
    }
    LetGo(vehicle);
}

void TrafficIntersection::Close() {
    allowedVehicle = nullptr;
    allowedVehicleRoads.clear();
}

void TrafficIntersection::LetGo(TrafficVehicleAI& vehicle) const {
    RemoveFirst(vehicle.aiState.detectedObstructions, &object());
    // Other obstructions still hold the vehicle, so the brake is released only when the list is
    // empty.
    vehicle.aiState.braking = !vehicle.aiState.detectedObstructions.empty();
}

}  // namespace Dorvu
