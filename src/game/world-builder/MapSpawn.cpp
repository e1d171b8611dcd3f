/*
 * Runs two separate paths from OnCreate: the base chunk loads and fills the traffic manager's road
 * lists, while each ready car becomes the managed player and has traffic initialised. Both do
 * nothing further unless the traffic flag is set and a manager exists.
 */
#include "game/world-builder/MapSpawn.h"

#include "engine/core/Log.h"
#include "game/traffic-system/Scripts/PlayerInTraffic.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/traffic-system/Scripts/TrafficRoad.h"
#include "game/vehicle/loading/SceneCarLoader.h"
#include "game/world-builder/Scripts/ChunkController.h"

using namespace engine;
using namespace Dorvu;

void MapSpawn::OnCreate() {
    SceneCarLoader::OnReadyCar.Subscribe(this, &MapSpawn::OnReadyCar);
    spawnedChunk = Loader::InstantiateAsync(baseChunk);
    spawnedChunk.OnCompleted(this, [this] { OnChunkLoaded(); });
}

void MapSpawn::OnChunkLoaded() {
    const Ref<Object> chunk = spawnedChunk.Result();
    const auto& manager = TrafficManager::Instance();
    if (!traffic || !chunk || !manager) return;
    // One vector serves as both lists, so a road added through either name shows in both. They
    // must be set before the chunk's controller registers its roads, since it appends to them.
    manager->spawnableRoads = manager->playerRespawnRoads =
        std::make_shared<TrafficManager::Roads>(chunk->GetAllInChildren<TrafficRoad>(Inactive::Include));
    cc = chunk->Get<ChunkController>();
    if (cc) cc->Initialize();
}

void MapSpawn::OnReadyCar(Object& car) {
    const auto& manager = TrafficManager::Instance();
    if (!traffic || !manager) return;
    manager->managingPlayer = car.GetInChildren<PlayerInTraffic>(Inactive::Include);
    manager->InitializeTraffic(false);
}

void MapSpawn::OnBuildTrafficComleted() {
    Log::Info("CompletedTraffic");
}
