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
// are short, so that they do not reach round corners or into the next junction. A top-up tries one
// random road of the whole map for each missing vehicle, so only about half of the most are ever on the streets.
void TuneForTown(TrafficManager& traffic) {
    traffic.trafficSpawning = {.spawnArea = 290,
                               .noSpawnArea = 195,
                               .spawnAreaOffset = 90,
                               .noSpawnAreaOffset = 40,
                               .distanceBetweenVehicles = 20,
                               .maxVehicles = 80};
    traffic.vehicleConfig.pivotOffset = {};
    traffic.vehicleConfig.randomDefaultSpeedRange = {0.92f, 1.1f};
    traffic.vehicleConfig.roadCurveSlowDown = Curve::Linear({{0, 1}, {6, 1}, {45, 2.2f}, {90, 3.5f}});
    traffic.vehicleConfig.laneChangeSpeed = Curve::Linear({{0, 0.5f}, {100, 0.9f}});
    traffic.vehicleSensors = {.frontSensorMinimumSize = 4,
                              .randomFrontSensorSize = 0.5f,
                              .frontSensorSizeBySpeedMultiplier = 5.5f,
                              .vehicleLODDistances = {50, 140, 260}};
    traffic.vehicleOvertaking.returnLaneCheckRange = {-25, 45};
    traffic.vehicleOvertaking.overtakeLaneCheckRange = {-30, 55};
    traffic.vehicleOvertaking.minSensorSizeDuringLaneSwitch = 0.2f;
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
    auto& controller = chunk.GetOrAdd<ChunkController>();
    controller.sectorPositions[sector.Name()] = position;
    controller.sectorRotations[sector.Name()] = Quat::Identity;

    Object& trigger = chunk.AddChild(sector.Name() + " Trigger", area.Center());
    traffic_layers::MakeSensor(trigger.Add<BoxTrigger>(area.Size()), traffic_layers::Junctions,
                               {traffic_layers::Player});
    auto& spawner = trigger.Add<StaticSpawnWorld>();
    spawner.spawnType = StaticSpawnWorld::SpawnType::Sector;
    spawner.ownerChunk = controller;
    spawner.sectorAssetReferences.Add(sector.Name(), sector);
    controller.sectorSpawners.emplace_back(spawner);
}

}  // namespace content
