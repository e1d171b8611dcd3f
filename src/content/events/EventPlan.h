// The events of each map, as designers tune them in assets/data/classic/Events.json.
#pragma once

#include "content/maps/MapData.h"
#include "engine/math/Color.h"
#include "engine/storage/Record.h"
#include "game/missions/GameManger.h"

namespace content {

enum class EventKind { Race, DriftRun, FreeDrift, Hangar, Delivery };
ENUM_NAMES(EventKind, Race, DriftRun, FreeDrift, Hangar, Delivery)

struct GoalPlan {
    std::string type;  // a mission type; its name is the string "GOAL_<type>"
    int amount = 0;
    bool required = false;

    void Fields(engine::Archive& a) { a("type", type)("amount", amount)("required", required); }
};

struct EventPlan {
    std::string name;  // a string key
    EventKind kind = EventKind::Race;
    std::string route;  // of the map. A free drift keeps to the area of the same name.
    // Where its marker stands: the nth of the map's places of that name. Without one it is only a level.
    std::string marker;
    int markerIndex = 0;
    int seconds = 60;  // 0 for no limit
    int laps = 1;
    int checkPoints = 0;       // the finish line included
    float checkPointTime = 0;  // seconds gained at each
    int driftZones = 0;        // on the sharpest bends
    int money = 0, coins = 0;  // for the run; each goal adds a share
    std::vector<int> ranks;    // seconds or points, the best first
    std::vector<GoalPlan> goals;

    bool IsDrift() const { return kind == EventKind::DriftRun || kind == EventKind::FreeDrift; }
    void Fields(engine::Archive& a);
};

// How a kind of event is told from the others, in the world, on the map and in the lists.
struct EventLook {
    std::string_view label;  // a string key
    std::string_view badge;  // a sprite key
    engine::Color color;
};

// By task id. Scores are stored under it, so add at the end only, and no more than ten.
const std::vector<EventPlan>& EventsOf(GameManger::Map map);
const MapData& DataOf(GameManger::Map map);
EventLook LookOf(EventKind kind);

}  // namespace content
