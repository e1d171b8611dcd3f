/*
 * Fills a cargo slot with one cargo at a time, loaded asynchronously. Refresh releases the old
 * cargo, picks a child as the place and starts Place, which awaits the builder, keeps the result
 * in _cache and raises onCargoFinish. The refreshCount links the two, so that just the latest
 * request may fill the slot.
 */
#include "game/world-builder/Scripts/StaticSpawnCargo.h"

#include "engine/math/Random.h"
#include "engine/storage/Loader.h"
#include "game/world-builder/Scripts/CargoBuilder.h"

using namespace engine;

namespace Dorvu {

void StaticSpawnCargo::OnStart() {
    // A Refresh made before the start has already chosen a cargo, which a second, random one would
    // replace.
    if (refreshCount == 0) Refresh();
}

void StaticSpawnCargo::OnDestroy() {
    Loader::ReleaseInstance(_cache);
}

void StaticSpawnCargo::Refresh(const std::string& cargoName) {
    currentRefreshFinish = false;
    ++refreshCount;
    Loader::ReleaseInstance(std::exchange(_cache, nullptr));
    const Ref<Object> place = PickChild(cargoName);
    if (!place || !CargoBuilder::Instance()) return;

    selectedCargoContainer = place->transform();
    for (const Ref<Object>& child : object().Children()) child->SetActive(child == place);
    Start(Place(place, refreshCount));
}

Ref<Object> StaticSpawnCargo::PickChild(const std::string& cargoName) const {
    if (!cargoName.empty()) return object().Find(cargoName);
    if (object().ChildCount() == 0) return nullptr;
    return object().Child(Random::Range(0, object().ChildCount()));
}

Routine StaticSpawnCargo::Place(Ref<Object> place, int request) {
    const Ref<Object> cargo =
        co_await CargoBuilder::Instance()->AddStaticCargo(place->Name(), place, traffic, enableCollider, trailerBody);
    // If request 1 is still loading when a Refresh raises the count to 2, cargo 1 is released on
    // arrival and cargo 2 is kept.
    if (request != refreshCount) {
        Loader::ReleaseInstance(cargo);
        co_return;
    }
    _cache = cargo;
    currentRefreshFinish = true;
    onCargoFinish.Raise(cargo);
}

}  // namespace Dorvu
