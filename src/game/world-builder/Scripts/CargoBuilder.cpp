/*
 * Loads cargo by name and adapts it to whatever carries it. AddStaticCargo instantiates the
 * template under the hidden container made in OnCreate; once loaded, Fit sets up model, collider
 * and joint, and the cargo is placed on its parent. The caller gets the outcome through a future.
 */
#include "game/world-builder/Scripts/CargoBuilder.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/storage/Loader.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/universal/Instances.h"
#include "game/world-builder/Scripts/CargoInfo.h"

using namespace engine;

namespace Dorvu {
namespace {

void FitForTraffic(CargoInfo& cargo) {
    // Traffic never switches back to the detailed model, so it is destroyed and not just hidden.
    if (cargo.lod0) cargo.lod0->Destroy();
    if (cargo.lod1) cargo.lod1->SetActive(true);
    const auto& manager = TrafficManager::Instance();
    if (!manager) return;
    const int layer = manager->tagsAndLayers.trafficVehiclesLayer;
    cargo.object().SetLayer(layer);
    // The loop reaches direct children only; it does not walk further down.
    for (const Ref<Object>& child : cargo.object().Children()) child->SetLayer(layer);
}

void Fit(CargoInfo& cargo, bool traffic, bool enableCollider, const Ref<Rigidbody>& trailerBody) {
    if (cargo.cargoCollider) cargo.cargoCollider->SetEnabled(enableCollider);
    if (traffic) {
        FitForTraffic(cargo);
    } else if (cargo.lod0) {
        cargo.lod0->SetActive(true);
    }
    // Joins the cargo to the trailer only if it has a joint and a body was passed.
    if (cargo.joint && trailerBody) cargo.joint->settings.connectedBody = trailerBody;
}

}  // namespace

void CargoBuilder::OnCreate() {
    cargoSpawnerContainer = CreateHiddenContainer("TEMPORARY CARGO SPAWNER CONTAINER");
}

Future<Ref<Object>> CargoBuilder::AddStaticCargo(const std::string& name, Ref<Object> parent, bool traffic,
                                                 bool enableCollider, Ref<Rigidbody> trailerBody) {
    const Promise<Ref<Object>> promise;
    if (!buildedAssets.ContainsKey(name)) {
        Log::Error("Cargo \"{}\" not found for cargo spawning", name);
        // Resolved even on failure, or the caller would wait forever.
        promise.Resolve();
        return promise.GetFuture();
    }
    const InstanceHandle handle = Loader::InstantiateAsync(buildedAssets.At(name), {cargoSpawnerContainer});
    handle.OnCompleted(this, [=] {
        // The parent may vanish during loading. The release has to leave the result empty, since
        // the code below dereferences the parent.
        if (!parent) handle.Release();
        const Ref<Object> cargo = handle.Result();
        if (cargo) {
            if (const auto info = cargo->Get<CargoInfo>()) Fit(*info, traffic, enableCollider, trailerBody);
            PlaceOn(*cargo, *parent);
        }
        promise.Resolve(cargo);
    });
    return promise.GetFuture();
}

}  // namespace Dorvu
