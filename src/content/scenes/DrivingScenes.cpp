/*
 * Registers the builders of the four classic game scenes. Each builder lays out its map first,
 * which yields the sun, and then calls AddGame for the player's side, the HUD, the events and the
 * managers. The city also gets a living world around it, and the hangar a door.
 */
#include "content/scenes/DrivingScenes.h"

#include "content/events/EventPlan.h"
#include "content/events/Events.h"
#include "content/maps/Maps.h"
#include "content/scenes/ClassicManagers.h"
#include "content/scenes/PlayerSide.h"
#include "content/screens/missions/GameHud.h"
#include "content/traffic/LivingWorld.h"
#include "content/vehicles/WorkVehicles.h"
#include "engine/core/Lists.h"
#include "engine/ui/RectTransform.h"
#include "game/classic/core/loading/SceneLoad.h"
#include "game/classic/core/records/Data.h"
#include "game/missions/career/CareerSetting.h"
#include "game/missions/hud/GameUIManager.h"

using namespace engine;

namespace content {
namespace {

using Map = GameManger::Map;

// All that the four scenes share.
void AddGame(Scene& scene, Map map, Light& sun) {
    // The steps feed each other: the cameras found here go to the managers, and the events need a
    // button of the HUD, so the HUD has to be built before them.
    const auto cameras = AddPlayerSide(scene, DataOf(map).spawn);
    const GameUIManager& hud = BuildGameHud(scene.Add("HUD"), map);
    AddEvents(scene, map, hud.exitCarButtonRect->object());
    // The third value is playMusic, so the hangar is the one map whose music does not start by
    // itself.
    AddClassicManagers(scene, {sun, cameras, map != Map::Hangar});
}

// Takes what the template named CityChunk builds and adds the gift places. BuildCity passes this
// function on under the same name, so the living world gets chunks with gifts.
void BuildCityChunk(Object& root) {
    Template(std::string(CityChunk)).BuildInto(root);
    AddGiftPlaces(root);
}

// A level's race or drift has the streets to itself, so that no chance meeting decides it.
bool AreStreetsClosed() {
    using GameType = GameManger::GameType;
    const auto mode = Data::LoadData<CareerSetting::CurrentCareerData>(CareerSetting::CurrentCareerData::Key);
    if (mode.gameType != GameType::Career && mode.gameType != GameType::Special) return false;
    const auto path = mode.gameType == GameType::Career ? CareerSetting::CareerPath : CareerSetting::SpecialPath;
    const auto& levels = Assets::Require<CareerSetting>(path).CareerSettings;
    const auto& events = EventsOf(Map::CityOpen);
    // Two lookups in a row: currentLevel picks a level, and that level's levelIndex picks a city
    // event. With currentLevel 2 and a levelIndex of 5, events[5] decides. An index out of range
    // leaves the streets open, as does a delivery.
    return InRange(levels, mode.currentLevel) && InRange(events, levels[mode.currentLevel].levelIndex) &&
           events[levels[mode.currentLevel].levelIndex].kind != EventKind::Delivery;
}

void BuildCity(Scene& scene) {
    Light& sun = AddCity(scene);
    // The saved career data is read once, while the scene is being built, so the mode and level
    // must be stored before the city is loaded.
    AddLivingWorld(scene.Add("World"), Template(std::string(CityChunk), BuildCityChunk), !AreStreetsClosed());
    AddGame(scene, Map::CityOpen, sun);
}

void BuildDriftTrack(Scene& scene) {
    // AddDriftTrack runs as an argument, so the track is in the scene before AddGame adds anything
    // to it.
    AddGame(scene, Map::DirftTrack, AddDriftTrack(scene));
}

void BuildRacingTrack(Scene& scene) {
    AddGame(scene, Map::RacingTrack, AddRacingTrack(scene));
}

void BuildHangar(Scene& scene) {
    AddGame(scene, Map::Hangar, AddHangar(scene));
    Object& door = scene.Add("Hangar Door");
    door.transform().SetPose(HangarData().Place("Door").pose);
    BuildHangarDoor(door);
}

}  // namespace

void RegisterDrivingScenes() {
    Scenes::Register(SceneLoad::GameScene, "City", BuildCity);
    Scenes::Register(SceneLoad::DriftTrack, "DriftTrack", BuildDriftTrack);
    Scenes::Register(SceneLoad::RacingTrack, "RacingTrack", BuildRacingTrack);
    Scenes::Register(SceneLoad::Hangar, "Hangar", BuildHangar);
}

}  // namespace content
