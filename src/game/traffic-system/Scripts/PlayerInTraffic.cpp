/*
 * Enters a player's vehicle in the traffic manager's list while it exists, and keeps a copy of its
 * body's velocity.
 */
#include "game/traffic-system/Scripts/PlayerInTraffic.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/traffic-system/Scripts/TrafficVehicleAI.h"

using namespace engine;

namespace Dorvu {

void PlayerInTraffic::WarnTrafficVehiclesInFront() {
    for (const auto& vehicle : trafficVehiclesInFront) {
        if (vehicle) vehicle->WarnTrafficVehicleInFront(true);
    }
}

void PlayerInTraffic::StopAtCrash(TrafficVehicleAI&, Object&, const Action&) {
    Log::Error("Please enable a vehicle physics package!");
}

void PlayerInTraffic::OnCreate() {
    // Fetched before the manager is looked up, so the velocity is followed even in a scene without
    // traffic.
    body = Get<Rigidbody>();
    const auto& manager = TrafficManager::Instance();
    if (!manager) return;
    manager->players.emplace_back(this);
    manager->vehicleEvents.onCrashed.Subscribe(this, &PlayerInTraffic::StopAtCrash);
}

// The copy is as old as this component's last update; without a body it keeps its last value.
void PlayerInTraffic::OnUpdate() {
    if (body) currentVelocity = body->Velocity();
}

void PlayerInTraffic::OnDestroy() {
    if (const auto& manager = TrafficManager::Instance()) RemoveFirst(manager->players, this);
}

}  // namespace Dorvu
