// The screens that the menu shares with the game scenes: the missions, and the popup of items received.
#pragma once

#include "engine/core/Object.h"

class ItemAddInfoPanel;
class TaskPanel;

namespace content {

// A hidden panel named "MissionPanel" (the result's panelOpen) and after it its toast. It leaves the top left corner
// free for the owner's Back button. Give the result the badge of the button that opens it. Needs a MissionManager.
// The mission toast slides in `toastTop` below the top of the safe area.
TaskPanel& BuildMissionScreen(engine::Object& canvas, float toastTop = 8);

// A hidden dialog named "ItemsReceived", with the button "Collect". In a game scene it pauses the game.
ItemAddInfoPanel& BuildItemsPopup(engine::Object& canvas, bool isGame);

}  // namespace content
