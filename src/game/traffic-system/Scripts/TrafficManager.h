// Owns a scene's traffic: its settings, the pool of vehicles, and the ring around the player in which they are placed.
#pragma once

#include <unordered_map>

#include "engine/core/OrderedMap.h"
#include "engine/storage/Loader.h"
#include "game/traffic-system/Scripts/TrafficSettings.h"
#include "game/traffic-system/Scripts/VehicleEvents.h"
#include "game/universal/SceneSingleton.h"

namespace engine {
class Camera;
}
namespace spline {
class Connection;
class ControlPoint;
}  // namespace spline

namespace Dorvu {

class PlayerInTraffic;

class TrafficManager : public SceneSingleton<TrafficManager> {
public:
    using VehicleCategory = Dorvu::VehicleCategory;
    using Direction = Dorvu::Direction;
    using RightOfWay = Dorvu::RightOfWay;
    using SensorTypes = Dorvu::SensorTypes;
    using Roads = std::vector<engine::Ref<TrafficRoad>>;
    using Vehicles = std::vector<engine::Ref<TrafficVehicleAI>>;
    using ControlPoints = std::vector<engine::Ref<spline::ControlPoint>>;

    // The models of one category; entry k of each list belongs to model k.
    struct VehiclePossibility {
        std::vector<int> indices;          // in the catalogue's list of the category
        std::vector<float> possibilities;  // spawn weights
        std::vector<int> spawned;          // copies in the pool
    };
    using ModelTable = engine::OrderedMap<VehicleCategory, VehiclePossibility>;

    static constexpr float UPDATE_SPEED = 1;  // s between top-ups
    // Applies to squared radii, and keeps new vehicles a margin inside the sphere that removes them.
    static constexpr float AREA_OFFSET_MULTIPLIER = 0.9f;

    engine::Ref<PlayerInTraffic> managingPlayer;  // without one nothing is placed
    using Players = std::vector<engine::Ref<PlayerInTraffic>>;
    Players players;
    // A copy of the players, shuffled at each placement; the ring is read from it. It is taken again when its
    // players are no longer those of `players`.
    Players targets;
    bool enableNightMode = false;
    bool enableDebug = false;
    bool enablePause = false;
    bool enableForcedBrake = false;
    bool enablePlayerCollision = true;
    bool enableSkins = true;
    engine::Ref<engine::Camera> mainCamera;

    TrafficTagsLayersClass tagsAndLayers;
    TrafficRoadsClass trafficConfig;
    TrafficSpawningClass trafficSpawning;
    VehicleConfigClass vehicleConfig;
    VehicleSensorsClass vehicleSensors;
    VehicleOvertakingClass vehicleOvertaking;
    VehicleLightsClass vehicleLights;
    VehicleAudioClass vehicleAudio;
    VehicleAlertClass vehicleAlert;
    VehicleEventsClass vehicleEvents;

    std::vector<engine::Ref<engine::Object>> intersections;
    int totalEnabledTrafficVehicles = 0;
    Vehicles disabledTrafficVehicles;             // waiting to be placed
    Vehicles spawnedStaticTrafficVehicles;        // parked
    Vehicles spawnedTrafficVehicles;              // the whole pool
    std::vector<engine::InstanceHandle> handles;  // of everything made for traffic; released together
    bool trafficReady = false;
    bool vehiclesInitialized = false;  // from then on top-ups are timed and keep their distance from the players
    // The two may be one list. A road counts once for each time it is listed.
    std::shared_ptr<Roads> spawnableRoads = std::make_shared<Roads>();
    std::shared_ptr<Roads> playerRespawnRoads = std::make_shared<Roads>();
    engine::Ref<engine::Object> trafficPoolContainer;  // inactive, so that what is made under it sleeps
    ModelTable trafficVehicles, trafficTrailers;
    bool busyRemovingTraffic = false;
    bool forceDebugLOD0 = false;

    // Releases all traffic, parked vehicles too, and fills a new pool around the managing player. With `far` even
    // the first vehicles keep their distance.
    void InitializeTraffic(bool far);
    void RegenerateVehiclePool(bool far, engine::Action callback);
    // Grows the pool for that many placed vehicles; 0 removes all, and a negative number keeps the setting.
    void UpdateVehicles(float maxVehicles);
    void RemoveAllVehicles(bool includeStatic = false);
    // These return placed vehicles to the pool. After the full reset the ring refills at once, also close by.
    void ResetTraffic();
    void FullResetTraffic();
    void ResetTrafficInRadius(engine::Vec3 position, float radius);
    void ForceTrafficLOD0();
    void ResetTrafficLOD();

    // One attempt each: they try a single random road and may place nothing.
    void SelectAndEnableVehicle();
    void EnableVehicle(TrafficVehicleAI& vehicle);
    // Whether vehicles may appear at points, asked of many points at once: what keeps them apart is read once, so it
    // answers for as long as nothing moves.
    class FreePlaces {
    public:
        explicit FreePlaces(const TrafficManager& traffic) : FreePlaces(traffic, traffic.players) {}
        // With the ring around these players.
        FreePlaces(const TrafficManager& traffic, const Players& ring);
        bool Contains(engine::Vec3 point);
        // False when no point that far from the centre, or nearer, can be in the ring.
        bool MayContainAround(engine::Vec3 centre, float radius) const;

    private:
        struct Ring {
            engine::Vec3 centre, emptyCentre;  // of the ring, and of the middle that is kept empty
        };
        struct Keeper {
            engine::Vec3 position;
            float reachSquared;
        };

        bool IsInRing(engine::Vec3 point) const;
        bool IsClear(engine::Vec3 point);
        void ReadKeepers();
        // Files the keepers by square on the ground, each square as wide as the farthest reach.
        void FileKeepers();
        std::int64_t SquareOf(float metres) const;
        static std::uint64_t SquareKey(std::int64_t x, std::int64_t z);

        const TrafficManager& traffic;
        std::vector<Ring> rings;
        float ringSquared, emptySquared;
        bool keepsMiddleEmpty;
        std::vector<Keeper> keepers;
        bool keepersRead = false;
        int questions = 0;  // a few are answered faster by looking at every keeper
        float squareSize = 0;
        std::unordered_map<std::uint64_t, std::vector<int>> filed;  // keepers by square
    };

    // Whether a vehicle may appear there now.
    bool IsFree(engine::Vec3 point) const { return FreePlaces(*this).Contains(point); }
    // Joins each point with all the points given so far that lie on the same spot.
    void AddTrafficRoadConnections(const ControlPoints& controlPoints);
    void CoupleTrailer(const engine::Ref<TrafficVehicleAI>& towVehicle, const engine::Ref<TrafficVehicleAI>& trailer);

    // The layers that traffic's colliders pass through.
    engine::LayerMask ExcludedLayers() const { return enablePlayerCollision ? 0 : tagsAndLayers.playerLayers; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void ApplySwitches();
    void TopUp();
    void StopBuildingPool();
    engine::Routine RegenerateVehiclePoolRoutine(engine::Action callback);
    engine::Routine RegisterModels();
    engine::Routine UpdateVehiclesRoutine(float maxVehicles);
    engine::Routine DelayedUpdateVehicles(float maxVehicles);
    engine::Routine RemoveAllVehiclesRoutine(bool includeStatic);
    engine::Routine GrowPool(VehicleCategory category, int model, int copies);
    engine::InstanceHandle RequestInstance(const engine::Template& asset);
    void AddToPool(TrafficVehicleAI& vehicle);

    engine::Ref<TrafficRoad> DrawRoad(VehicleCategory category);
    void FitSafeArea(TrafficVehicleAI& towVehicle, const TrafficVehicleAI& trailer);

    float updateTime = 0;
    bool shouldRepaint = false, shouldUpdateCollisions = false;  // the switches as last applied
    // The instances that registered the models, by asset key; each becomes its model's first copy.
    engine::OrderedMap<std::string, engine::Ref<TrafficVehicleAI>> recyclablePoolVehicles;
    engine::RoutineHandle regenerationRoutine, fillRoutine, _resumeUpdateVehiclesRoutine;
    std::unordered_map<std::uint64_t, std::vector<engine::Vec3>> cachedRoadPoints;  // by the road's id
    ControlPoints allSegments;
    std::vector<ControlPoints> groupedSegments;
    std::vector<engine::Ref<spline::Connection>> groupConnection;  // one for each group
};

}  // namespace Dorvu
