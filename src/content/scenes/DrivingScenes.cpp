#include "content/scenes/DrivingScenes.h"

#include "content/events/EventPlan.h"
#include "content/events/Events.h"
#include "content/maps/Maps.h"
#include "content/scenes/ClassicManagers.h"
#include "content/scenes/PlayerSide.h"
#include "content/screens/missions/GameHud.h"
#include "content/traffic/LivingWorld.h"
#include "content/vehicles/WorkVehicles.h"
#include "engine/ui/RectTransform.h"
#include "game/classic/core/loading/SceneLoad.h"
#include "game/missions/hud/GameUIManager.h"

using namespace engine;

namespace content {
namespace {

using Map = GameManger::Map;

// All that the four scenes share.
void AddGame(Scene& scene, Map map, Light& sun) {
    const auto cameras = AddPlayerSide(scene, DataOf(map).spawn);
    const GameUIManager& hud = BuildGameHud(scene.Add("HUD"), map);
    AddEvents(scene, map, hud.exitCarButtonRect->object());
    AddClassicManagers(scene, {sun, cameras, map != Map::Hangar});
}

void BuildCityChunk(Object& root) {
    Template(std::string(CityChunk)).BuildInto(root);
    AddGiftPlaces(root);
}

void BuildCity(Scene& scene) {
    Light& sun = AddCity(scene);
    AddLivingWorld(scene.Add("World"), Template(std::string(CityChunk), BuildCityChunk), true);
    AddGame(scene, Map::CityOpen, sun);
}

void BuildDriftTrack(Scene& scene) {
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
