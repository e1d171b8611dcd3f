// How the pool is registered, filled and released.
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/traffic-system/Scripts/TrafficVehicleAI.h"
#include "game/traffic-system/Scripts/TrafficVehiclesBuilder.h"

using namespace engine;

namespace Dorvu {
namespace {

// Gives null after a failed load, so callers have to test the result before using it.
Ref<TrafficVehicleAI> VehicleOf(const InstanceHandle& handle, const Template& asset) {
    if (const Ref<Object> instance = handle.Result()) return instance->Get<TrafficVehicleAI>();
    Log::Warning("Traffic vehicle \"{}\" could not be loaded!", asset.Name());
    return nullptr;
}

}  // namespace

// The flag is kept in vehiclesInitialized, which FreePlaces reads to decide whether the middle of
// the ring stays empty. A build still running is stopped first, or it would go on requesting
// instances while the old ones are released.
void TrafficManager::RegenerateVehiclePool(bool far, Action callback) {
    vehiclesInitialized = far;
    StopBuildingPool();
    regenerationRoutine = Start(RegenerateVehiclePoolRoutine(std::move(callback)));
}

// Only one fill runs at a time. Stopping one halfway loses no count, because GrowPool carries on
// from the number of copies already spawned.
void TrafficManager::UpdateVehicles(float maxVehicles) {
    fillRoutine.Stop();
    fillRoutine = Start(UpdateVehiclesRoutine(maxVehicles));
}

void TrafficManager::RemoveAllVehicles(bool includeStatic) {
    StopBuildingPool();
    // Set before the routine starts, so that a fill requested in the meantime waits instead of
    // adding to lists that are being emptied.
    busyRemovingTraffic = true;
    Start(RemoveAllVehiclesRoutine(includeStatic));
}

void TrafficManager::StopBuildingPool() {
    trafficReady = false;
    regenerationRoutine.Stop();
    fillRoutine.Stop();
    _resumeUpdateVehiclesRoutine.Stop();
}

Routine TrafficManager::RegenerateVehiclePoolRoutine(Action callback) {
    co_await RemoveAllVehiclesRoutine(false);
    // The tables outlive a removal, so later regenerations skip the loading and only empty the
    // pool before the callback.
    if (trafficVehicles.IsEmpty()) co_await RegisterModels();
    if (callback) callback();
}

// The tables are published only when whole, so a pass that is cut short is made again.
Routine TrafficManager::RegisterModels() {
    // Taken by value because the loop below is suspended at each load.
    const auto catalogue = TrafficVehiclesBuilder::Instance()->buildedAssets;
    if (catalogue.IsEmpty()) Log::Warning("No builded vehicles found!");

    ModelTable vehicles, trailers;
    for (const auto& entry : catalogue) {
        for (int index = 0; index < Count(entry.second); ++index) {
            const Template& asset = entry.second[index].assetReference;
            const InstanceHandle handle = RequestInstance(asset);
            co_await handle;
            const Ref<TrafficVehicleAI> vehicle = VehicleOf(handle, asset);
            if (!vehicle) continue;

            const AIConfig& config = vehicle->aiConfig;
            VehiclePossibility& models = (config.isTrailer ? trailers : vehicles)[config.category];
            // This is the position in the catalogue row, not in this table, since trailers and
            // failed loads leave gaps. If entry 1 of three fails, indices is {0, 2} and model 1
            // means catalogue entry 2. GrowPool looks it up under this same category.
            models.indices.push_back(index);
            models.possibilities.push_back(config.possibility);
            if (config.isTrailer) {
                // A trailer is loaded just to read its configuration, while a vehicle is kept to
                // serve as the first copy of its model.
                handle.Release();
            } else {
                models.spawned.push_back(0);
                recyclablePoolVehicles[asset.Name()] = vehicle;
            }
        }
    }
    trafficVehicles = std::move(vehicles);
    trafficTrailers = std::move(trailers);
}

Routine TrafficManager::UpdateVehiclesRoutine(float maxVehicles) {
    // A negative number means the stored maximum is used again. The stored value is cut to a whole
    // number, so 0.5 becomes 0 and empties the pool below.
    if (maxVehicles >= 0) {
        trafficSpawning.maxVehicles = TruncateToInt(maxVehicles);
    } else {
        maxVehicles = static_cast<float>(trafficSpawning.maxVehicles);
    }
    if (busyRemovingTraffic) {
        _resumeUpdateVehiclesRoutine.Stop();
        _resumeUpdateVehiclesRoutine = Start(DelayedUpdateVehicles(maxVehicles));
        co_return;
    }
    if (trafficSpawning.maxVehicles == 0) {
        trafficReady = false;
        busyRemovingTraffic = true;
        Start(RemoveAllVehiclesRoutine(false));
        co_return;
    }

    // A copy, because GrowPool is suspended while this is being walked. The spawned counts in it
    // go stale, so GrowPool reads those from the live table.
    const ModelTable table = trafficVehicles;
    float totalPossibility = 0;
    for (const auto& entry : table) {
        for (const float weight : entry.second.possibilities) totalPossibility += weight;
    }
    for (const auto& entry : table) {
        for (int model = 0; model < Count(entry.second.indices); ++model) {
            const float share = entry.second.possibilities[model] / totalPossibility;
            // Weights 1, 0.5 and 0.5 with a maximum of 10 give 5, 3 and 3 copies. Rounding up can
            // take the sum past the maximum, here to 11.
            co_await GrowPool(entry.first, model, CeilToInt(share * maxVehicles));
        }
    }
    trafficReady = true;
    recyclablePoolVehicles.Clear();
}

Routine TrafficManager::DelayedUpdateVehicles(float maxVehicles) {
    co_await Until([this] { return !busyRemovingTraffic; });
    UpdateVehicles(maxVehicles);
}

Routine TrafficManager::GrowPool(VehicleCategory category, int model, int copies) {
    const int index = trafficVehicles.At(category).indices[model];
    const Template asset = TrafficVehiclesBuilder::Instance()->buildedAssets.At(category).at(index).assetReference;
    const auto spawned = [&]() -> int& { return trafficVehicles.At(category).spawned[model]; };
    const auto add = [&](const Ref<TrafficVehicleAI>& vehicle) {
        if (!vehicle) return;
        AddToPool(*vehicle);
        ++spawned();
    };
    // The instance loaded by RegisterModels is used up first. The exchange leaves null behind, so
    // it cannot enter the pool twice.
    if (spawned() < copies) add(std::exchange(recyclablePoolVehicles[asset.Name()], nullptr));
    // One copy at a time, each waited for before the next is asked for.
    for (int copy = spawned(); copy < copies; ++copy) {
        const InstanceHandle handle = RequestInstance(asset);
        co_await handle;
        // A failed load is not counted but still uses up its turn, so a broken asset cannot keep
        // the loop going forever.
        add(VehicleOf(handle, asset));
    }
}

// Every request is noted in handles, which is how RemoveAllVehiclesRoutine finds the instances to
// release.
InstanceHandle TrafficManager::RequestInstance(const Template& asset) {
    return handles.emplace_back(Loader::InstantiateAsync(asset, {trafficPoolContainer}));
}

void TrafficManager::AddToPool(TrafficVehicleAI& vehicle) {
    spawnedTrafficVehicles.emplace_back(vehicle);
    vehicle.object().SetActive(false);
    vehicle.object().SetParent(object());
    disabledTrafficVehicles.emplace_back(vehicle);
    vehicle.aiEvents.RelayAll(this, vehicleEvents);
}

// The lists and counts are emptied before the first wait, so no other code picks a vehicle from
// them while its instance is being released. The models themselves stay registered.
Routine TrafficManager::RemoveAllVehiclesRoutine(bool includeStatic) {
    for (auto& entry : trafficVehicles) entry.second.spawned.assign(entry.second.spawned.size(), 0);
    spawnedTrafficVehicles.clear();
    if (includeStatic) spawnedStaticTrafficVehicles.clear();
    disabledTrafficVehicles.clear();
    recyclablePoolVehicles.Clear();
    totalEnabledTrafficVehicles = 0;

    for (int i = 0; i < Count(handles); ++i) {
        // Copied, because a request made during the wait could make the vector move its elements.
        const InstanceHandle handle = handles[i];
        co_await Until([&] { return handle.Release() || !handle.Result(); });
    }
    handles.clear();
    // Cleared last, as DelayedUpdateVehicles waits for it before it starts a new fill.
    busyRemovingTraffic = false;
}

}  // namespace Dorvu
