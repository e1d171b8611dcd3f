#include "content/scenes/DrivingScenes.h"

#include "content/maps/Maps.h"
#include "content/scenes/ClassicManagers.h"
#include "content/scenes/PlayerSide.h"
#include "content/screens/classic/Overlays.h"
#include "content/screens/classic/PlayerHud.h"
#include "content/traffic/LivingWorld.h"
#include "content/vehicles/WorkVehicles.h"
#include "engine/render/Light.h"
#include "game/classic/core/loading/SceneLoad.h"
#include "game/missions/GameManger.h"

using namespace engine;

namespace content {
namespace {

using Map = GameManger::Map;
using UIMode = GameUIManager::UIMode;

// All that the four scenes share. Gives the game manager's object.
Object& AddGame(Scene& scene, Map map, const MapData& data, Light& sun) {
    Object& game = scene.Add("Game");
    game.Add<GameManger>().gameMap = map;
    const auto cameras = AddPlayerSide(scene, data.spawn);

    Object& hud = scene.Add("HUD");
    const auto safe = kit::Safe(kit::Canvas(hud));
    AddPlayerHud(safe, hud.Add<GameUIManager>(), map == Map::Hangar ? UIMode::Vehicle : UIMode::Car);
    BuildToasts(safe);

    AddClassicManagers(scene, {sun, cameras});
    return game;
}

Object& Placed(Object& object, const MapPlace& place) {
    object.transform().SetPose(place.pose);
    return object;
}

void BuildCity(Scene& scene) {
    Light& sun = AddCity(scene);
    AddLivingWorld(scene.Add("World"), Template(std::string(CityChunk)), true);
    AddGame(scene, Map::CityOpen, CityData(), sun);
}

void BuildDriftTrack(Scene& scene) {
    AddGame(scene, Map::DirftTrack, DriftTrackData(), AddDriftTrack(scene));
}

void BuildRacingTrack(Scene& scene) {
    AddGame(scene, Map::RacingTrack, RacingTrackData(), AddRacingTrack(scene));
}

void BuildHangar(Scene& scene) {
    const MapData& map = HangarData();
    Object& game = AddGame(scene, Map::Hangar, map, AddHangar(scene));
    BuildForklift(Placed(game.AddChild(std::string(GameManger::ForkliftName)), map.Place("Forklift")), Crew::Player);
    BuildBoxTrailer(Placed(scene.Add("Trailer"), map.Place("LoadingBay")));
    BuildHangarDoor(Placed(scene.Add("Hangar Door"), map.Place("Door")));
}

}  // namespace

void RegisterDrivingScenes() {
    Scenes::Register(SceneLoad::GameScene, "City", BuildCity);
    Scenes::Register(SceneLoad::DriftTrack, "DriftTrack", BuildDriftTrack);
    Scenes::Register(SceneLoad::RacingTrack, "RacingTrack", BuildRacingTrack);
    Scenes::Register(SceneLoad::Hangar, "Hangar", BuildHangar);
}

}  // namespace content
