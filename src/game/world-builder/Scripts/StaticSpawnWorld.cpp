/*
 * Loads chunks and sectors on trigger entry or by force, and releases them on exit or destruction.
 * Chunks go through AddChunk and LoadChunk. Sectors go through AddUniqueSector, which counts uses
 * in the shared sectorCounters and starts AddSector for names whose count has just become 1, while
 * RemoveUniqueSector releases those that fall to 0. Loading is a coroutine, so counts can change
 * while it waits and are checked again afterwards. The triggerEntered flag pairs each exit with an
 * entry or a ForceAdd.
 */
#include "game/world-builder/Scripts/StaticSpawnWorld.h"

#include <algorithm>
#include <map>

#include "engine/physics/Physics.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/universal/Instances.h"
#include "game/world-builder/Scripts/ChunkController.h"

using namespace engine;

namespace Dorvu {
namespace {

constexpr std::string_view PlayerTag = "Player", OtherPlayerTag = "Other Player";

// Two spawners that list the same sector bring count to 2 but share one instance. The instance
// stays empty while the sector is still loading.
struct SectorUse {
    int count = 0;
    Ref<Object> instance;
};

// Of one chunk, by the sector's name.
struct ChunkSectors {
    Ref<ChunkController> chunk;
    std::map<std::string, SectorUse> uses;
};

// By the owner chunk's id. Ids are never reused, so a chunk's entry is dropped once it and its sectors are gone.
std::map<std::uint64_t, ChunkSectors> sectorCounters;

// Creates a missing entry with a count of 0. Look a use up again after any wait, since
// ForgetDestroyedChunks may have erased it.
SectorUse& UseOf(std::uint64_t chunkId, const std::string& name) {
    return sectorCounters[chunkId].uses[name];
}

void ForgetDestroyedChunks() {
    std::erase_if(sectorCounters, [](const auto& entry) {
        const auto& [chunk, uses] = entry.second;
        // An entry with a living sector must outlast its chunk, because RemoveUniqueSector finds
        // the instance to release through it.
        return !chunk && std::ranges::none_of(uses, [](const auto& use) { return bool(use.second.instance); });
    });
    std::erase(StaticSpawnWorld::sectorCaches, nullptr);
}

// Holds the simulation while it lives, so that physics goes on however a load ends.
class PhysicsHold {
public:
    PhysicsHold() : holds(!WorldBuilder::Instance()->enablePhysicsWhileLoading) {
        if (holds) Physics::SetSimulating(false);
    }
    PhysicsHold(const PhysicsHold&) = delete;
    ~PhysicsHold() {
        if (holds) Physics::SetSimulating(true);
    }

private:
    bool holds;
};

template <class... Args>
void RelayToBuilder(StaticSpawnWorld& spawner, Event<Args...> WorldEvents::*event) {
    (spawner.worldEvents.*event).Subscribe(&spawner, [event](Args... args) {
        // The builder is looked up at each raise, so an event raised without one still reaches the
        // spawner's own subscribers.
        if (const auto& builder = WorldBuilder::Instance()) (builder->worldEvents.*event).Raise(args...);
    });
}

void ReleaseChunk(const Ref<Object>& chunk) {
    WorldBuilder::Instance()->RemoveSingle(chunk, [] {
        if (const auto& traffic = TrafficManager::Instance()) std::erase(*traffic->spawnableRoads, nullptr);
    });
}

}  // namespace

void StaticSpawnWorld::OnCreate() {
    synchronous = true;
    RelayToBuilder(*this, &WorldEvents::onChunkInstantiatedBefore);
    RelayToBuilder(*this, &WorldEvents::onChunkInstantiatedAfter);
    RelayToBuilder(*this, &WorldEvents::onChunkDestroyed);
    RelayToBuilder(*this, &WorldEvents::onSectorInstantiatedBefore);
    RelayToBuilder(*this, &WorldEvents::onSectorInstantiatedAfter);
    RelayToBuilder(*this, &WorldEvents::onSectorDestroyed);
    // Comes after the relays, so that the builder also hears the events of this first load.
    if (addAutomatically) ForceAdd();
}

// Another player can trigger chunks but not sectors. Without an ownerChunk the spawner ignores
// everyone.
bool StaticSpawnWorld::Heeds(const Collider& other) const {
    return IsEnabled() && ownerChunk && (other.HasTag(PlayerTag) || (IsChunk() && other.HasTag(OtherPlayerTag)));
}

void StaticSpawnWorld::OnTriggerEnter(Collider& other) {
    if (triggerEntered || !Heeds(other)) return;
    if (IsSector()) {
        triggerEntered = true;
        AddUniqueSector();
    } else if (ownerChunk->rotated ? ownerChunk->previousChunkSpawner : ownerChunk->nextChunkSpawner) {
        triggerEntered = true;
        AddChunk(chunkAssetReference, synchronous, callbackSingle);
    }
}

void StaticSpawnWorld::OnTriggerExit(Collider& other) {
    if (!triggerEntered || !Heeds(other)) return;
    if (IsSector()) {
        triggerEntered = false;
        RemoveUniqueSector();
        return;
    }
    // The opposite neighbour to the one that OnTriggerEnter asks for, as a rotated chunk swaps its
    // two ends.
    const auto& behind = ownerChunk->rotated ? ownerChunk->nextChunkSpawner : ownerChunk->previousChunkSpawner;
    // Returning here leaves triggerEntered set, so coming back into the trigger does not load the
    // chunk again.
    if (!behind || (!destroyChunkOnExit && !onExit)) return;
    triggerEntered = false;
    if (destroyChunkOnExit) ReleaseChunk(destroyChunkOnExit->object());
    if (onExit) onExit();
}

void StaticSpawnWorld::OnDestroy() {
    // The builder must be checked first, because ReleaseChunk uses it without a check of its own.
    if (!releaseCacheOnDestroy || !WorldBuilder::Instance()) return;
    if (chunkCache) {
        // Raised before the release, while listeners can still use the controller.
        worldEvents.onChunkDestroyed.Raise(chunkControllerCache);
        ReleaseChunk(chunkCache);
    }
    while (usesHeld > 0) RemoveUniqueSector();
}

void StaticSpawnWorld::ForceAdd() {
    // Keeps a later entry from loading a second time, and lets the next exit release what is
    // loaded here.
    triggerEntered = true;
    if (IsSector()) {
        AddUniqueSector();
        return;
    }
    // The load may outlast the spawner, so the callback holds a reference that it tests before
    // adopting the chunk.
    AddChunk(chunkAssetReference, synchronous, [self = Ref<StaticSpawnWorld>(this)](auto& reference, auto& chunk) {
        if (self && chunk) self->AdoptChunk(reference, chunk);
    });
}

void StaticSpawnWorld::AdoptChunk(const Template& reference, const Ref<Object>& chunk) {
    // From here on the spawner belongs to the chunk it has loaded, and can heed triggers even if
    // it had no owner before.
    ownerChunk = chunk->Get<ChunkController>();
    if (callbackSingle) callbackSingle(reference, chunk);
    if (!addSectorsAutomatically) return;
    for (const auto& spawner : chunk->GetAllInChildren<StaticSpawnWorld>()) {
        spawner->synchronous = true;
        spawner->ForceAdd();
    }
}

void StaticSpawnWorld::AddChunk(const Template& reference, bool loadNow, WorldBuilder::SingleCallback callback) {
    if (IsChunk() && reference) Start(LoadChunk(reference, loadNow, std::move(callback)));
}

Routine StaticSpawnWorld::LoadChunk(Template reference, bool loadNow, WorldBuilder::SingleCallback callback) {
    worldEvents.onChunkInstantiatedBefore.Raise(reference);
    {
        // The inner block ends the hold before onChunkInstantiatedAfter is raised, and the early
        // co_return ends it too.
        const PhysicsHold hold;
        chunkCache = co_await WorldBuilder::Instance()->AddSingle(reference, loadNow, callback);
        if (!chunkCache) co_return;
        if (addAutomatically) {
            PlaceOn(*chunkCache, object());
            chunkControllerCache = chunkCache->Get<ChunkController>();
            if (chunkControllerCache) chunkControllerCache->Initialize();
        }
    }
    isLoaded = true;
    worldEvents.onChunkInstantiatedAfter.Raise(chunkControllerCache);
}

void StaticSpawnWorld::AddUniqueSector(Action callback) {
    if (!IsSector() || !ownerChunk) return;
    ForgetDestroyedChunks();
    // Remembered because the uses must be given back under this same id, even if ownerChunk has
    // changed or gone by then.
    countedChunkId = ownerChunk->Id();
    sectorCounters[countedChunkId].chunk = ownerChunk;
    ++usesHeld;
    std::vector<std::string> firstUsed;
    for (const auto& entry : sectorAssetReferences) {
        // Just the step from 0 to 1 loads. A later spawner adds to the count and starts nothing,
        // so its callback is not called.
        if (++UseOf(countedChunkId, entry.first).count == 1) firstUsed.push_back(entry.first);
    }
    if (!firstUsed.empty()) Start(AddSector(std::move(firstUsed), std::move(callback)));
}

Routine StaticSpawnWorld::AddSector(std::vector<std::string> names, Action callback) {
    WorldBuilder::Assets references;
    for (const std::string& name : names) references.push_back(sectorAssetReferences.At(name));
    WorldBuilder::Instances sectors;
    {
        const PhysicsHold hold;
        for (const Template& reference : references)
            worldEvents.onSectorInstantiatedBefore.Raise(ownerChunk, reference);
        sectors = co_await WorldBuilder::Instance()->AddMultiple(references, synchronous);
        for (int i = 0; i < Count(names); ++i) {
            SectorUse& use = UseOf(countedChunkId, names[i]);
            // The player may have left, and even come back, while it was loading.
            if (use.count == 0 || use.instance) WorldBuilder::Instance()->RemoveSingle(std::exchange(sectors[i], {}));
            if (!sectors[i]) continue;
            use.instance = sectorCaches.emplace_back(sectors[i]);
            PlaceSector(*sectors[i]);
        }
        if (callback) callback();
    }
    isLoaded = true;
    for (const Ref<Object>& sector : sectors) {
        if (sector) worldEvents.onSectorInstantiatedAfter.Raise(ownerChunk, *sector);
    }
}

// A sector that its chunk does not list keeps the pose of its template.
void StaticSpawnWorld::PlaceSector(Object& sector) const {
    const std::string& key = Utils::SanitizeText(sector.Name());
    if (const Vec3* position = ownerChunk->sectorPositions.Find(key)) sector.transform().SetLocalPosition(*position);
    if (const Quat* rotation = ownerChunk->sectorRotations.Find(key)) sector.transform().SetLocalRotation(*rotation);
    // The pose set above is local, so keeping it makes the chunk's listed positions count from the
    // spawner's parent.
    sector.SetParent(object().Parent(), Keep::LocalPose);
}

void StaticSpawnWorld::RemoveUniqueSector() {
    if (usesHeld == 0) return;
    --usesHeld;
    std::erase(sectorCaches, nullptr);
    WorldBuilder::Instances unused;
    for (const auto& entry : sectorAssetReferences) {
        SectorUse& use = UseOf(countedChunkId, entry.first);
        // A sector still loading has no instance to release. Its count is now 0, which makes
        // AddSector give it back on arrival.
        if (use.count > 0 && --use.count == 0 && use.instance) unused.push_back(std::exchange(use.instance, {}));
    }
    // The event passes the sector itself, so it has to come before the removal.
    for (const Ref<Object>& sector : unused) worldEvents.onSectorDestroyed.Raise(*sector);
    if (!unused.empty()) WorldBuilder::Instance()->RemoveMultiple(unused);
}

void StaticSpawnWorld::AddChunkWithTrigger(Template reference, bool loadNow, WorldBuilder::SingleCallback callback) {
    chunkAssetReference = std::move(reference);
    synchronous = loadNow;
    callbackSingle = std::move(callback);
}

// RemoveUniqueSector walks this same dictionary, so replace it while usesHeld is 0 to keep the
// counts in balance.
void StaticSpawnWorld::AddSectorWithTrigger(Sectors references, bool loadNow, WorldBuilder::MultipleCallback callback) {
    sectorAssetReferences = std::move(references);
    synchronous = loadNow;
    callbackMultiple = std::move(callback);
}

}  // namespace Dorvu
