// What the spawners announce as chunks and sectors come and go. The world builder repeats those of every spawner.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Template.h"

namespace Dorvu {

class ChunkController;

struct WorldEvents {
    using Chunk = const engine::Ref<ChunkController>&;

    engine::Event<const engine::Template&> onChunkInstantiatedBefore;
    // The chunk is empty unless its spawner placed it.
    engine::Event<Chunk> onChunkInstantiatedAfter, onChunkDestroyed;
    // The chunk is the sector's owner.
    engine::Event<Chunk, const engine::Template&> onSectorInstantiatedBefore;
    engine::Event<Chunk, engine::Object&> onSectorInstantiatedAfter;
    engine::Event<engine::Object&> onSectorDestroyed;
};

}  // namespace Dorvu
