/*
 * Fits vehicle templates with their traffic extras, and loads parked vehicles on request. For a
 * template, the sensors are created first, then linked to the vehicle, and last sized by its
 * collider. For a parked vehicle, a model is picked from the catalogue and loaded, and a coroutine
 * prepares the instance before its future resolves. Requests that cannot be met return a failed
 * future.
 */
#include "game/traffic-system/Scripts/TrafficVehiclesBuilder.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text3D.h"
#include "game/traffic-system/Scripts/TrafficAudioController.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/traffic-system/Scripts/TrafficSensor.h"
#include "game/traffic-system/Scripts/TrafficVehicleAI.h"

using namespace engine;

namespace Dorvu {
namespace {

// Prepares the vehicle before resolving, so the receiver does not get one that is not yet parked.
// The parameters are taken by value because the coroutine outlives the call that started it.
Routine Deliver(InstanceHandle handle, std::function<void(TrafficVehicleAI&)> prepare, Promise<Ref<Object>> promise) {
    co_await handle;
    const Ref<Object> instance = handle.Result();
    // Without an instance there is nothing to prepare, and the promise resolves with null.
    if (instance) prepare(*instance->Get<TrafficVehicleAI>());
    promise.Resolve(instance);
}

}  // namespace

void TrafficVehiclesBuilder::InitializeMod(TrafficVehicleAI& vehicleAI, std::string_view, std::string_view,
                                           bool debugger) {
    Object& extras = vehicleAI.vehicleContainer->object().AddChild("Traffic Extras");
    if (debugger) {
        vehicleAI.vehicleText = Instantiate(trafficStats, extras).GetInChildren<ui::Text3D>(Inactive::Include);
        vehicleAI.vehicleText->object().SetActive(false);
    }
    // The smoke hangs below the crash effect's object, so it shows when a crash activates that
    // object.
    if (vehicleAI.crashEffect && crashVFX) Instantiate(crashVFX, vehicleAI.crashEffect->object());

    const auto audio = Instantiate(trafficAudios, extras).Get<TrafficAudioController>();
    audio->trafficVehicleAI = vehicleAI;
    audio->audioMixerGroup = audioMixerGroup;
    vehicleAI.aiAudio.audioController = audio;

    AISensors& sensors = vehicleAI.aiSensors;
    // The crash sensor sits on the collider's own object, apart from the other sensors. It is
    // added before the loop below so that it is given its vehicle there too.
    sensors.crashSensor = vehicleAI.vehicleCollider->object().Add<TrafficSensor>();
    sensors.crashSensor->sensorType = SensorTypes::CrashSensor;
    sensors.sensors = Instantiate(trafficSensors, extras);
    for (const auto& sensor : vehicleAI.GetAllInChildren<TrafficSensor>(Inactive::Include)) {
        sensor->trafficVehicleAI = vehicleAI;
    }
    FitSensors(vehicleAI);
}

// Needs a traffic manager in the scene, and the instantiated sensors. Positions follow from the
// size of the vehicle's box.
void TrafficVehiclesBuilder::FitSensors(TrafficVehicleAI& vehicleAI) const {
    const TrafficManager& manager = *TrafficManager::Instance();
    const Vec3 size = vehicleAI.vehicleCollider->Size();
    AISensors& sensors = vehicleAI.aiSensors;

    if (const Ref<Object> front = sensors.sensors->Find("Front Sensor")) {
        sensors.frontSensor = front;
        // With this tag, other vehicles' Stop takes the volume for an obstruction and works out
        // whether to give way to it.
        front->Child(0).SetTag(manager.tagsAndLayers.trafficObstructionTag);
        // Puts the pivot at half height on the front face: a box of 2 x 1.5 x 4 gives (0, 0.75,
        // 2).
        front->transform().SetLocalPosition({0, size.y / 2, size.z / 2});
        front->transform().SetLocalScale({size.x, size.y, manager.vehicleSensors.frontSensorMinimumSize});
    }
    sensors.audioSensor = sensors.sensors->Find("Audio Sensor");
    if (const Ref<Object> sides = sensors.sensors->Find("Side Sensors")) {
        const auto fit = [&](std::string_view name, float side) {
            const Ref<Object> sensor = sides->Find(name);
            // A vehicle 2 m wide with the default multiplier of 1.3 gets its side sensors 2.6 m
            // from the middle, which is 1.6 m beyond each side.
            sensor->transform().SetLocalPosition({side * size.x * sideSensorOffsetMultiplier, size.y / 2, 0});
            return sensor->Get<BoxCollider>();
        };
        sensors.leftSideSensor = fit("Left Side Sensor", -1);
        sensors.rightSideSensor = fit("Right Side Sensor", 1);
    }
}

Future<Ref<Object>> TrafficVehiclesBuilder::AddStaticTrafficVehicle(VehicleCategory category, ParkedVehicleType type,
                                                                    bool destroyComponents, bool crashed,
                                                                    bool allowNightLights) {
    const Promise<Ref<Object>> promise;
    const auto fail = [&](std::string error) {
        promise.Fail(std::move(error));
        return promise.GetFuture();
    };
    if (!buildedAssets.ContainsKey(category)) {
        return fail(fmt::format("Category \"{}\" not found for traffic vehicle spawning", EnumName(category)));
    }
    // A copy, because the filter below would otherwise remove models from the catalogue itself.
    std::vector<BuildedAsset> assets = buildedAssets.At(category);
    // Truck drops the trailers and Trailer drops everything else; any other type keeps the whole
    // list.
    std::erase_if(assets, [&](const BuildedAsset& asset) {
        return type == (asset.isTrailer ? ParkedVehicleType::Truck : ParkedVehicleType::Trailer);
    });
    if (assets.empty()) return fail("Index was out of range: the category has no vehicle of that type");
    const auto& manager = TrafficManager::Instance();
    if (!manager) return fail("A parked vehicle needs a traffic manager");

    const InstanceHandle handle =
        Loader::InstantiateAsync(Random::Stream().Pick(assets).assetReference, {manager->trafficPoolContainer});
    manager->handles.push_back(handle);
    // Runs after this method has returned, hence the captures by value.
    const auto park = [=](TrafficVehicleAI& vehicle) {
        vehicle.MakeStatic(destroyComponents, true);
        if (crashed && vehicle.crashEffect) vehicle.crashEffect->object().SetActive(true);
        vehicle.aiLights.disallowNightLights = !allowNightLights;
    };
    Start(Deliver(handle, park, promise));
    return promise.GetFuture();
}

}  // namespace Dorvu
