// Loads a chunk, or a set of sectors, when the player enters its trigger, and releases when the player leaves.
#pragma once

#include "game/world-builder/Scripts/WorldBuilder.h"

namespace Dorvu {

// A chunk's sectors are shared: each is loaded for its first spawner and released with its last.
class StaticSpawnWorld : public engine::Component {
public:
    enum class SpawnType { Chunk, Sector };
    using WorldEventsClass = WorldEvents;
    using Sectors = SerializableDictionary<std::string, engine::Template>;

    bool isLoaded = false;  // it has loaded something at some time
    SpawnType spawnType = SpawnType::Chunk;
    // Loads when it is created. Only a chunk that is loaded so is placed on the spawner and initialised.
    bool addAutomatically = false;
    bool synchronous = true;               // set again when it is created
    bool addSectorsAutomatically = false;  // ForceAdd also forces every spawner in the new chunk
    bool releaseCacheOnDestroy = false;
    engine::Ref<ChunkController> ownerChunk;
    engine::Action onExit;
    engine::Ref<ChunkController> destroyChunkOnExit;
    engine::Template chunkAssetReference;
    Sectors sectorAssetReferences;  // by name
    WorldEventsClass worldEvents;

    // Of all spawners, in the order they were loaded.
    static inline WorldBuilder::Instances sectorCaches;

    bool AddAutomatically() const { return addAutomatically; }
    bool AddManually() const { return !addAutomatically; }
    bool IsChunk() const { return spawnType == SpawnType::Chunk; }
    bool IsSector() const { return spawnType == SpawnType::Sector; }

    // Loads now, as if the player had entered.
    void ForceAdd();
    void AddChunk(const engine::Template& reference, bool loadNow, WorldBuilder::SingleCallback callback);
    // Take and give back a use of each of its sectors.
    void AddUniqueSector(engine::Action callback = {});
    void RemoveUniqueSector();
    // Both set what the next entry loads.
    void AddChunkWithTrigger(engine::Template reference, bool loadNow, WorldBuilder::SingleCallback callback);
    void AddSectorWithTrigger(Sectors references, bool loadNow, WorldBuilder::MultipleCallback callback);

    // For a dictionary of pointers to things that have a Clone.
    template <class Dictionary>
    static Dictionary CloneDictionaryCloningValues(Dictionary dictionary) {
        for (auto& entry : dictionary) entry.second = entry.second->Clone();
        return dictionary;
    }

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;

private:
    bool Heeds(const engine::Collider& other) const;
    engine::Routine LoadChunk(engine::Template reference, bool loadNow, WorldBuilder::SingleCallback callback);
    void AdoptChunk(const engine::Template& reference, const engine::Ref<engine::Object>& chunk);
    engine::Routine AddSector(std::vector<std::string> names, engine::Action callback);
    void PlaceSector(engine::Object& sector) const;

    WorldBuilder::SingleCallback callbackSingle;
    WorldBuilder::MultipleCallback callbackMultiple;
    engine::Ref<engine::Object> chunkCache;
    engine::Ref<ChunkController> chunkControllerCache;
    bool triggerEntered = false;
    int usesHeld = 0;                  // of each of its sectors
    std::uint64_t countedChunkId = 0;  // under which they are counted
};

}  // namespace Dorvu
