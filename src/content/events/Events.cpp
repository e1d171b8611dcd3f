/*
 * Fills a scene with the managers of a game and hands the task manager its events. The hangar's
 * single event is built at once, and needs the game manager's object to exist by then. Other maps
 * get one template per plan, whose callback builds the event on the root it is given.
 */
#include "content/events/Events.h"

#include "content/events/EventParts.h"
#include "game/missions/career/CareerSetting.h"
#include "game/missions/score/ScoreManager.h"
#include "game/missions/tasks/TaskManager.h"
#include "game/missions/world/ArrowManager.h"
#include "game/missions/world/GiftManager.h"

using namespace engine;

namespace content {
namespace {

// A slide of 35 degrees at 55 km/h scores about 100 points a second and raises the multiplier every four seconds.
void AddScoreManager(Scene& scene) {
    auto& score = scene.Add("ScoreManager").Add<ScoreManager>();
    score.driftScoreMultipler = 10;
    score.driftScoreXMultipler = 0.025f;
    score.driftScoreApplyTime = 2;
    score.minspeed = 110;
    score.speedScoreMultipler = 1;
    score.speedScoreXMultipler = 0.004f;
}

Template EventTemplate(const EventPlan& plan, const MapData& map) {
    const auto build = plan.kind == EventKind::Delivery ? BuildDeliveryEvent : BuildDrivingEvent;
    // Plan and map are captured by reference, so they must outlive the template. That is why
    // AddEvents passes elements of EventsOf and the result of DataOf rather than local copies.
    return {plan.name, [build, &plan, &map](Object& root) { build(root, plan, map); }};
}

}  // namespace

void AddEvents(Scene& scene, GameManger::Map map, Object& exitButton) {
    auto& game = scene.Add("GameManager").Add<GameManger>();
    game.gameMap = map;
    game.careerSetting = &Assets::Require<CareerSetting>(CareerSetting::CareerPath);
    game.specialSetting = &Assets::Require<CareerSetting>(CareerSetting::SpecialPath);

    AddScoreManager(scene);
    AddMissionManager(scene);
    scene.Add("ArrowManager").Add<ArrowManager>().arrowPrefab = Template("Arrow", BuildGuidanceArrow);
    SetUpGifts(scene.Add("GiftManager").Add<GiftManager>(), DataOf(map));

    auto& tasks = scene.Add("TaskManager").Add<TaskManager>();
    if (map == GameManger::Map::Hangar) {
        tasks.tasks = {BuildHangarEvent(tasks.object().AddChild("Hangar"), game.object(), exitButton)};
        return;
    }
    for (const EventPlan& plan : EventsOf(map)) tasks.taskReferences.push_back(EventTemplate(plan, DataOf(map)));
}

}  // namespace content
