/*
 * Builds the autopilot's route from the task in progress: its taskID picks the event plan, and the
 * plan names the course among the map's routes.
 */
#include "support/EventRoutes.h"

#include "content/events/EventPlan.h"
#include "game/missions/tasks/TaskManager.h"

using namespace engine;

namespace test {

Route RouteOfEvent(const Pose&) {
    constexpr float DriftSpeed = 22, StreetSpeed = 32, TrackSpeed = 80;  // m/s
    const Ref<Task> task = TaskManager::Instance ? TaskManager::Instance->TaskInProgress() : nullptr;
    if (!task) return {};
    const GameManger::Map map = GameManger::Instance->gameMap;
    const content::EventPlan& plan = content::EventsOf(map).at(task->taskID);
    const content::MapRoute& course = content::DataOf(map).Route(plan.route);
    // Only a race depends on the map; a drift event gets 22 m/s on each.
    const float raceSpeed = map == GameManger::Map::CityOpen ? StreetSpeed : TrackSpeed;
    return {course.points, course.loop, plan.IsDrift(), plan.IsDrift() ? DriftSpeed : raceSpeed};
}

}  // namespace test
