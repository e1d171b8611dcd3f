// Fits traffic's ring and a chunk's road densities to the player's way, so that vehicles are placed where they are met.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Dorvu {
class TrafficManager;
class TrafficRoad;
}  // namespace Dorvu

namespace content {

// Each attempt of a top-up tries one random road of the whole map, and most roads lie outside the ring. This goes on
// the chunk's root, takes the densities that the roads below start with as their base, and rewrites them from then on.
class SpawnFocus : public engine::Component {
public:
    // Before the manager tops up.
    static constexpr int ExecutionOrder = -1;

    // The ring is as small as holds this much lane, in m: tight downtown, and wide where streets are few.
    float laneInRing = 2650;
    engine::Vec2 spawnAreaRange{225, 360};  // m

    // A place ahead of the player counts 1.
    float behindWeight = 0.2f;
    float aheadWeight = 4;    // added on the line of the player's heading
    float aheadWidth = 60;    // m to each side of that line, over which it fades
    float leadDistance = 90;  // m; a place also counts for where a vehicle is after driving so far from it

    void OnStart() override;
    void OnUpdate() override;

private:
    struct Probe {
        engine::Vec3 position, heading;
    };
    struct Lane {
        engine::Ref<Dorvu::TrafficRoad> road;
        float densityPerProbe = 0;
        std::vector<Probe> probes;
        // A sphere around all of its probes.
        engine::Vec3 centre;
        float radius = 0;
        std::optional<float> written;  // the density last given to the road
    };

    void FitRing(Dorvu::TrafficManager& traffic);
    void Reweigh(const Dorvu::TrafficManager& traffic);
    float Weight(const Probe& probe, const engine::Transform& player) const;

    std::vector<Lane> lanes;
    std::vector<engine::Vec3> probePositions;  // of every lane's probes, side by side for the fit
    float sinceReweighed = 0;                  // s
    std::vector<float> distances;              // squared, of every probe from the player, kept from one fit to the next
};

}  // namespace content
