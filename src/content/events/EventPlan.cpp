/*
 * Loads the event plans of all maps from one asset and picks out what belongs to a map or a kind
 * of event: its plans, its map data, its label, badge and colour.
 */
#include "content/events/EventPlan.h"

#include "content/kit/screen/Theme.h"
#include "content/maps/Maps.h"
#include "engine/storage/Assets.h"

using namespace engine;

namespace content {
namespace {

class EventPlans : public Asset {
public:
    // Indexed by the map's enum value; at() throws if the enum outgrows the four entries.
    std::array<std::vector<EventPlan>, 4> byMap;

    void Fields(Archive& a) override {
        for (const auto map : EnumValues<GameManger::Map>()) a(EnumName(map), byMap.at(static_cast<int>(map)));
    }
};

}  // namespace

void EventPlan::Fields(Archive& a) {
    a("name", name)("kind", kind)("route", route)("marker", marker)("markerIndex", markerIndex)("seconds", seconds);
    a("laps", laps)("checkPoints", checkPoints)("checkPointTime", checkPointTime)("driftZones", driftZones);
    a("money", money)("coins", coins)("ranks", ranks)("goals", goals);
}

const std::vector<EventPlan>& EventsOf(GameManger::Map map) {
    // A reference into the asset, not a copy; EventTemplate keeps pointing to its elements.
    return Assets::Require<EventPlans>("classic/Events").byMap.at(static_cast<int>(map));
}

const MapData& DataOf(GameManger::Map map) {
    if (map == GameManger::Map::CityOpen) return CityData();
    if (map == GameManger::Map::DirftTrack) return DriftTrackData();
    // Any map not named above gets the hangar's data.
    return map == GameManger::Map::RacingTrack ? RacingTrackData() : HangarData();
}

EventLook LookOf(EventKind kind) {
    if (kind == EventKind::Race) return {"EVENT_RACE", "hud/race", kit::theme::Info};
    if (kind == EventKind::DriftRun) return {"EVENT_DRIFT_RUN", "hud/drift", kit::theme::Accent};
    if (kind == EventKind::FreeDrift) return {"EVENT_FREE_DRIFT", "hud/freedrift", kit::theme::Epic};
    // Shared by the two remaining kinds, Hangar and Delivery.
    return {"EVENT_CARGO", "hud/cargo", kit::theme::Good};
}

}  // namespace content
