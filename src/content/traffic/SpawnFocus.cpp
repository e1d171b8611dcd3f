#include "content/traffic/SpawnFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "game/traffic-system/Scripts/PlayerInTraffic.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/traffic-system/Scripts/TrafficRoad.h"
#include "game/traffic-system/Scripts/TrafficSensor.h"
#include "game/world-builder/Scripts/Throttle.h"
#include "packages/spline/Spline.h"

using namespace engine;
using namespace Dorvu;

namespace content {
namespace {

constexpr float ProbeSpacing = 15;      // m, at most
constexpr float ReweighSeconds = 0.4f;  // well within the second between two top-ups

}  // namespace

void SpawnFocus::OnStart() {
    for (const auto& road : GetAllInChildren<TrafficRoad>()) {
        if (road->density == 0) continue;
        const float length = road->spline->Length();
        const int count = CeilToInt(length / ProbeSpacing);
        Lane& lane = lanes.emplace_back(Lane{road, road->density / count, {}});
        for (int i = 0; i < count; ++i) {
            const Pose pose = road->spline->PoseAt(length * (i + 0.5f) / count);
            lane.probes.push_back({pose.position, pose.rotation * Vec3::Forward});
            probePositions.push_back(pose.position);
            lane.centre += pose.position;
        }
        lane.centre /= static_cast<float>(count);
        for (const Probe& probe : lane.probes)
            lane.radius = std::max(lane.radius, Distance(probe.position, lane.centre));
    }
}

void SpawnFocus::OnUpdate() {
    const auto& traffic = TrafficManager::Instance();
    if (!traffic || !traffic->managingPlayer) return;
    // The first fill comes without notice, and may use the roads close by.
    if (!IsDue(sinceReweighed, ReweighSeconds) && traffic->vehiclesInitialized) return;
    FitRing(*traffic);
    Reweigh(*traffic);
}

void SpawnFocus::FitRing(TrafficManager& traffic) {
    const Ref<TrafficSensor>& sphere = traffic.managingPlayer->trafficSensor;
    if (!sphere) return;
    const Vec3 centre = sphere->transform().Position();
    // Squared, since a square root keeps the order: only the chosen distance needs one.
    distances.clear();
    for (const Vec3& probe : probePositions) distances.push_back(DistanceSquared(probe, centre));
    const int held = RoundToInt(laneInRing / ProbeSpacing);
    if (held >= Count(distances)) return;
    std::nth_element(distances.begin(), distances.begin() + held, distances.end());
    traffic.trafficSpawning.spawnArea = Clamp(std::sqrt(distances[held]), spawnAreaRange.x, spawnAreaRange.y);
    sphere->Get<SphereCollider>()->SetRadius(traffic.trafficSpawning.spawnArea);
}

void SpawnFocus::Reweigh(const TrafficManager& traffic) {
    const Transform& player = traffic.managingPlayer->transform();
    TrafficManager::FreePlaces free(traffic);
    for (Lane& lane : lanes) {
        float weight = 0;
        if (free.MayContainAround(lane.centre, lane.radius)) {
            for (const Probe& probe : lane.probes) {
                if (free.Contains(probe.position)) weight += Weight(probe, player);
            }
        }
        // Most lanes lie outside the ring at every turn; nothing else sets a density once traffic runs, so a road
        // whose density is as last written is left alone rather than fetched again.
        const float density = lane.densityPerProbe * weight;
        if (lane.written == density) continue;
        lane.written = density;
        lane.road->density = density;
    }
}

float SpawnFocus::Weight(const Probe& probe, const Transform& player) const {
    const Vec3 now = player.ToLocalPoint(probe.position);
    const Vec3 later = player.ToLocalPoint(probe.position + probe.heading * leadDistance);
    if (now.z < 0) return behindWeight;
    const float aside = now.x * later.x < 0 ? 0 : std::min(std::abs(now.x), std::abs(later.x));
    return 1 + aheadWeight * InverseLerp(aheadWidth, 0, aside);
}

}  // namespace content
