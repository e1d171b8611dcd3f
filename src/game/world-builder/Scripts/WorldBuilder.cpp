/*
 * Instantiates templates through the loader and hands the instances back. Both add calls start the
 * same coroutine, which works through a list one asset at a time and passes the finished list to a
 * lambda; that lambda runs the caller's callback and then resolves the future. Removals run as
 * coroutines too, but contain no wait, and call back after the last release.
 */
#include "game/world-builder/Scripts/WorldBuilder.h"

#include "engine/storage/Loader.h"
#include "game/universal/Instances.h"
#include "packages/spline/Connection.h"

using namespace engine;

namespace Dorvu {

void WorldBuilder::OnCreate() {
    if (const Ref<Object> connections = spline::Connection::FindGlobalManager()) connections->DestroyChildren();
}

Future<WorldBuilder::Loaded> WorldBuilder::AddSingle(const Template& asset, bool synchronous, SingleCallback callback) {
    const Promise<Loaded> promise;
    Start(Load({asset}, synchronous, [=](const Instances& instances) {
        // Index 0 exists because Load pushes one entry for each asset, empty or not. The callback
        // comes first, so code waiting on the future finds its work done.
        if (callback) Guarded(nullptr, [&] { callback(asset, instances[0]); });
        promise.Resolve(instances[0]);
    }));
    return promise.GetFuture();
}

Future<WorldBuilder::Instances> WorldBuilder::AddMultiple(const Assets& assets, bool synchronous,
                                                          MultipleCallback callback) {
    const Promise<Instances> promise;
    Start(Load(assets, synchronous, [=](const Instances& instances) {
        if (callback) Guarded(nullptr, [&] { callback(assets, instances); });
        promise.Resolve(instances);
    }));
    return promise.GetFuture();
}

// The list is taken by value because the coroutine can outlive the call that started it; a
// reference could dangle across the wait. Results keep the order of the assets, and an empty list
// still delivers, with nothing in it.
Routine WorldBuilder::Load(Assets assets, bool synchronous, std::function<void(const Instances&)> deliver) {
    if (!hiddenParent) hiddenParent = CreateHiddenContainer("TEMPORARY WORLD SPAWNER CONTAINER");
    Instances instances;
    for (const Template& asset : assets) {
        const InstanceHandle handle =
            synchronous ? Loader::Instantiate(asset) : Loader::InstantiateAsync(asset, {hiddenParent});
        co_await handle;
        instances.push_back(handle.Result());
    }
    deliver(instances);
}

void WorldBuilder::RemoveSingle(const Loaded& asset, const Action& callback) {
    Start(RemoveSingleRoutine(asset, callback));
}

void WorldBuilder::RemoveMultiple(const Instances& assets, const Action& callback) {
    Start(RemoveMultipleRoutine(assets, callback));
}

Routine WorldBuilder::RemoveSingleRoutine(Loaded asset, Action callback) {
    Release(asset);
    if (callback) callback();
    co_return;
}

Routine WorldBuilder::RemoveMultipleRoutine(Instances assets, Action callback) {
    for (const Loaded& asset : assets) Release(asset);
    if (callback) callback();
    co_return;
}

// The loader lets go of what it made at once. What it did not make, or what is gone meanwhile, is left alone, so that
// the rest of a list and the callback still come.
void WorldBuilder::Release(const Loaded& asset) {
    if (asset) Loader::ReleaseInstance(asset);
}

}  // namespace Dorvu
