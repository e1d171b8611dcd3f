// A spot that may show a road event, by chance, each time it is loaded.
#pragma once

#include "game/world-builder/Scripts/RoadEventBuilder.h"

namespace Dorvu {

class StaticSpawnRoadEvent : public engine::Component {
public:
    RoadEventBuilder::RoadEventSize roadEventSize = RoadEventBuilder::RoadEventSize::S;
    int roadEventLanes = 1;
    RoadEventBuilder::RoadEventCategory roadEventCategory = RoadEventBuilder::RoadEventCategory::None;
    float spawnChance = 0.5f;

    // Releases its event and rolls again.
    void Refresh();

    void OnStart() override { Refresh(); }
    void OnDestroy() override;

private:
    static engine::Routine Place(engine::Ref<StaticSpawnRoadEvent> spot,
                                 engine::Future<engine::Ref<engine::Object>> request);

    engine::Ref<engine::Object> _cache;
};

}  // namespace Dorvu
