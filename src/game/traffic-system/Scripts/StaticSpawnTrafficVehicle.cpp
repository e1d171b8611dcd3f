#include "game/traffic-system/Scripts/StaticSpawnTrafficVehicle.h"

#include "game/traffic-system/Scripts/TrafficVehiclesBuilder.h"
#include "game/universal/Instances.h"

using namespace engine;

namespace Dorvu {

void StaticSpawnTrafficVehicle::Refresh() {
    if (request) return;
    Loader::ReleaseInstance(std::exchange(_cache, nullptr));
    if (TrafficVehiclesBuilder::Instance()) request = Start(Initialize());
}

Routine StaticSpawnTrafficVehicle::Initialize() {
    const Future<Ref<Object>> vehicle = TrafficVehiclesBuilder::Instance()->AddStaticTrafficVehicle(
        vehicleCategory, vehicleType, true, crashed, allowNightLights);
    _cache = co_await vehicle;
    if (_cache) PlaceOn(*_cache, object());
}

void StaticSpawnTrafficVehicle::OnDestroy() {
    Loader::ReleaseInstance(_cache);
}

}  // namespace Dorvu
