// Where in the ring around the players a waiting vehicle is placed.
#include <algorithm>

#include "engine/core/Log.h"
#include "game/traffic-system/Scripts/PlayerInTraffic.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/traffic-system/Scripts/TrafficRoad.h"
#include "game/traffic-system/Scripts/TrafficVehicleAI.h"
#include "game/universal/Utils.h"
#include "packages/spline/Follower.h"
#include "packages/spline/Spline.h"

using namespace engine;

namespace Dorvu {
namespace {

constexpr float TicketsPerDensity = 10;
constexpr int FewestRoadPoints = 3;

// Whether a thing's scale, which sizes a junction, adds to the distance that must be kept from it.
enum class Clearance { Plain, PlusScale };

template <class T>
bool AnyNear(const std::vector<Ref<T>>& things, Vec3 point, float distance, Clearance clearance) {
    return std::any_of(things.begin(), things.end(), [&](const Ref<T>& thing) {
        if (!thing || !thing->object().IsActive()) return false;
        const Transform& place = thing->transform();
        const float reach = distance + (clearance == Clearance::PlusScale ? place.LocalScale().Length() : 0);
        return DistanceSquared(place.Position(), point) < Square(reach);
    });
}

}  // namespace

void TrafficManager::SelectAndEnableVehicle() {
    std::erase(disabledTrafficVehicles, nullptr);
    while (!disabledTrafficVehicles.empty()) {
        const Ref<TrafficVehicleAI> vehicle = Random::Stream().Pick(disabledTrafficVehicles);
        if (Random::Value() > vehicle->aiConfig.possibility) continue;
        EnableVehicle(*vehicle);
        return;
    }
}

void TrafficManager::EnableVehicle(TrafficVehicleAI& vehicle) {
    std::erase(*spawnableRoads, nullptr);
    if (const int index = IndexOf(spawnedTrafficVehicles, &vehicle); index < 0) {
        Log::Warning("Index {} was out of range!", index);
        std::erase(disabledTrafficVehicles, nullptr);
        return;
    }
    const Ref<TrafficRoad> road = DrawRoad(vehicle.aiConfig.category);
    if (!road) return;

    spline::Spline& curve = *road->spline;
    std::vector<Vec3>& points = cachedRoadPoints[road->Id()];
    if (points.empty()) points = curve.Samples(spline::Space::Local);
    if (Count(points) < FewestRoadPoints) return;
    Utils::Shuffle(points);

    for (int i = 1; i + 1 < Count(points); ++i) {
        const Vec3 point = curve.transform().ToWorldPoint(points[i]);
        if (!IsFree(point)) continue;
        vehicle.splineController->SetSpline(curve);
        vehicle.splineController->SetAbsolutePosition(curve.DistanceAt(curve.NearestParameter(point)));
        vehicle.object().SetActive(true);
        RemoveFirst(disabledTrafficVehicles, &vehicle);
        ++totalEnabledTrafficVehicles;
        return;
    }
}

// Drawing one ticket among those of the admitting roads is the same as shuffling all and taking the first that admits.
Ref<TrafficRoad> TrafficManager::DrawRoad(VehicleCategory category) {
    const auto tickets = [&](const TrafficRoad& road) {
        return road.Admits(category) ? std::max(RoundToInt(road.density * TicketsPerDensity), 0) : 0;
    };
    int total = 0;
    for (const auto& road : *spawnableRoads) total += tickets(*road);
    int drawn = Utils::systemRandom().Range(0, total);
    for (const auto& road : *spawnableRoads) {
        drawn -= tickets(*road);
        if (drawn < 0) return road;
    }
    return nullptr;
}

bool TrafficManager::IsInRing(Vec3 point) const {
    return std::any_of(players.begin(), players.end(), [&](const Ref<PlayerInTraffic>& player) {
        if (!player || !player->object().IsActive()) return false;
        const Transform& place = player->transform();
        const auto inside = [&](float offset, float radius) {
            const Vec3 centre = place.Position() + place.Forward() * offset;
            return DistanceSquared(centre, point) <= AREA_OFFSET_MULTIPLIER * Square(radius);
        };
        return inside(trafficSpawning.spawnAreaOffset, trafficSpawning.spawnArea) &&
               !(vehiclesInitialized && inside(trafficSpawning.noSpawnAreaOffset, trafficSpawning.noSpawnArea));
    });
}

bool TrafficManager::IsClear(Vec3 point) const {
    const float distance = trafficSpawning.distanceBetweenVehicles;
    return !AnyNear(players, point, distance, Clearance::Plain) &&
           !AnyNear(intersections, point, distance, Clearance::PlusScale) &&
           !AnyNear(spawnedStaticTrafficVehicles, point, distance, Clearance::PlusScale) &&
           !AnyNear(spawnedTrafficVehicles, point, distance, Clearance::Plain);
}

}  // namespace Dorvu
