// The whole HUD of a classic game scene.
#pragma once

#include "game/missions/GameManger.h"

class GameUIManager;

namespace content {

GameUIManager& BuildGameHud(engine::Object& root, GameManger::Map map);

}  // namespace content
