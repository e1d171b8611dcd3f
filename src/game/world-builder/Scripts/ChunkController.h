// On a chunk's root: its neighbours, where its sectors go, and the roads that it hands to traffic.
#pragma once

#include "game/world-builder/Scripts/BuildVocabulary.h"

namespace spline {
class ControlPoint;
}

namespace Dorvu {

class StaticSpawnWorld;
class TrafficRoad;

class ChunkController : public engine::Component {
public:
    struct RoadData {
        engine::Ref<TrafficRoad> road;
        bool spawnable = false;
    };

    engine::Ref<StaticSpawnWorld> previousChunkSpawner, nextChunkSpawner;
    // By the name of the sector's template, relative to the parent of the spawner that loads it.
    SerializableDictionary<std::string, engine::Vec3> sectorPositions;
    SerializableDictionary<std::string, engine::Quat> sectorRotations;
    bool rotated = false;  // laid against the direction of travel
    // The ends of its roads; those that lie on one spot are joined.
    std::vector<engine::Ref<spline::ControlPoint>> intersectingSegments;
    std::vector<RoadData> roads;

    // For authoring only.
    std::vector<engine::Ref<StaticSpawnWorld>> sectorSpawners;
    engine::Ref<engine::Transform> roadStart, roadEnd;
    BuildVocabulary::ChunkTheme primaryTheme{}, secondaryTheme{};

    // Hands the roads to traffic at the end of this frame, once for each call.
    void Initialize();

    void OnDestroy() override;

private:
    void RegisterRoads();
};

}  // namespace Dorvu
