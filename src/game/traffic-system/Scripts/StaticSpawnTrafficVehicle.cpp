/*
 * Requests a vehicle from the traffic builder, waits for it and places it on the marker, holding
 * it until the next refresh or the marker's end.
 */
#include "game/traffic-system/Scripts/StaticSpawnTrafficVehicle.h"

#include "game/traffic-system/Scripts/TrafficVehiclesBuilder.h"
#include "game/universal/Instances.h"

using namespace engine;

namespace Dorvu {

void StaticSpawnTrafficVehicle::Refresh() {
    Loader::ReleaseInstance(std::exchange(_cache, nullptr));
    if (TrafficVehiclesBuilder::Instance()) Start(Initialize());
}

Routine StaticSpawnTrafficVehicle::Initialize() {
    // Kept across the wait: after two quick refreshes the calls hold 1 and 2, and the first finds
    // requests at 2 and gives its vehicle back.
    const int request = ++requests;
    const Future<Ref<Object>> vehicle = TrafficVehiclesBuilder::Instance()->AddStaticTrafficVehicle(
        vehicleCategory, vehicleType, true, crashed, allowNightLights);
    const Ref<Object> arrived = co_await vehicle;
    // A later refresh has asked for another.
    if (request != requests) {
        Loader::ReleaseInstance(arrived);
        co_return;
    }
    _cache = arrived;
    if (_cache) PlaceOn(*_cache, object());
}

void StaticSpawnTrafficVehicle::OnDestroy() {
    Loader::ReleaseInstance(_cache);
}

}  // namespace Dorvu
