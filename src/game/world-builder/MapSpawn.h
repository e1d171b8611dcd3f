// Starts a map: loads its base chunk, hands the roads to traffic, and restarts traffic for each car that gets ready.
#pragma once

#include "engine/core/Component.h"
#include "engine/storage/Loader.h"

namespace Dorvu {
class ChunkController;
}

class MapSpawn : public engine::Component {
public:
    engine::Template baseChunk;
    bool traffic = false;

    engine::Ref<Dorvu::ChunkController> cc;

    void OnBuildTrafficComleted();

    void OnCreate() override;
    void OnDestroy() override { spawnedChunk.Release(); }

private:
    void OnChunkLoaded();
    void OnReadyCar(engine::Object& car);

    engine::InstanceHandle spawnedChunk;
};
