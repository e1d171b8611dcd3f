// The scene's catalogue of traffic models, and the extras (sensors, sound, smoke) that every one of them gets.
#pragma once

#include "engine/core/Future.h"
#include "engine/storage/Loader.h"
#include "game/traffic-system/Scripts/TrafficTypes.h"
#include "game/universal/BuildResults.h"
#include "game/universal/SceneSingleton.h"
#include "game/universal/SerializableDictionary.h"

namespace engine {
struct AudioMixerGroup;
}

namespace Dorvu {

class TrafficVehicleAI;

class TrafficVehiclesBuilder : public SceneSingleton<TrafficVehiclesBuilder>, public BuildResults {
public:
    struct BuildedAsset {
        engine::Template assetReference;
        bool isTrailer = false;
    };
    struct TrafficBuilderEvents {
        engine::Event<> onBuildFinished;
    };

    engine::Template trafficSensors, trafficAudios, trafficStats, crashVFX;
    float sideSensorOffsetMultiplier = 1.3f;  // in widths of the vehicle
    const engine::AudioMixerGroup* audioMixerGroup = nullptr;
    // A model's place in its list is its identity, and its own category must be the one it is listed under.
    SerializableDictionary<VehicleCategory, std::vector<BuildedAsset>> buildedAssets;

    // For preparing templates; the running game reads none of these.
    std::string importPath, exportPath;
    engine::Ref<engine::Transform> reflectionProbeAnchor;
    TrafficBuilderEvents events;
    engine::Ref<engine::Object> drivers;
    SerializableDictionary<VehicleCategory, std::vector<engine::Ref<engine::Object>>> prebuildedAssets;

    // A template calls this once, and then the vehicle's InitializeVehicle. The path and type are not used.
    void InitializeMod(TrafficVehicleAI& vehicleAI, std::string_view objectPath, std::string_view objectType,
                       bool debugger);
    // The vehicle arrives asleep in the pool's container, or not at all when traffic is restarted meanwhile.
    engine::Future<engine::Ref<engine::Object>> AddStaticTrafficVehicle(VehicleCategory category,
                                                                        ParkedVehicleType type, bool destroyComponents,
                                                                        bool crashed, bool allowNightLights);

private:
    void FitSensors(TrafficVehicleAI& vehicleAI) const;
};

}  // namespace Dorvu
