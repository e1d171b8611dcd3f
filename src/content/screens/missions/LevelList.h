// The menu's list of career levels, or of special ones.
#pragma once

#include "game/missions/GameManger.h"

class CareerPanel;

namespace content {

// Fills the body of a page with the progress bars and a button for each level, from "Level 1" on.
CareerPanel& BuildLevelList(engine::Object& body, GameManger::GameType gameType);

}  // namespace content
