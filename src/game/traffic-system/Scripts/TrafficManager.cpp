/*
 * Starts the traffic pool, keeps the number of placed vehicles up to its maximum and passes
 * changes of settings on to the pool. Creation asks for a pool, and once trafficReady is set each
 * frame applies changed switches and then, when due, tops up. A reset only sends vehicles back;
 * the top-up is what places them again.
 */
#include "game/traffic-system/Scripts/TrafficManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/traffic-system/Scripts/TrafficVehicleAI.h"
#include "game/universal/Colors.h"
#include "game/universal/Instances.h"

using namespace engine;

namespace Dorvu {
namespace {

// Takes a copy, since a vehicle's listeners may change the pool.
void ForEach(TrafficManager::Vehicles vehicles, const std::function<void(TrafficVehicleAI&)>& action) {
    for (const auto& vehicle : vehicles) {
        if (vehicle) action(*vehicle);
    }
}

}  // namespace

void TrafficManager::OnCreate() {
    mainCamera = Camera::Main();
    trafficPoolContainer = CreateHiddenContainer("TEMPORARY TRAFFIC SPAWNER CONTAINER");
    InitializeTraffic(false);
}

void TrafficManager::InitializeTraffic(bool far) {
    if (!managingPlayer) {
        Log::Warning(
            "Traffic managing player is not assigned! (Call <color=\"{}\">InitializeTraffic()</color> after "
            "assigning a player)",
            Colors::LightCyan.hex);
        return;
    }
    // The vehicles are requested in the callback, since the pool is rebuilt by a routine.
    RegenerateVehiclePool(far, [this] { UpdateVehicles(static_cast<float>(trafficSpawning.maxVehicles)); });
}

void TrafficManager::OnUpdate() {
    if (!trafficReady || !managingPlayer) return;
    ApplySwitches();
    updateTime += Time::Delta();
    // Until a top-up has got through, it is tried in every frame instead of once a second.
    if (updateTime < UPDATE_SPEED && vehiclesInitialized) return;
    updateTime = 0;
    TopUp();
}

void TrafficManager::ApplySwitches() {
    // Stores the new value and compares the old one. As the stored values start false and both
    // switches default to true, the first ready frame applies both.
    if (std::exchange(shouldRepaint, enableSkins) != enableSkins) {
        ForEach(spawnedTrafficVehicles, [this](TrafficVehicleAI& vehicle) { vehicle.ForceRepaint(enableSkins); });
    }
    if (std::exchange(shouldUpdateCollisions, enablePlayerCollision) != enablePlayerCollision) {
        ForEach(spawnedTrafficVehicles, &TrafficVehicleAI::UpdateExcludeCollision);
    }
}

void TrafficManager::TopUp() {
    const int placed = totalEnabledTrafficVehicles;
    if (placed == trafficSpawning.maxVehicles || spawnableRoads->empty() || disabledTrafficVehicles.empty() ||
        spawnedTrafficVehicles.empty()) {
        return;
    }
    // One attempt for each missing vehicle: with 17 of 20 placed there are three, and a failed one
    // is left to the next top-up.
    for (int i = placed; i < trafficSpawning.maxVehicles; ++i) SelectAndEnableVehicle();
    vehiclesInitialized = true;
}

void TrafficManager::ResetTraffic() {
    // Set so that the refill waits for the timer; the full reset clears it instead.
    vehiclesInitialized = true;
    ResetTrafficInRadius({}, Infinity);
}

void TrafficManager::FullResetTraffic() {
    vehiclesInitialized = false;
    ResetTrafficInRadius({}, Infinity);
}

void TrafficManager::ResetTrafficInRadius(Vec3 position, float radius) {
    ForEach(spawnedTrafficVehicles, [&](TrafficVehicleAI& vehicle) {
        // The comparison is strict and squared: an infinite radius takes in every vehicle and a
        // radius of 0 none.
        const bool within = DistanceSquared(vehicle.transform().Position(), position) < Square(radius);
        // Inactive vehicles are passed over, as they are not on the road.
        if (within && vehicle.object().IsActive()) vehicle.ResetVehicle();
    });
}

void TrafficManager::ForceTrafficLOD0() {
    forceDebugLOD0 = true;
    ForEach(spawnedTrafficVehicles, [](TrafficVehicleAI& vehicle) { vehicle.UpdateLOD(0); });
}

void TrafficManager::ResetTrafficLOD() {
    forceDebugLOD0 = false;
    ForEach(spawnedTrafficVehicles, [](TrafficVehicleAI& vehicle) { vehicle.UpdateLOD(); });
}

}  // namespace Dorvu
