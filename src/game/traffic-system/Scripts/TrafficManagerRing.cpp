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
// Until this many points have been asked about, each question looks at every keeper.
constexpr int QuestionsBeforeFiling = 16;
constexpr float SquareSpare = 1.01f, SquareMargin = 1;  // share, m

// Whether a thing's scale, which sizes a junction, adds to the distance that must be kept from it.
enum class Clearance { Plain, PlusScale };

template <class T>
void AddKeepers(const std::vector<Ref<T>>& things, float distance, Clearance clearance, auto& keepers) {
    for (const Ref<T>& thing : things) {
        if (!thing || !thing->object().IsActive()) continue;
        const Transform& place = thing->transform();
        // With a distance of 10 and a scale of (3, 4, 0), whose length is 5, the reach is 15 and
        // the stored square 225.
        const float reach = distance + (clearance == Clearance::PlusScale ? place.LocalScale().Length() : 0);
        keepers.push_back({place.Position(), Square(reach)});
    }
}

}  // namespace

void TrafficManager::SelectAndEnableVehicle() {
    std::erase(disabledTrafficVehicles, nullptr);
    while (!disabledTrafficVehicles.empty()) {
        const Ref<TrafficVehicleAI> vehicle = Random::Stream().Pick(disabledTrafficVehicles);
        // A vehicle with possibility 0.25 is passed over in about three draws out of four, and
        // another pick follows. Each call ends with one attempt to place a vehicle, whether or not
        // a spot is found.
        if (Random::Value() > vehicle->aiConfig.possibility) continue;
        EnableVehicle(*vehicle);
        return;
    }
}

// When no road or free point is found, the vehicle stays in disabledTrafficVehicles and can be
// picked again by a later call.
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
    // The samples are cached in the road's local space and turned into world points at each use,
    // so they stay right if the road is moved.
    std::vector<Vec3>& points = cachedRoadPoints[road->Id()];
    if (points.empty()) points = curve.Samples(spline::Space::Local);
    if (Count(points) < FewestRoadPoints) return;
    // This reorders the cached list itself, so after the first use its order says nothing about
    // the course of the curve.
    Utils::Shuffle(points);
    // targets holds the players in shuffled order and is refilled only when the two lists differ
    // in content, not merely in order.
    if (!std::is_permutation(targets.begin(), targets.end(), players.begin(), players.end())) targets = players;
    Utils::Shuffle(targets);

    // Made anew for each attempt, because it reads the keepers once and would not notice vehicles
    // that move or appear later.
    FreePlaces free(*this, targets);
    for (int i = 1; i + 1 < Count(points); ++i) {
        const Vec3 point = curve.transform().ToWorldPoint(points[i]);
        if (!free.Contains(point)) continue;
        vehicle.splineController->SetSpline(curve);
        vehicle.splineController->SetAbsolutePosition(curve.DistanceAt(curve.NearestParameter(point)));
        // Switched on only after it has been put on the curve, so it is never active at its old
        // place.
        vehicle.object().SetActive(true);
        RemoveFirst(disabledTrafficVehicles, &vehicle);
        ++totalEnabledTrafficVehicles;
        return;
    }
}

// Drawing one ticket among those of the admitting roads is the same as shuffling all and taking the first that admits.
Ref<TrafficRoad> TrafficManager::DrawRoad(VehicleCategory category) {
    const auto tickets = [&](const TrafficRoad& road) {
        // A density of 1 gives 10 tickets and 0.25 gives 2 or 3, depending on how RoundToInt
        // treats halves. A road that refuses the category gets none.
        return road.Admits(category) ? std::max(RoundToInt(road.density * TicketsPerDensity), 0) : 0;
    };
    // Each road is looked at once: on a big map most of them lie far apart in memory.
    const Roads& roads = *spawnableRoads;
    std::vector<int> roadTickets;
    roadTickets.reserve(roads.size());
    int total = 0;
    for (const auto& road : roads) total += roadTickets.emplace_back(tickets(*road));
    int drawn = Utils::systemRandom().Range(0, total);
    for (int i = 0; i < Count(roads); ++i) {
        // With tickets 10, 0 and 5, a draw of 12 leaves 2, still 2, then -3, which picks the third
        // road. A road without tickets leaves the remainder as it was and so cannot be picked.
        drawn -= roadTickets[i];
        if (drawn < 0) return roads[i];
    }
    return nullptr;
}

TrafficManager::FreePlaces::FreePlaces(const TrafficManager& traffic, const Players& ring)
    : traffic(traffic),
      ringSquared(AREA_OFFSET_MULTIPLIER * Square(traffic.trafficSpawning.spawnArea)),
      emptySquared(AREA_OFFSET_MULTIPLIER * Square(traffic.trafficSpawning.noSpawnArea)),
      keepsMiddleEmpty(traffic.vehiclesInitialized) {
    for (const Ref<PlayerInTraffic>& player : ring) {
        if (!player || !player->object().IsActive()) continue;
        const Transform& place = player->transform();
        const Vec3 position = place.Position(), forward = place.Forward();
        // Both centres lie along the player's forward direction, each with its own offset, so the
        // empty middle need not be concentric with the ring.
        rings.push_back({position + forward * traffic.trafficSpawning.spawnAreaOffset,
                         position + forward * traffic.trafficSpawning.noSpawnAreaOffset});
    }
}

bool TrafficManager::FreePlaces::Contains(Vec3 point) {
    // The ring test goes first because it is cheap. Points that fail it never cause the keepers to
    // be read, nor count as questions.
    return IsInRing(point) && IsClear(point);
}

// False rules out the whole sphere, while true only means that a closer look is worthwhile, since
// the empty middle and the keepers are not considered. With a ring of 200 m and a radius of 50 m,
// centres up to 251 m away pass.
bool TrafficManager::FreePlaces::MayContainAround(Vec3 centre, float radius) const {
    // A metre to spare makes up for the rounding of the distances.
    constexpr float Margin = 1;
    const float reach = std::sqrt(ringSquared) + radius + Margin;
    return std::any_of(rings.begin(), rings.end(),
                       [&](const Ring& ring) { return DistanceSquared(ring.centre, centre) <= Square(reach); });
}

bool TrafficManager::FreePlaces::IsInRing(Vec3 point) const {
    return std::any_of(rings.begin(), rings.end(), [&](const Ring& ring) {
        return DistanceSquared(ring.centre, point) <= ringSquared &&
               !(keepsMiddleEmpty && DistanceSquared(ring.emptyCentre, point) <= emptySquared);
    });
}

bool TrafficManager::FreePlaces::IsClear(Vec3 point) {
    // The exchange makes this happen at the first question only.
    if (!std::exchange(keepersRead, true)) ReadKeepers();
    const auto keeps = [&](const Keeper& keeper) {
        return DistanceSquared(keeper.position, point) < keeper.reachSquared;
    };
    // The first 15 questions scan the whole list, and the 16th builds the squares and is the first
    // to use them. Without keepers nothing is filed, and the plain scan finds the point clear.
    if (++questions == QuestionsBeforeFiling) FileKeepers();
    if (filed.empty()) return std::none_of(keepers.begin(), keepers.end(), keeps);

    // Whatever keeps this point within its reach stands in its square or in one of the eight around it.
    const std::int64_t x = SquareOf(point.x), z = SquareOf(point.z);
    for (std::int64_t aside = -1; aside <= 1; ++aside) {
        for (std::int64_t ahead = -1; ahead <= 1; ++ahead) {
            const auto square = filed.find(SquareKey(x + aside, z + ahead));
            if (square == filed.end()) continue;
            for (const int keeper : square->second) {
                if (keeps(keepers[keeper])) return false;
            }
        }
    }
    return true;
}

// The longest reach sets the size for all: 15 m gives squares of 16.15 m, so a keeper within reach
// is at most one square away on either axis. Height plays no part in the filing, but the distance
// test still counts it.
void TrafficManager::FreePlaces::FileKeepers() {
    if (keepers.empty()) return;
    float farthest = 0;
    for (const Keeper& keeper : keepers) farthest = std::max(farthest, keeper.reachSquared);
    // Wider than the reach, so that the rounding of a division cannot put a keeper two squares away.
    squareSize = std::sqrt(farthest) * SquareSpare + SquareMargin;
    for (int i = 0; i < Count(keepers); ++i) {
        filed[SquareKey(SquareOf(keepers[i].position.x), SquareOf(keepers[i].position.z))].push_back(i);
    }
}

std::int64_t TrafficManager::FreePlaces::SquareOf(float metres) const {
    // Floor is needed because a plain cast rounds towards zero and would put -0.9 and 0.9 in the
    // same square, making it twice as wide.
    return static_cast<std::int64_t>(std::floor(metres / squareSize));
}

std::uint64_t TrafficManager::FreePlaces::SquareKey(std::int64_t x, std::int64_t z) {
    constexpr int Half = 32;
    // The mask keeps a negative z from spilling its sign bits into the half that holds x. For x =
    // 1 and z = -1 the key is 0x00000001ffffffff.
    return (static_cast<std::uint64_t>(x) << Half) ^ (static_cast<std::uint64_t>(z) & 0xffffffffu);
}

void TrafficManager::FreePlaces::ReadKeepers() {
    const float distance = traffic.trafficSpawning.distanceBetweenVehicles;
    AddKeepers(traffic.players, distance, Clearance::Plain, keepers);
    AddKeepers(traffic.intersections, distance, Clearance::PlusScale, keepers);
    AddKeepers(traffic.spawnedStaticTrafficVehicles, distance, Clearance::PlusScale, keepers);
    // Waiting vehicles are in this list too, but they are inactive and AddKeepers passes over
    // them.
    AddKeepers(traffic.spawnedTrafficVehicles, distance, Clearance::Plain, keepers);
}

}  // namespace Dorvu
