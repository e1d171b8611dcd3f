/*
 * Adds a chunk's roads to the traffic manager's lists and takes them out when the chunk is
 * destroyed. Initialize only schedules RegisterRoads; by the time that runs, both lists must
 * exist, as they are dereferenced unchecked.
 */
#include "game/world-builder/Scripts/ChunkController.h"

#include "engine/render/LineRenderer.h"
#include "game/traffic-system/Scripts/SplineRenderer.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/traffic-system/Scripts/TrafficRoad.h"

using namespace engine;

namespace Dorvu {

void ChunkController::Initialize() {
    Start(Utils::WaitAndDo([this] { RegisterRoads(); }));
}

void ChunkController::RegisterRoads() {
    const auto& manager = TrafficManager::Instance();
    if (!manager) return;
    manager->AddTrafficRoadConnections(intersectingSegments);
    using enum TrafficRoad::RoadOrientation;
    for (const auto& [road, spawnable] : roads) {
        // In a rotated chunk the roads running EndToStart lead onward, otherwise those running
        // StartToEnd. Only these show their navigation line.
        const bool leadsOn = road->roadOrientation == (rotated ? EndToStart : StartToEnd);
        if (spawnable) manager->spawnableRoads->push_back(road);
        if (leadsOn) manager->playerRespawnRoads->push_back(road);
        if (road->navigation) road->navigation->lineRenderer->SetEnabled(leadsOn);
    }
}

void ChunkController::OnDestroy() {
    const auto& manager = TrafficManager::Instance();
    if (!manager) return;
    for (const RoadData& data : roads) {
        RemoveFirst(*manager->spawnableRoads, data.road);
        RemoveFirst(*manager->playerRespawnRoads, data.road);
    }
}

}  // namespace Dorvu
