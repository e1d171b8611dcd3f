#include "content/traffic/LivingWorld.h"

#include "content/traffic/Cargo.h"
#include "content/traffic/RoadEvents.h"
#include "content/traffic/TrafficLayers.h"
#include "content/traffic/TrafficVehicles.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/traffic-system/Scripts/TrafficVehiclesBuilder.h"
#include "game/world-builder/MapSpawn.h"
#include "game/world-builder/Scripts/CargoBuilder.h"
#include "game/world-builder/Scripts/ChunkController.h"
#include "game/world-builder/Scripts/StaticSpawnWorld.h"

using namespace engine;
using namespace Dorvu;

namespace content {
namespace {

// The defaults suit a motorway. Here the ring is tight, so that its vehicles fill the streets in view, and the sensors
// are short, so that they do not reach round corners or into the next junction. A large map also needs a SpawnFocus,
// which sizes the ring and keeps the top-ups from missing it.
void TuneForTown(TrafficManager& traffic) {
    // The distance between vehicles leaves room for a trailer.
    traffic.trafficSpawning = {.spawnArea = 270,
                               .noSpawnArea = 150,
                               .spawnAreaOffset = 45,
                               .noSpawnAreaOffset = 8,
                               .distanceBetweenVehicles = 23,
                               .maxVehicles = 42,
                               .rightLaneVehicleCategories = VehicleCategory::SemiTruck | VehicleCategory::Bus};
    traffic.vehicleConfig.pivotOffset = {};
    traffic.vehicleConfig.randomDefaultSpeedRange = {0.92f, 1.1f};
    traffic.vehicleConfig.roadCurveSlowDown = Curve::Linear({{0, 1}, {6, 1}, {45, 2.2f}, {90, 3.5f}});
    traffic.vehicleConfig.laneChangeSpeed = Curve::Linear({{0, 0.4f}, {100, 0.75f}});
    // More would swing the tail of a bus into the lane that it leaves.
    traffic.vehicleConfig.laneChangeRotationMultiplier = 3;
    traffic.vehicleSensors = {.frontSensorMinimumSize = 4,
                              .randomFrontSensorSize = 0.5f,
                              .frontSensorSizeBySpeedMultiplier = 5.5f,
                              .vehicleLODDistances = {50, 140, 260}};
    traffic.vehicleOvertaking.returnLaneCheckRange = {-25, 45};
    traffic.vehicleOvertaking.overtakeLaneCheckRange = {-30, 55};
    traffic.vehicleOvertaking.minSensorSizeDuringLaneSwitch = 0.2f;
    // An overtake that is cut short keeps this in the queue, where more would carry the vehicle over the stop line.
    traffic.vehicleOvertaking.overtakeAccelerationIncrease = 1.4f;
}

StaticSpawnWorld& AddSpawner(Object& chunk, const Template& loaded, const Bounds& area) {
    Object& trigger = chunk.AddChild(loaded.Name() + " Trigger", area.Center());
    traffic_layers::MakeSensor(trigger.Add<BoxTrigger>(area.Size()), traffic_layers::Junctions,
                               {traffic_layers::Player});
    auto& spawner = trigger.Add<StaticSpawnWorld>();
    spawner.ownerChunk = chunk.GetOrAdd<ChunkController>();
    return spawner;
}

}  // namespace

void AddLivingWorld(Object& scene, Template baseChunk, bool traffic) {
    Object& world = scene.AddChild("World");
    world.Add<WorldBuilder>().detailQuality = SectorController::DetailQuality::High;
    FillCargoCatalogue(world.Add<CargoBuilder>());
    FillRoadEventCatalogue(world.Add<RoadEventBuilder>());
    if (traffic) {
        Object& manager = scene.AddChild("Traffic");
        TuneForTown(manager.Add<TrafficManager>());
        FillVehicleCatalogue(manager.Add<TrafficVehiclesBuilder>());
    }
    auto& map = world.Add<MapSpawn>();
    map.baseChunk = std::move(baseChunk);
    map.traffic = traffic;
}

void AddStreamedSector(Object& chunk, const Template& sector, Vec3 position, const Bounds& area) {
    StaticSpawnWorld& spawner = AddSpawner(chunk, sector, area);
    spawner.spawnType = StaticSpawnWorld::SpawnType::Sector;
    spawner.sectorAssetReferences.Add(sector.Name(), sector);

    ChunkController& controller = *spawner.ownerChunk;
    controller.sectorPositions[sector.Name()] = position;
    controller.sectorRotations[sector.Name()] = Quat::Identity;
    controller.sectorSpawners.emplace_back(spawner);
}

void AddOutlyingChunk(Object& baseChunk, const Template& chunk, const Bounds& area) {
    StaticSpawnWorld& spawner = AddSpawner(baseChunk, chunk, area);
    spawner.releaseCacheOnDestroy = true;
    // A spawner loads only when its owner has a next one, and releases only when it has a previous one.
    spawner.ownerChunk->nextChunkSpawner = spawner.ownerChunk->previousChunkSpawner = spawner;
    spawner.AddChunkWithTrigger(chunk, true,
                                [spawner = Ref<StaticSpawnWorld>(spawner)](const Template&, const Ref<Object>& loaded) {
                                    if (loaded) spawner->destroyChunkOnExit = loaded->GetOrAdd<ChunkController>();
                                });
}

}  // namespace content
