#include "game/world-builder/Scripts/StaticSpawnRoadEvent.h"

#include "engine/storage/Loader.h"
#include "game/universal/Instances.h"

using namespace engine;

namespace Dorvu {

void StaticSpawnRoadEvent::Refresh() {
    Loader::ReleaseInstance(std::exchange(_cache, nullptr));
    const auto& builder = RoadEventBuilder::Instance();
    if (!builder || Random::Value() > spawnChance) return;
    // The builder waits for it, so that an event which outlives its spot is still released.
    builder->Start(Place(this, builder->AddRoadEvent(roadEventSize, roadEventLanes, roadEventCategory)));
}

Routine StaticSpawnRoadEvent::Place(Ref<StaticSpawnRoadEvent> spot, Future<Ref<Object>> request) {
    const Ref<Object> event = co_await request;
    if (!spot || spot->_cache) {
        Loader::ReleaseInstance(event);
    } else if (event) {
        spot->_cache = event;
        PlaceOn(*event, spot->object());
    }
}

void StaticSpawnRoadEvent::OnDestroy() {
    Loader::ReleaseInstance(_cache);
}

}  // namespace Dorvu
