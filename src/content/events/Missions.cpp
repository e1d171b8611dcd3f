/*
 * Adds a mission manager on an object of its own to a scene, linked to its settings asset and
 * given its money multiplier.
 */
#include "content/events/Events.h"
#include "game/missions/progress/MissionManager.h"
#include "game/missions/progress/MissionSetting.h"

using namespace engine;

namespace content {

void AddMissionManager(Scene& scene) {
    auto& missions = scene.Add("MissionManager").Add<MissionManager>();
    missions.missionSetting = &Assets::Require<MissionSetting>(MissionSetting::Path);
    missions.currentScoreMoneyMultipler = 0.1f;
}

}  // namespace content
