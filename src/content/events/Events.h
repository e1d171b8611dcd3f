// What turns a place to drive in into a game: its managers, its events and its gifts.
#pragma once

#include "engine/storage/Scenes.h"
#include "game/missions/GameManger.h"

namespace content {

// The menu needs this one alone.
void AddMissionManager(engine::Scene& scene);

// The game, score, mission, arrow, gift and task managers, with the map's events. The hangar's event points to the
// HUD's button for leaving the vehicle.
void AddEvents(engine::Scene& scene, GameManger::Map map, engine::Object& exitButton);

// Gives the city's chunk its gift places.
void AddGiftPlaces(engine::Object& chunk);

}  // namespace content
